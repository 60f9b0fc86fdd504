/*
 * Turns the black pixels of masks into window shapes. MaskToRects scans each row for runs of
 * pixels whose three bytes are all 0. MaskToRegion unites those runs into a region, at most
 * kMaxMaskRectsPerBlock runs per block. TileFrameRegion builds the four tiled border images for a
 * new window size and unites their black pixels with the destination client rectangle.
 */
#include "skin/SkinRegions.h"

#include <algorithm>
#include <span>
#include <vector>

#include "skin/FrameBorders.h"
#include "skin/TFBitmap.h"

namespace skin {

std::vector<TRect> MaskToRects(const gfx::Bitmap& mask, int dx, int dy) {
    const TFBitmap pixels(mask);
    std::vector<TRect> rects;
    for (int y = 0; y < pixels.Height(); ++y) {
        const uint8_t* row = pixels.Row(y);
        // Rows are read as three bytes per pixel; a pixel counts as black only when all three
        // bytes are 0.
        auto black = [row](int x) { return (row[3 * x] | row[3 * x + 1] | row[3 * x + 2]) == 0; };
        int x = 0;
        while (x < pixels.Width()) {
            if (!black(x)) {
                ++x;
                continue;
            }
            const int x0 = x;
            while (x < pixels.Width() && black(x)) ++x;
            // The run covers [x0, x) in its row; for example, black pixels 2..4 at y 0 with dx 10
            // and dy 0 give {12, 0, 15, 1}.
            rects.push_back({x0 + dx, y + dy, x + dx, y + dy + 1});
        }
    }
    return rects;
}

gfx::Region MaskToRegion(const gfx::Bitmap& mask, int dx, int dy) {
    const std::vector<TRect> rects = MaskToRects(mask, dx, dy);
    gfx::Region region;
    for (size_t i = 0; i < rects.size(); i += kMaxMaskRectsPerBlock) {
        // The last block takes the remainder: 25000 runs give blocks of 10000, 10000 and 5000.
        const size_t n = std::min(rects.size() - i, size_t(kMaxMaskRectsPerBlock));
        gfx::Region block = gfx::Region::FromRects(std::span(rects).subspan(i, n));
        // The first block starts the region and each later block is united to it.
        region = i == 0 ? std::move(block) : gfx::Region::Combine(region, block, gfx::RegionOp::Or);
    }
    return region;
}

std::optional<gfx::Region> TileFrameRegion(const gfx::Bitmap& mask, const TFrameGeometry& source,
                                           int width, int height, const TFrameGeometry& dest) {
    // Crossed corner points (right top left of left top, or left bottom above left top) give no
    // shape.
    if (dest.rt.X < dest.lt.X || dest.lb.Y < dest.lt.Y) return std::nullopt;
    TFrameBorderImages images = BuildFrameBordersTiled(mask, source, width, height, dest);
    const TRect& D = dest.client;
    gfx::Region region = gfx::Region::FromRect(D.IsEmpty() ? TRect{} : D);
    auto add = [&](const gfx::Bitmap& image, int x, int y) {
        if (image.IsEmpty()) return;
        region = gfx::Region::Combine(region, MaskToRegion(image, x, y), gfx::RegionOp::Or);
    };
    // Border images are placed around the client rectangle: top at the origin, bottom at D.Bottom,
    // and left and right starting at D.Top.
    add(images.top, 0, 0);
    add(images.bottom, 0, D.Bottom);
    add(images.left, 0, D.Top);
    add(images.right, D.Right, D.Top);
    return region;
}

}  // namespace skin
