/*
 * Holds a 24-bit picture and fades it towards an equal-sized active picture. Each morph turns
 * progress x into per-column or per-row weights for BlendByColumn or BlendByRow, or into column
 * maps for ComposeColumns; Morph picks the morph by TMorphKind. Mono sources are converted to
 * Bgr24 on construction, so every row can be read as three bytes per pixel.
 */
#include "skin/TEffectBmp.h"

#include <algorithm>
#include <cstring>

#include "base/Rounding.h"

namespace skin {

uint8_t BlendChannel(int p, int q, double w) {
    // For example, p 100, q 200 and w 0.25 give 125.
    return static_cast<uint8_t>(std::clamp(base::rnd((1.0 - w) * p + w * q), 0, 255));
}

TEffectBmp::TEffectBmp(int width, int height)
    : pixels_(std::max(width, 0), std::max(height, 0)) {}

TEffectBmp::TEffectBmp(const gfx::Bitmap& source) : pixels_(source) {
    // Row and pixel code here indexes three bytes per pixel, so a mono source is converted first.
    if (pixels_.IsMono()) pixels_.SetFormat(gfx::PixelFormat::Bgr24);
}

TBgr TEffectBmp::Pixel(int x, int y) const {
    if (!pixels_.Bounds().Contains(x, y)) return {};
    const uint8_t* p = pixels_.Row(y) + 3 * x;
    return {p[0], p[1], p[2]};
}

void TEffectBmp::SetPixel(int x, int y, TBgr c) {
    if (!pixels_.Bounds().Contains(x, y)) return;
    uint8_t* p = pixels_.Row(y) + 3 * x;
    p[0] = c.b;
    p[1] = c.g;
    p[2] = c.r;
}

void TEffectBmp::GetRow(int y, std::vector<uint8_t>& buffer) const {
    if (y < 0 || y >= Height()) return;
    buffer.assign(pixels_.Row(y), pixels_.Row(y) + 3 * size_t(Width()));
}

void TEffectBmp::SetRow(int y, const std::vector<uint8_t>& buffer) {
    if (y < 0 || y >= Height()) return;
    // A short buffer writes only its own length; a long one is cut at the row width.
    std::memcpy(pixels_.Row(y), buffer.data(), std::min(buffer.size(), 3 * size_t(Width())));
}

void TEffectBmp::Draw(gfx::Canvas& canvas, int x, int y) const { canvas.Draw(x, y, pixels_); }

void TEffectBmp::BlendByColumn(const TEffectBmp& active, const std::vector<double>& weight) {
    for (int y = 0; y < Height(); ++y) {
        uint8_t* n = pixels_.Row(y);
        const uint8_t* a = active.pixels_.Row(y);
        for (int x = 0; x < Width(); ++x)
            for (int ch = 0; ch < 3; ++ch) {
                size_t i = 3 * size_t(x) + size_t(ch);
                // weight must hold one entry per column, as every caller builds it with Width()
                // entries.
                n[i] = BlendChannel(n[i], a[i], weight[size_t(x)]);
            }
    }
}

void TEffectBmp::BlendByRow(const TEffectBmp& active, const std::vector<double>& weight) {
    for (int y = 0; y < Height(); ++y) {
        uint8_t* n = pixels_.Row(y);
        const uint8_t* a = active.pixels_.Row(y);
        for (size_t i = 0; i < 3 * size_t(Width()); ++i)
            n[i] = BlendChannel(n[i], a[i], weight[size_t(y)]);
    }
}

void TEffectBmp::ComposeColumns(const TEffectBmp& active, const std::vector<int>& fromActive,
                                  const std::vector<int>& fromNormal) {
    std::vector<uint8_t> normalRow;
    for (int y = 0; y < Height(); ++y) {
        // The normal row is copied first because out points to the same row; otherwise a column
        // written earlier could be read back as a source.
        GetRow(y, normalRow);
        uint8_t* out = pixels_.Row(y);
        const uint8_t* a = active.pixels_.Row(y);
        for (int x = 0; x < Width(); ++x) {
            const uint8_t* src = fromActive[size_t(x)] >= 0 ? a + 3 * fromActive[size_t(x)]
                                                            : normalRow.data() + 3 * fromNormal[size_t(x)];
            std::memcpy(out + 3 * x, src, 3);
        }
    }
}

void TEffectBmp::MorphBlend(const TEffectBmp& active, double x) {
    if (!SameSize(active)) return;
    BlendByColumn(active, std::vector<double>(size_t(Width()), std::clamp(x, 0.0, 1.0)));
}

void TEffectBmp::MorphGradient(const TEffectBmp& active, double x) {
    if (!SameSize(active)) return;
    x = std::clamp(x, 0.0, 1.0);
    // The gradient runs along the longer side.
    const bool horizontal = Width() >= Height();
    const int length = horizontal ? Width() : Height();
    // Example: length 100 and x 0.4 give band 40 over 30..69 and half 30, so columns 29 and 70
    // weigh 1 - 1/30, and weights reach 0 at columns 0 and 99.
    const int band = base::rnd(length * x);
    const int bandStart = (length - band) / 2;
    const int bandEnd = bandStart + band;
    const double half = (length - band) / 2.0;
    // A full band makes half 0, so step falls back to 1; no position then lies outside the band.
    const double step = half > 0 ? 1.0 / half : 1.0;
    // The weight of A: 1 inside the centre band, falling towards both edges.
    std::vector<double> weight(size_t(length), 1.0);
    for (int i = 0; i < length; ++i) {
        int distance = i < bandStart ? bandStart - i : i >= bandEnd ? i - bandEnd + 1 : 0;
        weight[size_t(i)] = 1.0 - std::min(1.0, distance * step);
    }
    if (horizontal) BlendByColumn(active, weight);
    else BlendByRow(active, weight);
}

void TEffectBmp::MorphLeftGradient(const TEffectBmp& active, double x) {
    if (!SameSize(active) || Width() == 0) return;
    const int w = Width();
    // a is kept within 1..w - 1 so the division below is never by 0; w 10 and x 0.5 give a 5,
    // columns 0..5 weigh 1, 0.8, ..., 0, and the rest 0.
    const int a = std::max(1, std::min(base::rnd(w * std::clamp(x, 0.0, 1.0)), w - 1));
    std::vector<double> weight(size_t(w), 0.0);
    for (int c = 0; c <= a && c < w; ++c) weight[size_t(c)] = 1.0 - double(c) / a;
    BlendByColumn(active, weight);
}

void TEffectBmp::MorphRightGradient(const TEffectBmp& active, double x) {
    if (!SameSize(active) || Width() == 0) return;
    const int w = Width();
    // Example: w 10 and x 0.3 give a 7 and step 1/3, so columns 9, 8 and 7 weigh 1, 2/3 and 1/3,
    // and the rest 0.
    const int a = std::max(1, std::min(w - base::rnd(w * std::clamp(x, 0.0, 1.0)), w - 1));
    std::vector<double> weight(size_t(w), 0.0);
    const double step = 1.0 / std::max(1, w - a);
    for (int c = w - 1; c >= a; --c) weight[size_t(c)] = std::max(0.0, 1.0 - (w - 1 - c) * step);
    BlendByColumn(active, weight);
}

void TEffectBmp::MorphLeftSlide(const TEffectBmp& active, double x) {
    if (!SameSize(active) || Width() == 0) return;
    const int w = Width();
    // Example: w 10 and x 0.3 give b 3, so columns 0..2 show A's columns 7..9 and the rest keep N.
    const int b = std::min(w, std::max(1, std::min(base::rnd(w * std::clamp(x, 0.0, 1.0)), w - 1)));
    std::vector<int> fromActive(size_t(w), -1);
    std::vector<int> fromNormal(size_t(w), 0);
    for (int c = 0; c < w; ++c) {
        fromNormal[size_t(c)] = c;
        if (c < b) fromActive[size_t(c)] = w - b + c;
    }
    ComposeColumns(active, fromActive, fromNormal);
}

void TEffectBmp::MorphRightSlide(const TEffectBmp& active, double x) {
    if (!SameSize(active) || Width() == 0) return;
    const int w = Width();
    const int b = std::min(w, std::max(1, std::min(base::rnd(w * std::clamp(x, 0.0, 1.0)), w - 1)));
    std::vector<int> fromActive(size_t(w), -1);
    std::vector<int> fromNormal(size_t(w), 0);
    for (int c = 0; c < w; ++c) {
        fromNormal[size_t(c)] = c;
        // With w 10 and b 3, columns 7..9 show A's columns 0..2.
        if (c >= w - b) fromActive[size_t(c)] = c - (w - b);
    }
    ComposeColumns(active, fromActive, fromNormal);
}

void TEffectBmp::MorphPush(const TEffectBmp& active, double x) {
    if (!SameSize(active) || Width() == 0) return;
    const int w = Width();
    // Example: w 10 and x 0.3 give a 3, so columns 0..3 show A's columns 6..9 and columns 4..9
    // show N's columns 0..5, with N pushed to the right.
    const int a = std::clamp(base::rnd(w * std::clamp(x, 0.0, 1.0)), 0, w - 1);
    std::vector<int> fromActive(size_t(w), -1);
    std::vector<int> fromNormal(size_t(w), 0);
    for (int c = 0; c < w; ++c) {
        if (c <= a) fromActive[size_t(c)] = w - (a + 1) + c;
        else fromNormal[size_t(c)] = c - (a + 1);
    }
    ComposeColumns(active, fromActive, fromNormal);
}

void TEffectBmp::Morph(TMorphKind kind, const TEffectBmp& active, double x) {
    // A kind outside the listed cases changes nothing.
    switch (kind) {
    case mkDefault: MorphBlend(active, x); break;
    case mkGradient: MorphGradient(active, x); break;
    case mkLeftGradient: MorphLeftGradient(active, x); break;
    case mkRightGradient: MorphRightGradient(active, x); break;
    case mkLeftSlide: MorphLeftSlide(active, x); break;
    case mkRightSlide: MorphRightSlide(active, x); break;
    case mkPush: MorphPush(active, x); break;
    }
}

}  // namespace skin
