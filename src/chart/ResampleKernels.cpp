#include "chart/ResampleKernels.h"

#include <bit>
#include <cstring>

namespace chart::kernels {

namespace {

#if defined(__GNUC__)
#define VELMORA_INLINE inline __attribute__((always_inline))
#else
#define VELMORA_INLINE inline
#endif

// Three bytes of pixel p of a row of `width` pixels, or zeros outside it; four bytes are
// written (the fourth is overwritten by the next pixel or is slack).
VELMORA_INLINE void PixelBytes(const uint8_t* in, int width, int p, uint8_t* out) {
    if (p >= 0 && p + 1 < width) {
        std::memcpy(out, in + 3 * p, 4);
    } else if (p >= 0 && p < width) {
        std::memcpy(out, in + 3 * p, 3);
    } else {
        std::memset(out, 0, 3);
    }
}

VELMORA_INLINE void ReduceHalvingChunkBody(const uint8_t* in, int sourceWidth, int x0, int x1,
                                           const HalvingWeights& weights, float* mid) {
    // The chunk's even source pixels 2x (x = x0 .. x1) and odd ones 2x - 1, each as three
    // channel floats, so every term of the sum reads a contiguous array.
    constexpr int kValues = 3 * (kChunk + 1);
    uint8_t even[kValues + 1], odd[kValues + 1];
    const int n = x1 - x0;
    if (2 * x0 - 1 >= 0 && 2 * x1 + 1 < sourceWidth) {
        static_assert(std::endian::native == std::endian::little);
        // Eight bytes from pixel 2x - 1 on hold the odd pixel and the even one after it.
        for (int l = 0; l <= n; ++l) {
            uint64_t pair;
            std::memcpy(&pair, in + 6 * (x0 + l) - 3, 8);
            const auto low = uint32_t(pair), high = uint32_t(pair >> 24);
            std::memcpy(odd + 3 * l, &low, 4);
            std::memcpy(even + 3 * l, &high, 4);
        }
    } else {
        for (int l = 0; l <= n; ++l) {
            PixelBytes(in, sourceWidth, 2 * (x0 + l), even + 3 * l);
            PixelBytes(in, sourceWidth, 2 * (x0 + l) - 1, odd + 3 * l);
        }
    }
    float e[kValues], o[kValues];
    const int values = 3 * (n + 1);
    for (int i = 0; i < values; ++i) {
        e[i] = float(even[i]);
        o[i] = float(odd[i]);
    }
    const float* __restrict w0 = weights.Row(0) + 3 * x0;
    const float* __restrict w1 = weights.Row(1) + 3 * x0;
    const float* __restrict w2 = weights.Row(2) + 3 * x0;
    const float* __restrict w3 = weights.Row(3) + 3 * x0;
    float* __restrict out = mid + 3 * x0;
    for (int i = 0; i < 3 * n; ++i) {
        float sum = w0[i] * o[i];
        sum += w1[i] * e[i];
        sum += w2[i] * o[i + 3];
        sum += w3[i] * e[i + 3];
        out[i] = RoundToByte(sum);
    }
}

VELMORA_INLINE void SumRowsBody(const RowTerms& terms, int count, float* __restrict sums, uint8_t* __restrict out) {
    const auto& r = terms.rows;
    const auto& w = terms.weights;
    if (terms.n == 4) {
        const float *__restrict r0 = r[0], *__restrict r1 = r[1], *__restrict r2 = r[2], *__restrict r3 = r[3];
        for (int i = 0; i < count; ++i) {
            float sum = w[0] * r0[i];
            sum += w[1] * r1[i];
            sum += w[2] * r2[i];
            sum += w[3] * r3[i];
            out[i] = uint8_t(int(RoundToByte(sum)));
        }
        return;
    }
    if (terms.n == 5) {
        const float *__restrict r0 = r[0], *__restrict r1 = r[1], *__restrict r2 = r[2], *__restrict r3 = r[3],
                    *__restrict r4 = r[4];
        for (int i = 0; i < count; ++i) {
            float sum = w[0] * r0[i];
            sum += w[1] * r1[i];
            sum += w[2] * r2[i];
            sum += w[3] * r3[i];
            sum += w[4] * r4[i];
            out[i] = uint8_t(int(RoundToByte(sum)));
        }
        return;
    }
    for (int i = 0; i < count; ++i) sums[i] = 0.0f;
    for (int k = 0; k < terms.n; ++k) {
        const float* __restrict row = r[size_t(k)];
        const float wk = w[size_t(k)];
        for (int i = 0; i < count; ++i) sums[i] += wk * row[i];
    }
    for (int i = 0; i < count; ++i) out[i] = uint8_t(int(RoundToByte(sums[i])));
}

VELMORA_INLINE void BoxRowBody(const uint8_t* __restrict a, const uint8_t* __restrict b, int width,
                               uint8_t* __restrict means, uint8_t* __restrict out) {
    // The mean of every byte with the one three further on, in both rows; target pixel x
    // is then the first three bytes of pixel pair x.
    const int bytes = 6 * width - 3;
    for (int j = 0; j < bytes; ++j) means[j] = uint8_t((a[j] + a[j + 3] + b[j] + b[j + 3]) >> 2);
    for (int x = 0; x + 1 < width; ++x) std::memcpy(out + 3 * x, means + 6 * x, 4);
    std::memcpy(out + 3 * (width - 1), means + 6 * (width - 1), 3);
}

void ReduceHalvingChunkPlain(const uint8_t* in, int sourceWidth, int x0, int x1, const HalvingWeights& weights,
                             float* mid) {
    ReduceHalvingChunkBody(in, sourceWidth, x0, x1, weights, mid);
}
void SumRowsPlain(const RowTerms& terms, int count, float* sums, uint8_t* out) {
    SumRowsBody(terms, count, sums, out);
}
void BoxRowPlain(const uint8_t* a, const uint8_t* b, int width, uint8_t* means, uint8_t* out) {
    BoxRowBody(a, b, width, means, out);
}

struct KernelSet {
    decltype(&ReduceHalvingChunkPlain) chunk = ReduceHalvingChunkPlain;
    decltype(&SumRowsPlain) sumRows = SumRowsPlain;
    decltype(&BoxRowPlain) boxRow = BoxRowPlain;
};

#if defined(__x86_64__) && defined(__GNUC__)
#define VELMORA_AVX2 __attribute__((target("avx2")))
VELMORA_AVX2 void ReduceHalvingChunkAvx2(const uint8_t* in, int sourceWidth, int x0, int x1,
                                         const HalvingWeights& weights, float* mid) {
    ReduceHalvingChunkBody(in, sourceWidth, x0, x1, weights, mid);
}
VELMORA_AVX2 void SumRowsAvx2(const RowTerms& terms, int count, float* sums, uint8_t* out) {
    SumRowsBody(terms, count, sums, out);
}
VELMORA_AVX2 void BoxRowAvx2(const uint8_t* a, const uint8_t* b, int width, uint8_t* means, uint8_t* out) {
    BoxRowBody(a, b, width, means, out);
}

KernelSet Choose() {
    KernelSet set;
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) {
        set.chunk = ReduceHalvingChunkAvx2;
        set.sumRows = SumRowsAvx2;
        set.boxRow = BoxRowAvx2;
    }
    return set;
}
#else
KernelSet Choose() { return {}; }
#endif

const KernelSet& Kernels() {
    static const KernelSet set = Choose();
    return set;
}

}  // namespace

void ReduceHalvingChunk(const uint8_t* in, int sourceWidth, int x0, int x1, const HalvingWeights& weights,
                        float* mid) {
    Kernels().chunk(in, sourceWidth, x0, x1, weights, mid);
}

void SumRows(const RowTerms& terms, int count, float* sums, uint8_t* out) {
    Kernels().sumRows(terms, count, sums, out);
}

void BoxRow(const uint8_t* a, const uint8_t* b, int width, uint8_t* means, uint8_t* out) {
    Kernels().boxRow(a, b, width, means, out);
}

}  // namespace chart::kernels
