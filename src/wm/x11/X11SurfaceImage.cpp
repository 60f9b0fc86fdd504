/*
 * Keeps one XImage in the server's pixel format, sized to the back buffer times the scale, and
 * sends changed rectangles of it to a window. Put drives the rest: it calls Allocate when the
 * scaled size changes, converts each clipped rectangle from the back buffer's three-byte pixels
 * with Convert or ConvertScaled, and pushes the matching device rectangle with XShmPutImage or
 * XPutImage. Allocate tries a shared-memory image first and otherwise builds a plain one. After
 * one failed shared attach it stops trying shared memory for good. Release undoes either kind.
 */
#include "wm/x11/X11SurfaceImage.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "wm/x11/X11ErrorTrap.h"

namespace wm::x11 {

// A scale below 1 is taken as 1, so image sizes and scaled rectangles never shrink to zero or go
// negative.
X11SurfaceImage::X11SurfaceImage(::Display* dpy, Visual* visual, int depth, bool tryShm, int scale)
    : dpy_(dpy), visual_(visual), depth_(depth), tryShm_(tryShm), scale_(scale < 1 ? 1 : scale) {}

X11SurfaceImage::~X11SurfaceImage() { Release(); }

void X11SurfaceImage::Release() {
    if (!image_) return;
    if (shm_) {
        // The server detaches first, and XSync waits until it has done so; only then is the
        // segment unmapped here. Clearing data keeps XDestroyImage from freeing shared memory.
        XShmDetach(dpy_, &segment_);
        XSync(dpy_, False);
        shmdt(segment_.shmaddr);
        image_->data = nullptr;
    }
    XDestroyImage(image_);  // frees the data of a plain image
    image_ = nullptr;
    shm_ = false;
}

void X11SurfaceImage::Allocate(int width, int height) {
    // The old image goes first, so a size change never leaves two segments mapped.
    Release();
    if (tryShm_) {
        image_ = XShmCreateImage(dpy_, visual_, static_cast<unsigned>(depth_), ZPixmap, nullptr,
                                 &segment_, static_cast<unsigned>(width), static_cast<unsigned>(height));
        if (image_) {
            // The segment holds bytes_per_line * height bytes, which includes the row padding the
            // image chose.
            size_t size = static_cast<size_t>(image_->bytes_per_line) * static_cast<size_t>(height);
            segment_.shmid = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
            // shmat reports failure as (void*)-1, so the same value also stands for "no mapping"
            // when shmget failed.
            void* address = segment_.shmid >= 0 ? shmat(segment_.shmid, nullptr, 0) : reinterpret_cast<void*>(-1);
            bool attached = false;
            if (address != reinterpret_cast<void*>(-1)) {
                segment_.shmaddr = image_->data = static_cast<char*>(address);
                segment_.readOnly = False;
                X11ErrorTrap trap(dpy_);
                // The image counts as shared only if XShmAttach returns true and the error trap
                // reports no failure.
                attached = XShmAttach(dpy_, &segment_) && !trap.Failed();
            }
            // Removed now; it stays until the last detach.
            if (segment_.shmid >= 0) shmctl(segment_.shmid, IPC_RMID, nullptr);
            if (attached) {
                shm_ = true;
            } else {
                // On failure the mapping is undone and the image is destroyed without its data.
                // The plain path below then builds a new image.
                if (address != reinterpret_cast<void*>(-1)) shmdt(address);
                image_->data = nullptr;
                XDestroyImage(image_);
                image_ = nullptr;
                tryShm_ = false;  // the server cannot reach our memory: stop trying
            }
        }
    }
    if (!image_) {
        // A bytes_per_line of 0 lets Xlib work out the stride from the 32-bit pad. XDestroyImage
        // later frees the data set below.
        image_ = XCreateImage(dpy_, visual_, static_cast<unsigned>(depth_), ZPixmap, 0, nullptr,
                              static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
        if (!image_) return;
        // If calloc fails, data stays null and Put stops at its data check.
        image_->data = static_cast<char*>(
            std::calloc(static_cast<size_t>(image_->bytes_per_line) * static_cast<size_t>(height), 1));
    }
    // The fast path writes the bytes B, G, R, 0 straight into memory. That is only correct for
    // 32-bit pixels with these masks in little-endian order.
    fastPath_ = image_->bits_per_pixel == 32 && image_->red_mask == 0xFF0000 &&
                image_->green_mask == 0xFF00 && image_->blue_mask == 0xFF &&
                image_->byte_order == LSBFirst;
}

unsigned long X11SurfaceImage::PixelValue(const uint8_t* bgr) const {
    // Scales an 8-bit channel to the mask's width. For mask 0xF800 the shift is 11 and max is 31,
    // so 255 becomes 31 << 11. A zero mask returns 0 before ctzl is called.
    auto channel = [](unsigned value, unsigned long mask) {
        if (!mask) return 0ul;
        int shift = __builtin_ctzl(mask);
        unsigned long max = mask >> shift;
        return ((static_cast<unsigned long>(value) * max / 255) << shift) & mask;
    };
    return channel(bgr[2], image_->red_mask) | channel(bgr[1], image_->green_mask) | channel(bgr[0], image_->blue_mask);
}

void X11SurfaceImage::Convert(const gfx::Bitmap& src, const TRect& r) {
    for (int y = r.Top; y < r.Bottom; ++y) {
        // Back-buffer pixels are 3 bytes in B, G, R order, the same order the fast path copies
        // into bytes 0 to 2.
        const uint8_t* in = src.Row(y) + static_cast<ptrdiff_t>(r.Left) * 3;
        if (fastPath_) {
            // At scale 1 the image has the back buffer's size, so its x and y address the image
            // directly at 4 bytes a pixel.
            uint8_t* out = reinterpret_cast<uint8_t*>(image_->data) +
                           static_cast<ptrdiff_t>(y) * image_->bytes_per_line + static_cast<ptrdiff_t>(r.Left) * 4;
            for (int x = r.Left; x < r.Right; ++x, in += 3, out += 4) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
                out[3] = 0;
            }
        } else {
            for (int x = r.Left; x < r.Right; ++x, in += 3) XPutPixel(image_, x, y, PixelValue(in));
        }
    }
}

void X11SurfaceImage::ConvertScaled(const gfx::Bitmap& src, const TRect& r) {
    // The first device row of each back-buffer row is filled pixel by pixel, the others
    // are copies of it.
    const int k = scale_;
    // rowBytes covers only the rectangle's columns: a rectangle 10 pixels wide at k = 2 copies 80
    // bytes per extra row.
    const size_t rowBytes = static_cast<size_t>(r.Width()) * static_cast<size_t>(k) * 4;
    for (int y = r.Top; y < r.Bottom; ++y) {
        const uint8_t* in = src.Row(y) + static_cast<ptrdiff_t>(r.Left) * 3;
        const int top = y * k;
        if (fastPath_) {
            // Device row top = y * k and device column Left * k; each source pixel is written k
            // times across.
            uint8_t* first = reinterpret_cast<uint8_t*>(image_->data) +
                             static_cast<ptrdiff_t>(top) * image_->bytes_per_line + static_cast<ptrdiff_t>(r.Left) * k * 4;
            uint8_t* out = first;
            for (int x = r.Left; x < r.Right; ++x, in += 3)
                for (int i = 0; i < k; ++i, out += 4) {
                    out[0] = in[0];
                    out[1] = in[1];
                    out[2] = in[2];
                    out[3] = 0;
                }
            // Rows top+1 to top+k-1 are copied from the finished first row instead of being
            // converted again.
            for (int i = 1; i < k; ++i) std::memcpy(first + static_cast<ptrdiff_t>(i) * image_->bytes_per_line, first, rowBytes);
        } else {
            for (int x = r.Left; x < r.Right; ++x, in += 3) {
                const unsigned long pixel = PixelValue(in);
                for (int dy = 0; dy < k; ++dy)
                    for (int dx = 0; dx < k; ++dx) XPutPixel(image_, x * k + dx, top + dy, pixel);
            }
        }
    }
}

void X11SurfaceImage::Put(Drawable window, GC gc, const gfx::Bitmap& backBuffer,
                          const std::vector<TRect>& rects) {
    // Conversion reads three bytes a pixel, so an empty or mono back buffer draws nothing.
    if (backBuffer.IsEmpty() || backBuffer.IsMono()) return;
    const int width = backBuffer.Width() * scale_;
    const int height = backBuffer.Height() * scale_;
    // A new image is made only when the scaled size changes: 200 x 100 at scale 2 needs 400 x 200.
    if (!image_ || image_->width != width || image_->height != height) Allocate(width, height);
    if (!image_ || !image_->data) return;
    for (TRect r : rects) {
        // Clipping to the back buffer first keeps the scaled device rectangle inside the image.
        r = r.Intersect(backBuffer.Bounds());
        if (r.IsEmpty()) continue;
        if (scale_ == 1) Convert(backBuffer, r);
        else ConvertScaled(backBuffer, r);
        // Worked: r = (5, 3, 15, 8) at scale 2 sends device (10, 6, 30, 16), 20 x 10 pixels, to
        // the same place in the window.
        const TRect d{r.Left * scale_, r.Top * scale_, r.Right * scale_, r.Bottom * scale_};
        auto w = static_cast<unsigned>(d.Width());
        auto h = static_cast<unsigned>(d.Height());
        // send_event is False, so no completion event is requested; the XSync after the loop
        // serves for waiting.
        if (shm_)
            XShmPutImage(dpy_, window, gc, image_, d.Left, d.Top, d.Left, d.Top, w, h, False);
        else
            XPutImage(dpy_, window, gc, image_, d.Left, d.Top, d.Left, d.Top, w, h);
    }
    // The server must have read the shared pixels before they are written again.
    if (shm_) XSync(dpy_, False);
}

}  // namespace wm::x11
