#include "chart/ResampleFilters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>

#include "chart/ResampleKernels.h"

namespace chart {

namespace {

int Mirror(int j, int length) {
    if (j < 0) j = -j;
    if (j >= length) j = 2 * length - 1 - j;
    return std::clamp(j, 0, length - 1);
}

// The pixel bytes a group of target columns reads, [first, end) in source bytes.
struct ByteRange {
    size_t first = 0;
    size_t end = 0;
};

// The column pass prepared once per reduction: the weights of the regular columns spread
// to one per channel, the columns that need their own walk, and the source bytes each
// chunk of target columns reads.
struct ColumnPlan {
    kernels::HalvingWeights weights;
    std::vector<int> irregular;           // ascending
    std::vector<ByteRange> chunkSources;  // one per chunk of kernels::kChunk columns
};

// A column is regular when it takes the four source pixels 2x - 1 .. 2x + 2 in that order,
// which is every column of a halving away from the edges.
bool IsRegular(const TCList& list, int x) {
    if (list.n != 4) return false;
    for (int k = 0; k < 4; ++k)
        if (list.p[size_t(k)].pixel != 2 * x - 1 + k) return false;
    return true;
}

ColumnPlan PlanColumns(const TCLArray& columns, int sourceWidth) {
    ColumnPlan plan;
    const int w = int(columns.size());
    plan.weights.Resize(w);
    for (int x = 0; x < w; ++x) {
        const TCList& list = columns[size_t(x)];
        if (!IsRegular(list, x)) {
            plan.irregular.push_back(x);
            continue;
        }
        for (int k = 0; k < 4; ++k) plan.weights.Set(k, x, list.p[size_t(k)].weight);
    }
    for (int x0 = 0; x0 < w; x0 += kernels::kChunk) {
        int lo = sourceWidth, hi = 0;
        for (int x = x0; x < std::min(w, x0 + kernels::kChunk); ++x) {
            const TCList& list = columns[size_t(x)];
            for (int k = 0; k < list.n; ++k) {
                lo = std::min(lo, list.p[size_t(k)].pixel);
                hi = std::max(hi, list.p[size_t(k)].pixel + 1);
            }
        }
        plan.chunkSources.push_back(hi > lo ? ByteRange{size_t(lo) * 3, size_t(hi) * 3} : ByteRange{});
    }
    return plan;
}

// One target column of one row, walked contributor by contributor.
void ReduceColumn(const uint8_t* in, const TCList& list, float* out) {
    for (int c = 0; c < 3; ++c) {
        float sum = 0.0f;
        for (int k = 0; k < list.n; ++k)
            sum += list.p[size_t(k)].weight * float(in[3 * list.p[size_t(k)].pixel + c]);
        out[c] = kernels::RoundToByte(sum);
    }
}

// The column pass of one source row into `mid` (three floats per target pixel, each a
// rounded byte value). Where the source bytes a chunk reads equal those of the row above,
// the chunk's result is that row's (`aboveIn`, `aboveMid`; both null when unknown).
void ReduceRowColumns(const uint8_t* in, int sourceWidth, const uint8_t* aboveIn, const float* aboveMid,
                      const TCLArray& columns, const ColumnPlan& plan, float* mid) {
    const int w = int(columns.size());
    auto irregular = plan.irregular.begin();
    for (int x0 = 0, chunk = 0; x0 < w; x0 += kernels::kChunk, ++chunk) {
        const int x1 = std::min(w, x0 + kernels::kChunk);
        const ByteRange& bytes = plan.chunkSources[size_t(chunk)];
        if (aboveIn && std::memcmp(in + bytes.first, aboveIn + bytes.first, bytes.end - bytes.first) == 0) {
            std::memcpy(mid + 3 * x0, aboveMid + 3 * x0, sizeof(float) * 3 * size_t(x1 - x0));
            while (irregular != plan.irregular.end() && *irregular < x1) ++irregular;
            continue;
        }
        kernels::ReduceHalvingChunk(in, sourceWidth, x0, x1, plan.weights, mid);
        for (; irregular != plan.irregular.end() && *irregular < x1; ++irregular)
            ReduceColumn(in, columns[size_t(*irregular)], mid + 3 * *irregular);
    }
}

// The column pass's rows, kept for the few target rows that read them. A row is computed
// when first asked for; a halving asks in increasing order, so the row above is usually
// still there to be compared with. A row equal to the one above shares its buffer.
class MidRows {
public:
    // Rows remembered, and buffers: a list spans at most five rows, and a new row always
    // finds a buffer none of the other seven uses.
    static constexpr int kSlots = 8;

    MidRows(const gfx::Bitmap& source, const TCLArray& columns)
        : source_(source), columns_(columns), plan_(PlanColumns(columns, source.Width())),
          pitch_(size_t(3 * columns.size() + 8)), data_(std::make_unique_for_overwrite<float[]>(size_t(kSlots) * pitch_)) {
        tags_.fill(-1);
        buffers_.fill(0);
    }

    const float* Row(int m) {
        const size_t slot = size_t(m % kSlots);
        if (tags_[slot] == m) return Buffer(buffers_[slot]);
        const size_t aboveSlot = size_t((m + kSlots - 1) % kSlots);
        const bool aboveKnown = m > 0 && tags_[aboveSlot] == m - 1;
        const uint8_t* in = source_.Row(m);
        tags_[slot] = -1;
        if (aboveKnown && std::memcmp(in, source_.Row(m - 1), size_t(source_.Width()) * 3) == 0) {
            buffers_[slot] = buffers_[aboveSlot];
        } else {
            buffers_[slot] = FreeBuffer();
            ReduceRowColumns(in, source_.Width(), aboveKnown ? source_.Row(m - 1) : nullptr,
                             aboveKnown ? Buffer(buffers_[aboveSlot]) : nullptr, columns_, plan_,
                             Buffer(buffers_[slot]));
        }
        tags_[slot] = m;
        return Buffer(buffers_[slot]);
    }

private:
    float* Buffer(int b) { return data_.get() + size_t(b) * pitch_; }

    int FreeBuffer() const {
        for (int b = 0; b < kSlots; ++b) {
            bool used = false;
            for (int s = 0; s < kSlots; ++s) used = used || (tags_[size_t(s)] >= 0 && buffers_[size_t(s)] == b);
            if (!used) return b;
        }
        return 0;  // not reached: at most seven rows are remembered besides the new one
    }

    const gfx::Bitmap& source_;
    const TCLArray& columns_;
    ColumnPlan plan_;
    size_t pitch_;
    std::unique_ptr<float[]> data_;  // every row is written before it is read
    std::array<int, kSlots> tags_{};
    std::array<int, kSlots> buffers_{};
};

}  // namespace

TCLArray BuildContributors(int sourceLength, int targetLength) {
    TCLArray lists(size_t(std::max(targetLength, 0)));
    if (sourceLength < 2 || targetLength < 2) return lists;
    const float scale = float(targetLength - 1) / float(sourceLength - 1);
    const float radius = 1.0f / scale;
    for (int i = 0; i < targetLength; ++i) {
        const float centre = float(i) / scale;
        TCList& list = lists[size_t(i)];
        int first = int(std::floor(centre - radius));
        int last = int(std::ceil(centre + radius));
        for (int j = first; j <= last && list.n < TCList::kCapacity; ++j) {
            float distance = std::fabs(centre - float(j));
            if (!(distance < radius)) continue;
            list.p[size_t(list.n)] = {Mirror(j, sourceLength), (1.0f - distance / radius) / radius};
            ++list.n;
        }
    }
    return lists;
}

void BoxFilterReduce(const gfx::Bitmap& source, gfx::Bitmap& target) {
    const int w = std::min(target.Width(), source.Width() / 2);
    const int h = std::min(target.Height(), source.Height() / 2);
    if (w <= 0) return;
    // Groups of target pixels whose two source rows repeat those of the row above take
    // that row's result (backgrounds, the inside of slices).
    constexpr int kGroup = 64;
    std::vector<uint8_t> means(size_t(6 * std::min(w, kGroup)));
    for (int y = 0; y < h; ++y) {
        const uint8_t* a = source.Row(2 * y);
        const uint8_t* b = source.Row(2 * y + 1);
        uint8_t* out = target.Row(y);
        for (int x0 = 0; x0 < w; x0 += kGroup) {
            const int n = std::min(kGroup, w - x0);
            const size_t first = size_t(6 * x0), bytes = size_t(6 * n);
            if (y > 0 && std::memcmp(a + first, source.Row(2 * y - 2) + first, bytes) == 0 &&
                std::memcmp(b + first, source.Row(2 * y - 1) + first, bytes) == 0) {
                std::memcpy(out + 3 * x0, target.Row(y - 1) + 3 * x0, size_t(3 * n));
                continue;
            }
            kernels::BoxRow(a + first, b + first, n, means.data(), out + 3 * x0);
        }
    }
}

void TentFilterReduce(const gfx::Bitmap& source, gfx::Bitmap& target) {
    const int sw = source.Width(), sh = source.Height();
    const int w = target.Width(), h = target.Height();
    if (sw < 2 || sh < 2 || w < 2 || h < 2) return;
    const TCLArray columns = BuildContributors(sw, w);
    const TCLArray rows = BuildContributors(sh, h);

    // First pass (columns) into rows of floats that hold the rounded bytes; second pass
    // (rows): every target row sums whole intermediate rows, contributor by contributor in
    // list order, which gives every pixel the same sum as a walk down its column.
    MidRows mid(source, columns);
    std::vector<float> sums(size_t(3 * w));
    for (int y = 0; y < h; ++y) {
        const TCList& list = rows[size_t(y)];
        int last = 0;
        for (int k = 0; k < list.n; ++k) last = std::max(last, list.p[size_t(k)].pixel);
        // Rows in increasing order, so each can be compared with the one above. A list
        // spans at most five rows, so all of them stay in the cache together.
        for (int m = std::max(0, last - (TCList::kCapacity - 1)); m <= last; ++m) mid.Row(m);
        kernels::RowTerms terms;
        terms.n = list.n;
        for (int k = 0; k < list.n; ++k) {
            terms.rows[size_t(k)] = mid.Row(list.p[size_t(k)].pixel);
            terms.weights[size_t(k)] = list.p[size_t(k)].weight;
        }
        kernels::SumRows(terms, 3 * w, sums.data(), target.Row(y));
    }
}

}  // namespace chart
