/*
 * Copies the source bitmap and switches a 1-bit copy to 24-bit BGR, so every row holds three bytes
 * per pixel.
 */
#include "skin/TFBitmap.h"

namespace skin {

TFBitmap::TFBitmap(const gfx::Bitmap& source) : pixels_(source) {
    if (pixels_.IsMono()) pixels_.SetFormat(gfx::PixelFormat::Bgr24);
}

}  // namespace skin
