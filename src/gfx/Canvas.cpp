/*
 * Paints onto a target Bitmap through a drawing state of origin, clip region, pen, brush, font and
 * pen position, which Save pushes and Restore pops. Each drawing call turns its shape into row
 * spans in logical coordinates. PaintSpans shifts them by the origin, trims them to the bitmap,
 * cuts them against the optional device-space clip, and writes each surviving run with the raster
 * operation: three bytes per pixel, or one bit per pixel on monochrome targets. Bitmap copies and
 * text use the same origin and clip, but are drawn by StretchCopy and the text drawers.
 */
#include "gfx/Canvas.h"

#include <algorithm>
#include <cstring>

#include "base/Check.h"
#include "gfx/Rasterizer.h"

namespace gfx {
namespace {

// A run of one colour. Long runs (backgrounds, the slices of a supersampled chart) are
// copied from a block of sixteen pixels, 48 bytes at a time, instead of pixel by pixel.
void FillBgr(uint8_t* p, int count, uint8_t b, uint8_t g, uint8_t r) {
    constexpr int kBlockPixels = 16;
    // Only runs of at least 32 pixels build the block. For count 40, two 48-byte copies cover 32
    // pixels and the last loop writes the other 8. A 31-pixel run is written pixel by pixel.
    if (count >= 2 * kBlockPixels) {
        uint8_t block[3 * kBlockPixels];
        for (int i = 0; i < kBlockPixels; ++i) {
            block[3 * i] = b;
            block[3 * i + 1] = g;
            block[3 * i + 2] = r;
        }
        for (; count >= kBlockPixels; count -= kBlockPixels, p += sizeof block) std::memcpy(p, block, sizeof block);
    }
    for (int i = 0; i < count; ++i, p += 3) {
        p[0] = b;
        p[1] = g;
        p[2] = r;
    }
}

void ApplyBgr(uint8_t* p, int count, uint8_t b, uint8_t g, uint8_t r, RasterOp op) {
    switch (op) {
        case RasterOp::Copy:
            FillBgr(p, count, b, g, r);
            break;
        // Invert ignores the colour and flips every byte of the run.
        case RasterOp::Invert:
            for (int i = 0; i < count * 3; ++i) p[i] = uint8_t(~p[i]);
            break;
        case RasterOp::Xor:
            for (int i = 0; i < count; ++i, p += 3) { p[0] ^= b; p[1] ^= g; p[2] ^= r; }
            break;
        case RasterOp::NotXor:
            for (int i = 0; i < count; ++i, p += 3) {
                p[0] = uint8_t(~(p[0] ^ b));
                p[1] = uint8_t(~(p[1] ^ g));
                p[2] = uint8_t(~(p[2] ^ r));
            }
            break;
    }
}

uint8_t ApplyBit(uint8_t dst, uint8_t src, RasterOp op) {
    switch (op) {
        case RasterOp::Copy: return src;
        case RasterOp::Invert: return uint8_t(!dst);
        case RasterOp::Xor: return uint8_t(dst ^ src);
        case RasterOp::NotXor: return uint8_t(!(dst ^ src));
    }
    return src;
}

// Monochrome rows hold eight pixels per byte, the leftmost in the high bit, so pixel x sits in
// byte x >> 3 under mask 0x80 >> (x & 7).
void ApplyMono(Bitmap& bmp, int y, int x0, int x1, int bit, RasterOp op) {
    uint8_t* row = bmp.Row(y);
    if (op == RasterOp::Copy) {
        // Whole bytes at once in the middle of the run.
        int x = x0;
        // For x0 3 and x1 20, bits 3 to 7 are set one by one, byte 1 (pixels 8 to 15) is written
        // whole, and pixels 16 to 19 go through the tail loop.
        for (; x < x1 && (x & 7); ++x) {
            uint8_t m = uint8_t(0x80 >> (x & 7));
            row[x >> 3] = bit ? (row[x >> 3] | m) : (row[x >> 3] & uint8_t(~m));
        }
        for (; x + 8 <= x1; x += 8) row[x >> 3] = bit ? 0xFF : 0x00;
        for (; x < x1; ++x) {
            uint8_t m = uint8_t(0x80 >> (x & 7));
            row[x >> 3] = bit ? (row[x >> 3] | m) : (row[x >> 3] & uint8_t(~m));
        }
        return;
    }
    // Other operations read each pixel's bit, combine it with the source bit and write the result
    // back.
    for (int x = x0; x < x1; ++x) {
        uint8_t m = uint8_t(0x80 >> (x & 7));
        uint8_t d = (row[x >> 3] & m) ? 1 : 0;
        if (ApplyBit(d, uint8_t(bit), op)) row[x >> 3] |= m;
        else row[x >> 3] &= uint8_t(~m);
    }
}

}  // namespace

void Canvas::SetClipRegion(const Region* region) {
    // The clip is kept in device coordinates. A null region removes it, so only the bitmap's edges
    // limit painting.
    if (region) state_.clip = *region;
    else state_.clip.reset();
}

void Canvas::IntersectClipRect(const TRect& logical) {
    // The logical rectangle is shifted by the origin to match the device-space clip. With no clip
    // yet, the rectangle alone becomes the clip.
    Region r = Region::FromRect(logical.Offset(state_.origin.X, state_.origin.Y));
    state_.clip = state_.clip ? Region::Combine(*state_.clip, r, RegionOp::And) : r;
}

void Canvas::Save() { saved_.push_back(state_); }

void Canvas::Restore() {
    VELMORA_CHECK(!saved_.empty(), "a canvas restored more often than saved");
    // If execution continues past the check, an unbalanced call leaves the current state
    // unchanged.
    if (saved_.empty()) return;
    state_ = std::move(saved_.back());
    saved_.pop_back();
}

template <typename Fill>
void Canvas::ForEachClippedRun(const Spans& logical, Fill&& fill) {
    // Spans are shifted by the origin, their x trimmed to 0..width, and rows outside 0..height are
    // dropped. With origin (10, 5) and width 100, logical span y 2, x -20..3 becomes device row 7,
    // x 0..13.
    const int w = target_->Width(), h = target_->Height();
    const int ox = state_.origin.X, oy = state_.origin.Y;
    auto toBitmap = [&](int y, int x0, int x1) {
        y += oy;
        x0 = std::max(x0 + ox, 0);
        x1 = std::min(x1 + ox, w);
        if (y < 0 || y >= h || x0 >= x1) return false;
        return true;
    };
    if (!state_.clip) {
        for (const Span& s : logical) {
            if (!toBitmap(s.y, s.x0, s.x1)) continue;
            // The lambda only tests, because its parameters are copies, so the trimmed ends are
            // computed again here.
            fill(s.y + oy, std::max(s.x0 + ox, 0), std::min(s.x1 + ox, w));
        }
        return;
    }
    // With a clip, the device spans are gathered first so the region can cut them in one pass and
    // call fill for each piece.
    Spans device;
    device.reserve(logical.size());
    for (const Span& s : logical)
        if (toBitmap(s.y, s.x0, s.x1))
            device.push_back({s.y + oy, std::max(s.x0 + ox, 0), std::min(s.x1 + ox, w)});
    state_.clip->ClipSpans(device, fill);
}

void Canvas::PaintSpans(const Spans& logical, TColor color, RasterOp op) {
    if (logical.empty()) return;
    TColor rgb = base::ColorToRGB(color);
    Bitmap& bmp = *target_;
    // A monochrome target takes a single bit chosen from the colour by Bitmap::MonoBitFor. Other
    // targets are written as blue, green, red bytes.
    if (bmp.IsMono()) {
        int bit = Bitmap::MonoBitFor(rgb);
        ForEachClippedRun(logical, [&](int y, int x0, int x1) { ApplyMono(bmp, y, x0, x1, bit, op); });
        return;
    }
    auto b = uint8_t(base::GetBValue(rgb)), g = uint8_t(base::GetGValue(rgb)),
         r = uint8_t(base::GetRValue(rgb));
    ForEachClippedRun(logical, [&](int y, int x0, int x1) {
        ApplyBgr(bmp.Row(y) + x0 * 3, x1 - x0, b, g, r, op);
    });
}

void Canvas::PaintOutline(const Spans& outline) {
    // A clear pen draws no outline at all, whatever its mode.
    if (state_.pen.style == PenStyle::Clear) return;
    PaintSpans(outline, state_.pen.color, state_.pen.mode);
}

void Canvas::PaintShape(const ShapeSpans& shape) {
    // Brush and pen use the same raster operation, as classic canvases do.
    if (state_.brush.style == BrushStyle::Solid)
        PaintSpans(shape.interior, state_.brush.color, state_.pen.mode);
    // The outline is painted after the interior, so where the two overlap the pen's colour ends up
    // on top.
    PaintOutline(shape.outline);
}

void Canvas::FillRect(const TRect& r) {
    // Filling always copies the brush colour and ignores the pen's raster operation. Rows run from
    // Top to Bottom - 1.
    if (state_.brush.style == BrushStyle::Clear || r.IsEmpty()) return;
    Spans spans;
    spans.reserve(size_t(r.Height()));
    for (int y = r.Top; y < r.Bottom; ++y) spans.push_back({y, r.Left, r.Right});
    PaintSpans(spans, state_.brush.color, RasterOp::Copy);
}

void Canvas::FrameRect(const TRect& r) {
    if (state_.brush.style == BrushStyle::Clear || r.IsEmpty()) return;
    // The frame is the rectangle's outline drawn in the brush colour, not the pen's.
    Spans outline = raster::Rectangle(r).outline;
    PaintSpans(outline, state_.brush.color, RasterOp::Copy);
}

void Canvas::FillRegion(const Region& deviceRegion, TColor color) {
    Spans spans;
    // The region is in device coordinates, so the origin is subtracted here and added back by
    // PaintSpans. The brush style is not consulted.
    for (const TRect& r : deviceRegion.Rects())
        for (int y = r.Top; y < r.Bottom; ++y)
            spans.push_back({y - state_.origin.Y, r.Left - state_.origin.X, r.Right - state_.origin.X});
    PaintSpans(spans, color, RasterOp::Copy);
}

void Canvas::Rectangle(const TRect& r) { PaintShape(raster::Rectangle(r)); }
void Canvas::Ellipse(const TRect& r) { PaintShape(raster::Ellipse(r)); }
void Canvas::Pie(const TRect& r, TPoint p1, TPoint p2) { PaintShape(raster::Pie(r, p1, p2)); }
void Canvas::Arc(const TRect& r, TPoint p1, TPoint p2) { PaintOutline(raster::Arc(r, p1, p2)); }
void Canvas::Polygon(std::span<const TPoint> points) { PaintShape(raster::Polygon(points)); }

void Canvas::Polyline(std::span<const TPoint> points) {
    PaintOutline(raster::Polyline(points));
    // The pen position moves even when a clear pen drew nothing. An empty point list leaves it
    // where it was.
    if (!points.empty()) state_.penPos = points.back();
}

void Canvas::LineTo(TPoint p) {
    PaintOutline(raster::Line(state_.penPos, p));
    state_.penPos = p;
}

void Canvas::DrawFocusRect(const TRect& r) {
    if (r.IsEmpty()) return;
    // Every other pixel along the frame, counted from the top-left corner; each pixel is
    // inverted exactly once, so a second call restores the picture.
    Spans dots;
    auto dot = [&](int x, int y) { dots.push_back({y, x, x + 1}); };
    // A pixel is dotted when (x - Left) + (y - Top) is even, a checkerboard along the frame. For
    // Left 0, Top 0, Right 4, Bottom 3, the dots are (0,0), (2,0), (3,1), (0,2) and (2,2).
    for (int x = r.Left; x < r.Right; x += 2) dot(x, r.Top);
    for (int y = r.Top + 1; y < r.Bottom; ++y) {
        if (((y - r.Top) & 1) == 0) dot(r.Left, y);
        if (r.Right - 1 > r.Left && ((r.Right - 1 - r.Left + y - r.Top) & 1) == 0) dot(r.Right - 1, y);
    }
    // The bottom row's corners are left to the column loops, and a one-pixel-high rectangle has no
    // separate bottom row.
    if (r.Bottom - 1 > r.Top)
        for (int x = r.Left + 1; x < r.Right - 1; ++x)
            if (((x - r.Left + r.Bottom - 1 - r.Top) & 1) == 0) dot(x, r.Bottom - 1);
    // Sorting by row, then x, puts the dots in span order. Unique then drops any repeat, since two
    // XORs on one pixel would cancel.
    std::sort(dots.begin(), dots.end(), [](const Span& a, const Span& b) {
        return a.y != b.y ? a.y < b.y : a.x0 < b.x0;
    });
    dots.erase(std::unique(dots.begin(), dots.end()), dots.end());
    // XOR with white flips every channel of a 24-bit pixel.
    PaintSpans(dots, clWhite, RasterOp::Xor);
}

TColor Canvas::Pixel(int x, int y) const {
    // Reading ignores the clip and applies only the origin.
    return target_->Pixel(x + state_.origin.X, y + state_.origin.Y);
}

void Canvas::SetPixel(int x, int y, TColor color) {
    // Goes through PaintSpans as a one-pixel span, so the clip, origin and bitmap edges apply as
    // for any shape.
    PaintSpans({Span{y, x, x + 1}}, color, RasterOp::Copy);
}

void Canvas::CopyRect(const TRect& dst, const Bitmap& src, const TRect& srcRect) {
    if (dst.IsEmpty() || srcRect.IsEmpty()) return;
    TRect device = dst.Offset(state_.origin.X, state_.origin.Y);
    if (!state_.clip) {
        // Without a clip, the whole device rectangle goes straight to StretchCopy.
        StretchCopy(*target_, device, src, srcRect);
        return;
    }
    TRect visible = device.Intersect(target_->Bounds());
    if (visible.IsEmpty()) return;
    const bool unstretched = dst.Width() == srcRect.Width() && dst.Height() == srcRect.Height();
    // The direct path runs only when no scaling is needed and every source pixel lies inside src.
    // Otherwise the scratch path below is used.
    if (unstretched && srcRect.Intersect(src.Bounds()) == srcRect) {
        // The surviving runs straight from the source: no scratch picture of the whole size.
        Spans rows;
        for (int y = visible.Top; y < visible.Bottom; ++y) rows.push_back({y, visible.Left, visible.Right});
        // dx and dy map a device pixel to its source pixel. With device left 5 and source left 20,
        // device x 6 reads source x 21.
        const int dx = srcRect.Left - device.Left, dy = srcRect.Top - device.Top;
        state_.clip->ClipSpans(rows, [&](int y, int x0, int x1) {
            StretchCopy(*target_, {x0, y, x1, y + 1}, src, {x0 + dx, y + dy, x1 + dx, y + dy + 1});
        });
        return;
    }
    // Clipped stretch: stretch into a scratch bitmap, then copy the surviving runs.
    Bitmap scratch(visible.Width(), visible.Height(), target_->Format());
    StretchCopy(scratch, device.Offset(-visible.Left, -visible.Top), src, srcRect);
    Spans rows;
    for (int y = visible.Top; y < visible.Bottom; ++y) rows.push_back({y, visible.Left, visible.Right});
    state_.clip->ClipSpans(rows, [&](int y, int x0, int x1) {
        StretchCopy(*target_, {x0, y, x1, y + 1}, scratch,
                    {x0 - visible.Left, y - visible.Top, x1 - visible.Left, y - visible.Top + 1});
    });
}

void Canvas::Draw(int x, int y, const Bitmap& src) {
    CopyRect(TRect::FromSize(x, y, src.Width(), src.Height()), src, src.Bounds());
}

void Canvas::DrawTransparent(int x, int y, const Bitmap& src, TColor transparent) {
    // Only the transparent colour is passed through ColorToRGB; source pixels are compared as
    // Bitmap::Pixel returns them.
    transparent = base::ColorToRGB(transparent);
    // Group opaque source pixels of one colour into runs and paint them through the clip.
    for (int sy = 0; sy < src.Height(); ++sy) {
        int sx = 0;
        while (sx < src.Width()) {
            TColor c = src.Pixel(sx, sy);
            int end = sx + 1;
            while (end < src.Width() && src.Pixel(end, sy) == c) ++end;
            // For a row A A T B with T transparent, two spans are painted: x..x+2 in A and
            // x+3..x+4 in B.
            if (c != transparent) PaintSpans({Span{y + sy, x + sx, x + end}}, c, RasterOp::Copy);
            sx = end;
        }
    }
}

TextStyle Canvas::CurrentTextStyle() const {
    TextStyle style;
    style.color = state_.fontColor;
    style.reference = state_.textReference;
    // Only a solid brush gives text a background. Otherwise the field keeps TextStyle's default.
    if (state_.brush.style == BrushStyle::Solid) style.background = state_.brush.color;
    return style;
}

TextClip Canvas::CurrentTextClip() const {
    TextClip clip;
    // The pointer refers into the canvas state, so it holds only until the clip changes. The text
    // calls here use it at once.
    if (state_.clip) clip.region = &*state_.clip;
    return clip;
}

int Canvas::TextOut(int x, int y, std::string_view text) {
    TPoint at{x + state_.origin.X, y + state_.origin.Y};
    // The point is shifted to device coordinates, and the return value is whatever DrawText
    // reports.
    return DrawText(*target_, state_.font, at, text, CurrentTextStyle(), CurrentTextClip());
}

void Canvas::TextRect(const TRect& r, std::string_view text, TextBoxFlags flags) {
    DrawTextInBox(*target_, state_.font, r.Offset(state_.origin.X, state_.origin.Y), text,
                  CurrentTextStyle(), flags, CurrentTextClip());
}

int Canvas::TextOutRotated90(int x, int y, std::string_view text) {
    TPoint at{x + state_.origin.X, y + state_.origin.Y};
    return DrawTextRotated90(*target_, state_.font, at, text, CurrentTextStyle(), CurrentTextClip());
}

}  // namespace gfx
