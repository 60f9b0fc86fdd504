#pragma once
// The client-side copy of one surface's pixels in the server's format, and putting parts
// of it on the window. With MIT-SHM the server reads the pixels from shared memory;
// without it (a remote server, a refused attach) they go through the connection. At a
// screen scale above 1 each back-buffer pixel becomes a scale x scale block (nearest
// neighbour keeps the skin's edges and the text's pixels sharp).

#include "gfx/Bitmap.h"

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <vector>

namespace wm::x11 {

class X11SurfaceImage {
public:
    X11SurfaceImage(::Display* dpy, Visual* visual, int depth, bool tryShm, int scale = 1);
    ~X11SurfaceImage();
    X11SurfaceImage(const X11SurfaceImage&) = delete;
    X11SurfaceImage& operator=(const X11SurfaceImage&) = delete;

    // Converts `rects` (back-buffer coordinates, clipped to it) of the back buffer and puts
    // them, scaled, on the window with `gc`.
    void Put(Drawable window, GC gc, const gfx::Bitmap& backBuffer, const std::vector<TRect>& rects);
    bool UsesShm() const { return shm_; }

private:
    void Allocate(int width, int height);
    void Release();
    void Convert(const gfx::Bitmap& src, const TRect& r);
    void ConvertScaled(const gfx::Bitmap& src, const TRect& r);
    unsigned long PixelValue(const uint8_t* bgr) const;

    ::Display* dpy_;
    Visual* visual_;
    int depth_;
    bool tryShm_;
    int scale_;
    bool shm_ = false;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
    bool fastPath_ = false;  // 32 bits per pixel, 0xRRGGBB masks, little endian
};

}  // namespace wm::x11
