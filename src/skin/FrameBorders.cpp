/*
 * Rebuilds the four border images of a skinned frame from a picture at a new window size. Build
 * cuts the picture along the client rectangle into top and bottom bands and left and right
 * borders. BuildBand and BuildBorder each fill a new bitmap's middle by stretching or tiling the
 * source middle, then copy the fixed end pieces over it. The two public functions differ only in
 * whether tiling is forced everywhere.
 */
#include "skin/FrameBorders.h"

namespace skin {
namespace {

// With tiledOnly every band uses TileBetweenCorners, whatever the stretch flags say.
enum class BandMode { Stretch, TileWhole, TileBetweenCorners };

// One horizontal band: source rows [rowTop, rowBottom) of the picture, corner x values
// a (left) and b (right) in the picture and A, B in the image.
void BuildBand(gfx::Bitmap& band, const gfx::Bitmap& picture, int rowTop, int rowBottom, int a,
               int b, int A, int B, int W, BandMode mode) {
    const int h = rowBottom - rowTop;
    const int Pw = picture.Width();
    // Nothing is drawn and the output bitmap stays as it was when the width, the height or the
    // corner span is empty.
    if (W <= 0 || h <= 0 || b <= a) return;
    band = gfx::Bitmap(W, h, picture.Format());
    const TRect middle{a, rowTop, b, rowBottom};
    switch (mode) {
    case BandMode::Stretch: gfx::StretchCopy(band, {A, 0, B, h}, picture, middle); break;
    case BandMode::TileWhole: TileRect(band, {0, 0, W, h}, picture, middle); break;
    case BandMode::TileBetweenCorners: TileRect(band, {A, 0, B, h}, picture, middle); break;
    }
    // The middle was drawn first so that the end pieces overwrite it. In tile mode the left piece
    // keeps its size; otherwise it is stretched into [0, A), so with a = 10 and A = 10 it is
    // copied 1:1.
    if (mode == BandMode::TileBetweenCorners) {
        CopyUnscaled(band, 0, 0, picture, {0, rowTop, a, rowBottom});
    } else {
        gfx::StretchCopy(band, {0, 0, A, h}, picture, {0, rowTop, a, rowBottom});
    }
    // The right piece [b, Pw) is stretched into [B, W); when W - B equals Pw - b it lands
    // unscaled.
    gfx::StretchCopy(band, {B, 0, W, h}, picture, {b, rowTop, Pw, rowBottom});
}

// One vertical border: source columns [colLeft, colRight), its band rows [top, bottom)
// of the picture and corner y values a (upper) and b (lower).
void BuildBorder(gfx::Bitmap& border, const gfx::Bitmap& picture, int colLeft, int colRight,
                 int top, int bottom, int a, int b, int H, bool stretch) {
    const int w = colRight - colLeft;
    if (w <= 0 || H <= 0 || b <= a) return;
    border = gfx::Bitmap(w, H, picture.Format());
    const TRect middle{colLeft, a, colRight, b};
    // For example, with top 30 and a 50, the upper 20 rows stay fixed at the top of the border.
    const int upper = a - top;      // rows of the fixed upper piece
    const int lower = bottom - b;   // rows of the fixed lower piece
    // Stretching fills only the rows between the fixed pieces; tiling covers the full height and
    // the pieces are copied over it afterwards.
    if (stretch) gfx::StretchCopy(border, {0, upper, w, H - lower}, picture, middle);
    else TileRect(border, {0, 0, w, H}, picture, middle);
    CopyUnscaled(border, 0, 0, picture, {colLeft, top, colRight, a});
    CopyUnscaled(border, 0, H - lower, picture, {colLeft, b, colRight, bottom});
}

TFrameBorderImages Build(const gfx::Bitmap& picture, const TFrameGeometry& src,
                           TFrameStretch stretch, int W, int H, const TFrameGeometry& dst,
                           bool tiledOnly) {
    TFrameBorderImages images;
    if (picture.IsEmpty()) return images;
    const TRect& K = src.client;
    const int Pw = picture.Width(), Ph = picture.Height();
    // T is the client top and B is the picture height minus the client bottom, so Ph 100 and
    // K.Bottom 80 give B = 20.
    const int T = K.Top, B = Ph - K.Bottom;
    auto bandMode = [&](bool flag) {
        return tiledOnly ? BandMode::TileBetweenCorners : flag ? BandMode::Stretch : BandMode::TileWhole;
    };
    BuildBand(images.top, picture, 0, T, src.lt.X, src.rt.X, dst.lt.X, dst.rt.X, W,
              bandMode(stretch.top));
    BuildBand(images.bottom, picture, K.Bottom, Ph, src.lb.X, src.rb.X, dst.lb.X, dst.rb.X, W,
              bandMode(stretch.bottom));
    // The borders span the window height minus both bands, so H 300, T 30 and B 20 give 250.
    const int borderHeight = H - T - B;
    BuildBorder(images.left, picture, 0, K.Left, K.Top, K.Bottom, src.lt.Y, src.lb.Y, borderHeight,
                !tiledOnly && stretch.left);
    BuildBorder(images.right, picture, K.Right, Pw, K.Top, K.Bottom, src.rt.Y, src.rb.Y,
                borderHeight, !tiledOnly && stretch.right);
    return images;
}

}  // namespace

TFrameBorderImages BuildFrameBorders(const gfx::Bitmap& picture, const TFrameGeometry& source,
                                       TFrameStretch stretch, int width, int height,
                                       const TFrameGeometry& dest) {
    return Build(picture, source, stretch, width, height, dest, false);
}

TFrameBorderImages BuildFrameBordersTiled(const gfx::Bitmap& picture,
                                            const TFrameGeometry& source, int width, int height,
                                            const TFrameGeometry& dest) {
    // The empty flags are ignored, because tiledOnly overrides every mode.
    return Build(picture, source, {}, width, height, dest, true);
}

}  // namespace skin
