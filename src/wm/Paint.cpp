/*
 * Keeps each window's invalid state (`updateRegion`, `eraseNeeded`, `frameNeeded`) and turns it
 * into drawing. PaintWindow sends WM_NCPAINT and WM_PAINT. BeginPaint moves the update region into
 * a device context on the root window's back buffer. Dropping a context adds its visible area to
 * the root's `unpresented` region, which FlushPresent hands to the display. Contexts live in
 * `ws.dcs` under increasing HDC numbers. PaintParentBackground redirects a parent's erase and
 * paint into a caller's bitmap through `paintRedirects`, and BeginPaint, EndPaint and ReleaseDC
 * leave such contexts to it.
 */
#include "wm/Paint.h"

#include <algorithm>
#include <vector>

#include "base/Check.h"
#include "wm/DeviceContext.h"
#include "wm/MessageLoop.h"
#include "wm/VisibleRegion.h"
#include "wm/WindowInternals.h"

namespace wm {

using gfx::Region;
using gfx::RegionOp;

namespace {

WindowSystem* WS() { return WindowSystem::Current(); }

Window* Live(HWND hwnd) {
    WindowSystem* ws = WS();
    return ws ? ws->FindLive(hwnd) : nullptr;
}

// A client rect of (10,20)-(110,70) gives (0,0)-(100,50).
TRect ClientLocal(const Window& w) { return {0, 0, w.clientRect.Width(), w.clientRect.Height()}; }

HDC AddDc(WindowSystem& ws, std::unique_ptr<DeviceContext> dc) {
    HDC h = ws.nextDc++;
    ws.dcs.emplace(h, std::move(dc));
    return h;
}

DeviceContext* FindDc(HDC hdc) {
    WindowSystem* ws = WS();
    if (!ws) return nullptr;
    auto it = ws->dcs.find(hdc);
    return it == ws->dcs.end() ? nullptr : it->second.get();
}

// A context on the window's back buffer; `clientOrigin` chooses client or window origin.
HDC MakeWindowDc(WindowSystem& ws, Window& w, bool client, const Region* limit) {
    // Every window of a tree draws into its root's back buffer; with no buffer the caller gets 0.
    Window* root = ws.RootOf(w);
    if (!root->backBuffer) return 0;
    Region visible = PaintableRegion(ws, w, client);
    // The limit is in client or window coordinates. A limit of (0,0)-(10,10) with origin (7,7)
    // becomes (7,7)-(17,17) in buffer coordinates before it is intersected.
    TPoint origin = ws.OriginInRoot(w) + (client ? w.clientRect.TopLeft() : TPoint{});
    if (limit) {
        Region device = *limit;
        device.Offset(origin.X, origin.Y);
        visible = Region::Combine(visible, device, RegionOp::And);
    }
    return AddDc(ws, std::make_unique<DeviceContext>(w.handle, root->backBuffer, origin,
                                                     std::move(visible)));
}

// Releases a context; what it could draw on a back buffer waits to be shown.
void DropDc(WindowSystem& ws, HDC hdc) {
    // An unknown handle is ignored.
    auto it = ws.dcs.find(hdc);
    if (it == ws.dcs.end()) return;
    DeviceContext& dc = *it->second;
    // The region is recorded only for a back-buffer context whose window is still live.
    if (dc.DrawsToBackBuffer())
        if (Window* w = ws.FindLive(dc.Window()))
            if (Window* root = ws.RootOf(*w))
                root->unpresented = Region::Combine(root->unpresented, dc.Visible(), RegionOp::Or);
    ws.dcs.erase(it);
}

HDC RedirectFor(const WindowSystem& ws, HWND hwnd) {
    // Searches from the newest entry, so nested redirects of the same window use the innermost
    // one.
    for (auto it = ws.paintRedirects.rbegin(); it != ws.paintRedirects.rend(); ++it)
        if (it->first == hwnd) return it->second;
    return 0;
}

}  // namespace

namespace detail {

bool NeedsPaint(const Window& w) { return w.frameNeeded || !w.updateRegion.IsEmpty(); }

bool PaintPendingIn(WindowSystem& ws, HWND top) {
    for (HWND h : ws.TreeOf(top)) {
        Window* w = ws.FindLive(h);
        if (w && ws.IsShown(*w) && NeedsPaint(*w)) return true;
    }
    return false;
}

void FlushPresent(WindowSystem& ws) {
    for (HWND h : ws.topLevels) {
        Window* w = ws.Find(h);
        if (!w || w->unpresented.IsEmpty() || !w->surface || !w->backBuffer) continue;
        // A window's first frame goes out whole: what its frame or a control draws while
        // the window's first paint is still to come waits for that paint (showing it at
        // once only flashed a frame without content, at the cost of a transfer each).
        if (!w->everPresented && PaintPendingIn(ws, h)) continue;
        // The area is clipped to the buffer's bounds, and `unpresented` is cleared even when
        // nothing is left to show.
        Region area = Region::Combine(w->unpresented, Region::FromRect(w->backBuffer->Bounds()),
                                      RegionOp::And);
        w->unpresented = {};
        if (!area.IsEmpty()) {
            ws.GetDisplay().Present(w->surface, *w->backBuffer, area);
            w->everPresented = true;
        }
    }
}

// Takes the first visible top-level in `topLevels` order, then the first window in its tree that
// needs paint and is shown. A window that is not shown keeps its invalid state until it is.
HWND FindWindowToPaint(WindowSystem& ws) {
    for (HWND top : ws.topLevels) {
        Window* t = ws.FindLive(top);
        if (!t || !t->HasFlag(WS_VISIBLE)) continue;
        for (HWND h : ws.TreeOf(top)) {
            Window* w = ws.FindLive(h);
            if (!w || !NeedsPaint(*w)) continue;
            if (ws.IsShown(*w)) return h;
        }
    }
    return 0;
}

void PaintWindow(WindowSystem& ws, HWND hwnd) {
    Window* w = ws.FindLive(hwnd);
    if (!w) return;
    // The flag is cleared before sending, so a WM_NCPAINT handler that sets it again asks for a
    // later round rather than repeating here. The window is looked up again because the handler
    // may destroy it.
    if (w->frameNeeded) {
        w->frameNeeded = false;
        SendMessage(hwnd, WM_NCPAINT, 1, 0);
        if (!(w = ws.FindLive(hwnd))) return;
    }
    if (w->updateRegion.IsEmpty()) return;
    // Comparing this count after WM_PAINT tells whether the procedure called BeginPaint.
    int began = w->beginPaintCount;
    // A window asked to paint while its paint runs would draw into a half-drawn picture.
    static std::vector<HWND> painting;
    VELMORA_CHECK(std::find(painting.begin(), painting.end(), hwnd) == painting.end(),
                  "a window's paint entered again while it runs");
    painting.push_back(hwnd);
    SendMessage(hwnd, WM_PAINT);
    painting.pop_back();
    // A procedure that never called BeginPaint would otherwise be asked forever.
    if ((w = ws.FindLive(hwnd)) && w->beginPaintCount == began) {
        w->updateRegion = {};
        w->eraseNeeded = false;
    }
}

}  // namespace detail

bool InvalidateRgn(HWND hwnd, const Region* clientRegion, bool erase) {
    Window* w = Live(hwnd);
    if (!w) return false;
    // The region is clipped to the client area, and a null region means all of it. An empty result
    // returns true without changing any flag.
    Region area = Region::FromRect(ClientLocal(*w));
    if (clientRegion) area = Region::Combine(area, *clientRegion, RegionOp::And);
    if (area.IsEmpty()) return true;
    w->updateRegion = Region::Combine(w->updateRegion, area, RegionOp::Or);
    // The erase request stays until BeginPaint or a validation clears it.
    w->eraseNeeded = w->eraseNeeded || erase;
    return true;
}

bool InvalidateRect(HWND hwnd, const TRect* rect, bool erase) {
    if (!rect) return InvalidateRgn(hwnd, nullptr, erase);
    Region area = Region::FromRect(*rect);
    return InvalidateRgn(hwnd, &area, erase);
}

bool ValidateRect(HWND hwnd, const TRect* rect) {
    Window* w = Live(hwnd);
    if (!w) return false;
    if (!rect) {
        w->updateRegion = {};
        w->eraseNeeded = false;
    } else {
        // The rect is in client coordinates; the erase flag is dropped only when nothing is left
        // to paint.
        w->updateRegion = Region::Combine(w->updateRegion, Region::FromRect(*rect), RegionOp::Diff);
        if (w->updateRegion.IsEmpty()) w->eraseNeeded = false;
    }
    return true;
}

bool InvalidateFrame(HWND hwnd) {
    Window* w = Live(hwnd);
    if (!w) return false;
    // Only the frame is marked; the client update region is untouched.
    w->frameNeeded = true;
    return true;
}

Region GetUpdateRegion(HWND hwnd) {
    Window* w = Live(hwnd);
    return w ? w->updateRegion : Region();
}

bool UpdateWindow(HWND hwnd) {
    WindowSystem* ws = WS();
    Window* w = Live(hwnd);
    if (!w) return false;
    // Paints the window and its descendants at once, rather than through WM_PAINT from the queue,
    // then presents.
    for (HWND h : ws->TreeOf(hwnd)) {
        Window* c = ws->FindLive(h);
        if (c && ws->IsShown(*c) && detail::NeedsPaint(*c))
            detail::PaintWindow(*ws, h);
    }
    detail::FlushPresent(*ws);
    return true;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT& ps) {
    WindowSystem* ws = WS();
    ps = PAINTSTRUCT{};
    if (!ws) return 0;
    // A redirected paint takes no update region; `rcPaint` is the whole client area, and no erase
    // is sent here because PaintParentBackground sends WM_ERASEBKGND itself.
    if (HDC redirect = RedirectFor(*ws, hwnd)) {
        Window* w = ws->FindLive(hwnd);
        ps.hdc = redirect;
        ps.rcPaint = w ? ClientLocal(*w) : TRect{};
        return redirect;
    }
    Window* w = ws->FindLive(hwnd);
    if (!w) return 0;
    ++w->beginPaintCount;
    Region update = w->updateRegion;
    bool erase = w->eraseNeeded;
    // The state is cleared before WM_ERASEBKGND, so invalidations during the erase or the paint
    // collect for a later pass.
    w->updateRegion = {};
    w->eraseNeeded = false;
    // The update region limits the context, so drawing outside it is clipped.
    HDC hdc = MakeWindowDc(*ws, *w, true, &update);
    if (!hdc) return 0;
    ps.hdc = hdc;
    ps.rcPaint = update.Bounds();
    // `fErase` is true when the erase handler returned 0, meaning the background still needs
    // erasing.
    if (erase) ps.fErase = SendMessage(hwnd, WM_ERASEBKGND, hdc) == 0;
    return hdc;
}

bool EndPaint(HWND hwnd, const PAINTSTRUCT& ps) {
    WindowSystem* ws = WS();
    if (!ws || !FindDc(ps.hdc)) return false;
    if (RedirectFor(*ws, hwnd) == ps.hdc) return true;  // owned by PaintParentBackground
    DropDc(*ws, ps.hdc);
    return true;
}

HDC GetDC(HWND hwnd) {
    WindowSystem* ws = WS();
    Window* w = Live(hwnd);
    // Not limited to the update region. The context must go back through ReleaseDC before the
    // message ends, or the check in DispatchMessage fails.
    return w ? MakeWindowDc(*ws, *w, true, nullptr) : 0;
}

HDC GetWindowDC(HWND hwnd) {
    WindowSystem* ws = WS();
    Window* w = Live(hwnd);
    return w ? MakeWindowDc(*ws, *w, false, nullptr) : 0;
}

bool ReleaseDC(HWND hwnd, HDC hdc) {
    WindowSystem* ws = WS();
    if (!ws || !FindDc(hdc)) return false;
    for (const auto& r : ws->paintRedirects)
        if (r.second == hdc) return false;  // released by its owner
    DropDc(*ws, hdc);
    // Unlike EndPaint, which leaves presenting to the loop, ReleaseDC presents at once.
    detail::FlushPresent(*ws);
    return true;
}

gfx::Canvas* GetCanvas(HDC hdc) {
    DeviceContext* dc = FindDc(hdc);
    return dc ? &dc->Canvas() : nullptr;
}

HWND WindowFromDC(HDC hdc) {
    DeviceContext* dc = FindDc(hdc);
    return dc ? dc->Window() : 0;
}

bool SelectClipRegion(HDC hdc, const Region* logical) {
    DeviceContext* dc = FindDc(hdc);
    if (!dc) return false;
    dc->SelectClip(logical);
    return true;
}

bool IntersectClipRect(HDC hdc, const TRect& logical) {
    DeviceContext* dc = FindDc(hdc);
    if (!dc) return false;
    dc->Canvas().IntersectClipRect(logical);
    return true;
}

bool PaintParentBackground(HWND child, gfx::Bitmap& target, TPoint targetOrigin) {
    WindowSystem* ws = WS();
    Window* c = Live(child);
    if (!c || !c->IsChild()) return false;
    HWND parent = c->parent;
    if (!ws->FindLive(parent)) return false;
    // Target pixel (0, 0) is the child's client point targetOrigin, i.e. this point of the
    // parent's client area:
    TPoint inParent = c->bounds.TopLeft() + c->clientRect.TopLeft() + targetOrigin;
    HDC hdc = AddDc(*ws, std::make_unique<DeviceContext>(
                             parent, target, TPoint{-inParent.X, -inParent.Y},
                             Region::FromRect(target.Bounds())));
    ws->paintRedirects.emplace_back(parent, hdc);
    SendMessage(parent, WM_ERASEBKGND, hdc);
    SendMessage(parent, WM_PAINT, hdc);
    // Removed by value, so a redirect pushed in the meantime stays. The context is erased directly
    // rather than through DropDc, so it marks nothing unpresented.
    auto it = std::find(ws->paintRedirects.begin(), ws->paintRedirects.end(),
                        std::pair<HWND, HDC>(parent, hdc));
    if (it != ws->paintRedirects.end()) ws->paintRedirects.erase(it);
    ws->dcs.erase(hdc);
    return true;
}

gfx::Bitmap CaptureWindow(HWND hwnd) {
    WindowSystem* ws = WS();
    Window* w = Live(hwnd);
    if (!w) return {};
    Window* root = ws->RootOf(*w);
    if (!root->backBuffer) return {};
    // Copies the whole window, frame included, from its place in the root's buffer as last drawn;
    // nothing is repainted.
    gfx::Bitmap out(w->bounds.Width(), w->bounds.Height());
    TPoint o = ws->OriginInRoot(*w);
    gfx::StretchCopy(out, out.Bounds(), *root->backBuffer,
                     TRect::FromSize(o.X, o.Y, out.Width(), out.Height()));
    return out;
}

}  // namespace wm
