#pragma once
// The inner loops of the smoothing filters, written so the compiler turns them into
// vector code: contiguous arrays, one float operation after the other in the order the
// filters define, no branches inside. Where the processor has AVX2 the same loops are
// also compiled for it and chosen once at run time; results are bit for bit the same
// (no fused multiply-add: every product is rounded before it is added).

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace chart::kernels {

// Target columns handled together by the tent filter's column pass.
constexpr int kChunk = 32;

// Rounded half to even (the default rounding of the sum with 1.5 x 2^23), then clamped to
// 255; exact for every sum the filters produce (0 <= sum < 2^22). The sums are never
// negative (weights and channels are not), so the clamp at 0 is left out.
inline float RoundToByte(float sum) {
    const float magic = 12582912.0f;
    const float r = (sum + magic) - magic;
    return r < 255.0f ? r : 255.0f;
}

// The four weights of every target column of a halving, each repeated for the three
// channels: Row(k)[3x + c] is the weight of source pixel 2x - 1 + k for target column x.
class HalvingWeights {
public:
    void Resize(int width) {
        for (auto& w : weights_) w.assign(size_t(3 * width + 8), 0.0f);
    }
    void Set(int k, int x, float weight) {
        for (int c = 0; c < 3; ++c) weights_[size_t(k)][size_t(3 * x + c)] = weight;
    }
    const float* Row(int k) const { return weights_[size_t(k)].data(); }

private:
    std::array<std::vector<float>, 4> weights_;
};

// Target columns x0 .. x1 - 1 (at most kChunk) of one source row of a halving, every one
// taken as regular: mid[3x + c] = rounded sum over k of weight k x channel c of source
// pixel 2x - 1 + k. Source pixels outside the row count as 0 (those columns are not
// regular and are redone one by one).
void ReduceHalvingChunk(const uint8_t* in, int sourceWidth, int x0, int x1, const HalvingWeights& weights,
                        float* mid);

// The second pass of the tent filter for one target row: out[i] = the rounded sum over k
// of weights[k] x rows[k][i], for i < count; `sums` has room for count floats.
struct RowTerms {
    int n = 0;
    std::array<const float*, 5> rows{};
    std::array<float, 5> weights{};
};
void SumRows(const RowTerms& terms, int count, float* sums, uint8_t* out);

// Whether the AVX2 versions of the loops run (when the processor has AVX2, the default).
// Tests and benchmarks switch them off to check and measure the plain ones; returns
// whether they now run.
bool UseAvx2(bool on);

// One target row of the box filter: target pixel x is the truncated mean of source pixels
// 2x and 2x + 1 of rows a and b. `means` has room for 6 x width bytes.
void BoxRow(const uint8_t* a, const uint8_t* b, int width, uint8_t* means, uint8_t* out);

}  // namespace chart::kernels
