#include "chart/ResampleKernels.h"

#include <bit>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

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

// Pixels 2(x0 + l) - 1 (odd) and 2(x0 + l) (even), l = first .. last, as bytes: eight
// bytes from the odd pixel on hold both. Needs pixel 2(x0 + last) + 1 in the row.
struct SplitPairsPlain {
    VELMORA_INLINE void operator()(const uint8_t* in, int x0, int first, int last, uint8_t* even,
                                   uint8_t* odd) const {
        static_assert(std::endian::native == std::endian::little);
        for (int l = first; l <= last; ++l) {
            uint64_t pair;
            std::memcpy(&pair, in + 6 * (x0 + l) - 3, 8);
            const auto low = uint32_t(pair), high = uint32_t(pair >> 24);
            std::memcpy(odd + 3 * l, &low, 4);
            std::memcpy(even + 3 * l, &high, 4);
        }
    }
};

// Room for the chunk's values and the slack of the widest store.
constexpr int kValues = 3 * (kChunk + 1);
constexpr int kValueRoom = kValues + 16;

template <typename SplitPairs>
VELMORA_INLINE void ReduceHalvingChunkBody(const uint8_t* in, int sourceWidth, int x0, int x1,
                                           const HalvingWeights& weights, float* mid) {
    // The chunk's even source pixels 2x (x = x0 .. x1) and odd ones 2x - 1, each as three
    // channel floats, so every term of the sum reads a contiguous array.
    uint8_t even[kValueRoom], odd[kValueRoom];
    const int n = x1 - x0;
    // The splits read at most into pixel 2 x1 + 2; nearer the row's end, pixel by pixel.
    if (2 * x0 - 1 >= 0 && 2 * x1 + 2 < sourceWidth) {
        SplitPairs()(in, x0, 0, n, even, odd);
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

// The rounded, clamped byte of a sum, without converting floats to integers: with 1.5 x
// 2^23 added, the float's bits hold 0x4B400000 + the rounded sum.
VELMORA_INLINE uint8_t SumToByte(float sum) {
    int32_t n = std::bit_cast<int32_t>(sum + 12582912.0f) - 0x4B400000;
    n = n < 255 ? n : 255;
    return uint8_t(n);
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
            out[i] = SumToByte(sum);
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
            out[i] = SumToByte(sum);
        }
        return;
    }
    for (int i = 0; i < count; ++i) sums[i] = 0.0f;
    for (int k = 0; k < terms.n; ++k) {
        const float* __restrict row = r[size_t(k)];
        const float wk = w[size_t(k)];
        for (int i = 0; i < count; ++i) sums[i] += wk * row[i];
    }
    for (int i = 0; i < count; ++i) out[i] = SumToByte(sums[i]);
}

// Target pixel x of a box row is bytes 6x .. 6x + 2 of the means: copied four bytes at a
// time (the fourth is overwritten by the next pixel).
struct CompactPairsPlain {
    VELMORA_INLINE void operator()(const uint8_t* means, int first, int width, uint8_t* out) const {
        for (int x = first; x + 1 < width; ++x) std::memcpy(out + 3 * x, means + 6 * x, 4);
        std::memcpy(out + 3 * (width - 1), means + 6 * (width - 1), 3);
    }
};

template <typename CompactPairs>
VELMORA_INLINE void BoxRowBody(const uint8_t* __restrict a, const uint8_t* __restrict b, int width,
                               uint8_t* __restrict means, uint8_t* __restrict out) {
    // The mean of every byte with the one three further on, in both rows; target pixel x
    // is then the first three bytes of pixel pair x.
    const int bytes = 6 * width - 3;
    for (int j = 0; j < bytes; ++j) means[j] = uint8_t((a[j] + a[j + 3] + b[j] + b[j + 3]) >> 2);
    CompactPairs()(means, 0, width, out);
}

void ReduceHalvingChunkPlain(const uint8_t* in, int sourceWidth, int x0, int x1, const HalvingWeights& weights,
                             float* mid) {
    ReduceHalvingChunkBody<SplitPairsPlain>(in, sourceWidth, x0, x1, weights, mid);
}
void SumRowsPlain(const RowTerms& terms, int count, float* sums, uint8_t* out) {
    SumRowsBody(terms, count, sums, out);
}
void BoxRowPlain(const uint8_t* a, const uint8_t* b, int width, uint8_t* means, uint8_t* out) {
    BoxRowBody<CompactPairsPlain>(a, b, width, means, out);
}

struct KernelSet {
    decltype(&ReduceHalvingChunkPlain) chunk = ReduceHalvingChunkPlain;
    decltype(&SumRowsPlain) sumRows = SumRowsPlain;
    decltype(&BoxRowPlain) boxRow = BoxRowPlain;
};

#if defined(__x86_64__) && defined(__GNUC__)
#define VELMORA_AVX2 __attribute__((target("avx2")))

// The byte moves of the plain versions as one shuffle per sixteen bytes.
VELMORA_AVX2 inline __m128i Load16(const uint8_t* p) {
    __m128i v;
    std::memcpy(&v, p, 16);
    return v;
}

struct SplitPairsAvx2 {
    // Two pairs per load: bytes 0..11 from the first odd pixel on are odd, even, odd, even.
    VELMORA_AVX2 void operator()(const uint8_t* in, int x0, int first, int last, uint8_t* even,
                                                uint8_t* odd) const {
        const __m128i pickOdd = _mm_setr_epi8(0, 1, 2, 6, 7, 8, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
        const __m128i pickEven = _mm_setr_epi8(3, 4, 5, 9, 10, 11, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
        int l = first;
        // The load reaches one byte into pixel 2(x0 + l) + 4, at most 2 x1 + 2.
        for (; l + 1 <= last; l += 2) {
            const __m128i v = Load16(in + 6 * (x0 + l) - 3);
            const uint64_t o = uint64_t(_mm_cvtsi128_si64(_mm_shuffle_epi8(v, pickOdd)));
            const uint64_t e = uint64_t(_mm_cvtsi128_si64(_mm_shuffle_epi8(v, pickEven)));
            std::memcpy(odd + 3 * l, &o, 8);
            std::memcpy(even + 3 * l, &e, 8);
        }
        SplitPairsPlain()(in, x0, l, last, even, odd);
    }
};

struct CompactPairsAvx2 {
    // Three target pixels per shuffle of sixteen means.
    VELMORA_AVX2 void operator()(const uint8_t* means, int first, int width, uint8_t* out) const {
        const __m128i pick = _mm_setr_epi8(0, 1, 2, 6, 7, 8, 12, 13, 14, -1, -1, -1, -1, -1, -1, -1);
        int x = first;
        // Reads means up to 6x + 15 and writes up to 3x + 15: inside the row while x + 6 <= width.
        for (; x + 6 <= width; x += 3) {
            const __m128i picked = _mm_shuffle_epi8(Load16(means + 6 * x), pick);
            std::memcpy(out + 3 * x, &picked, 16);
        }
        CompactPairsPlain()(means, x, width, out);
    }
};

VELMORA_AVX2 void ReduceHalvingChunkAvx2(const uint8_t* in, int sourceWidth, int x0, int x1,
                                         const HalvingWeights& weights, float* mid) {
    ReduceHalvingChunkBody<SplitPairsAvx2>(in, sourceWidth, x0, x1, weights, mid);
}
VELMORA_AVX2 void SumRowsAvx2(const RowTerms& terms, int count, float* sums, uint8_t* out) {
    SumRowsBody(terms, count, sums, out);
}
VELMORA_AVX2 void BoxRowAvx2(const uint8_t* a, const uint8_t* b, int width, uint8_t* means, uint8_t* out) {
    BoxRowBody<CompactPairsAvx2>(a, b, width, means, out);
}

bool HasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

KernelSet Choose(bool avx2) {
    KernelSet set;
    if (avx2 && HasAvx2()) {
        set.chunk = ReduceHalvingChunkAvx2;
        set.sumRows = SumRowsAvx2;
        set.boxRow = BoxRowAvx2;
    }
    return set;
}
#else
KernelSet Choose(bool) { return {}; }
#endif

KernelSet& Kernels() {
    static KernelSet set = Choose(true);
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

bool UseAvx2(bool on) {
    Kernels() = Choose(on);
    return Kernels().chunk != ReduceHalvingChunkPlain;
}

}  // namespace chart::kernels
