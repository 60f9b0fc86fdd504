/*
 * Implements TWinControl's window life cycle and message handling. A process-wide map from window
 * handle to control serves FindControl; a handle enters it when the window is created, or earlier
 * when CreateWindow sends messages first, and leaves on destruction or WM_NCDESTROY. MainWndProc
 * wraps every message: it counts nesting so CM_RELEASE frees the control only once no handler is
 * running, turns exceptions into HandleException, and releases device contexts after the outermost
 * message. WndProc sends client mouse messages to windowless children, keys through DoKeyDown,
 * DoKeyUp and DoKeyPress, and WM_PAINT to PaintHandler, which draws the window and then its
 * windowless children.
 */
#include "vcl/TWinControl.h"

#include <unordered_map>

#include "base/Check.h"
#include "vcl/Errors.h"
#include "vcl/TApplication.h"
#include "vcl/TCanvas.h"
#include "vcl/TCustomControl.h"
#include "vcl/VclMessages.h"
#include "wm/DefWindowProc.h"
#include "wm/DefaultFrame.h"
#include "wm/Input.h"
#include "wm/MessageLoop.h"
#include "wm/Paint.h"
#include "wm/Windows.h"

namespace vcl {

namespace {
std::unordered_map<HWND, TWinControl*>& Registry() {
    static std::unordered_map<HWND, TWinControl*> registry;
    return registry;
}
}  // namespace

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
    // Set first, so the flag is already on while owned components and children are freed.
    SetComponentStateFlag(csDestroying, true);
    // Owned components first, while this object is still whole; then children that
    // belong to someone else but live inside this control; then the window.
    DestroyComponents();
    // Children are taken from the back and detached before Free, so the loop ends once the list is
    // empty.
    while (!controls_.empty()) {
        TControl* child = controls_.back();
        RemoveControl(child);
        Free(child);
    }
    // Leave the parent while this is still a windowed control (its tab list).
    if (Parent()) Parent()->RemoveControl(this);
    if (handle_) {
        HWND h = handle_;
        // Registry entry and handle_ go before the window, so messages sent while it is destroyed
        // find no control.
        Registry().erase(h);
        handle_ = 0;
        wm::SetWindowProc(h, wm::DefWindowProc);  // no calls into a half-destroyed object
        wm::DestroyWindow(h);
    }
}

TWinControl* TWinControl::FindControl(HWND hwnd) {
    auto it = Registry().find(hwnd);
    if (it == Registry().end()) return nullptr;
    // A window is registered under the control that holds it, and only while it does.
    VELMORA_CHECK(it->second->handle_ == hwnd, "the window registry names a control that no longer holds the window");
    return it->second;
}

HWND TWinControl::Handle() {
    // The first call creates the window, and through UpdateShowing those of visible children;
    // later calls return the stored handle.
    if (!handle_) CreateHandle();
    return handle_;
}

void TWinControl::CreateParams(wm::CreateParams& p) {
    p.className = "TWinControl";
    p.text = Text();
    p.style = wm::WS_CHILD | wm::WS_CLIPCHILDREN | wm::WS_CLIPSIBLINGS | wm::CS_DBLCLKS;
    // Visibility, enabled state and tab stop are read at each call, so RecreateWnd applies their
    // current values.
    if (Visible()) p.style |= wm::WS_VISIBLE;
    if (!Enabled()) p.style |= wm::WS_DISABLED;
    if (tabStop_) p.style |= wm::WS_TABSTOP;
    p.bounds = BoundsRect();
    p.background = Color();
}

void TWinControl::CreateHandle() {
    if (handle_) return;
    wm::CreateParams p;
    CreateParams(p);
    if (p.style & wm::WS_CHILD) {
        if (!Parent())
            throw EInvalidOperation("Element '" + Name() + "' hat kein übergeordnetes Fenster");
        // If this asks for the parent's window first, the parent's UpdateShowing may create this
        // visible child's window on the way.
        p.parent = Parent()->Handle();
        if (handle_) return;  // the parent's creation made this window already
    }
    p.proc = [this](HWND h, UINT msg, WPARAM wp, LPARAM lp) { return MainWndProc(h, msg, wp, lp); };
    HWND h = wm::CreateWindow(p);
    // On failure neither handle_ nor the registry has changed.
    if (!h) throw EInvalidOperation("Fenster für '" + Name() + "' kann nicht erstellt werden");
    handle_ = h;
    // MainWndProc may already have registered h under this control during CreateWindow, which the
    // check allows.
    VELMORA_CHECK(!Registry().contains(h) || Registry()[h] == this, "a new window registered under two controls");
    Registry()[h] = this;
    if (Cursor() != crDefault) wm::SetWindowCursor(h, CursorShapeOf(Cursor()));
    // Order: the CreateWnd hook, then the windows of visible children, then bounds read back from
    // the window, which may have adjusted them, then realignment of the children.
    CreateWnd();
    UpdateShowing();
    SyncBoundsFromWindow();
    Realign();
}

void TWinControl::UpdateShowing() {
    if (!handle_) return;
    // Only windowed children need windows; hidden ones get theirs later through VisibleChanged.
    for (TWinControl* child : tabList_)
        if (child->Visible() && !child->handle_) child->CreateHandle();
}

void TWinControl::DestroyHandle() {
    if (!handle_) return;
    // DestroyWnd runs while the window still exists.
    DestroyWnd();
    HWND h = handle_;
    wm::DestroyWindow(h);  // WM_NCDESTROY clears handle_ (and the children's)
    Registry().erase(h);
    handle_ = 0;
}

void TWinControl::RecreateWnd() {
    if (!handle_) return;
    DestroyHandle();
    // CreateParams is asked again, so changed styles take effect, and UpdateShowing rebuilds the
    // visible children's windows.
    CreateHandle();
    // Top-level windows are created hidden; show the new one as the old one was.
    if (IsTopLevel() && Visible()) wm::ShowWindow(handle_, wm::SW_SHOWNA);
}

LRESULT TWinControl::MainWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!handle_) {  // messages sent while CreateWindow runs
        handle_ = hwnd;
        // Lets FindControl answer for messages CreateWindow sends before it returns.
        Registry()[hwnd] = this;
    }
    if (msg == CM_RELEASE) {
        // A handler of this control may still be running below us, for example a menu
        // window whose item opened a modal dialog: freeing it now would pull the object
        // out from under that handler.
        if (handling_ > 0) {
            // The free then happens at the end of the outermost MainWndProc, once handling_ is
            // back at 0.
            releasePending_ = true;
            return 0;
        }
        Free(this);  // nothing of this object may be touched afterwards
        return 0;
    }
    TMessage m{msg, wParam, lParam, 0};
    // depth is shared by all controls, unlike handling_: device contexts are released only when
    // the outermost message of any window ends, not after a nested message sent from another
    // control's handler.
    static int depth = 0;
    ++depth;
    ++handling_;
    try {
        WindowProc(m);
    } catch (const std::exception& e) {
        // No error may pass through the window system's frames: the application shows it.
        HandleException(this, e);
    }
    --handling_;
    // Drawing a handler did outside the paint cycle is shown once the message is done.
    if (--depth == 0) TCustomControl::ReleaseDeviceContexts();
    // Only for the window this control still holds; capture and hover belong to that window and
    // are reset with it.
    if (msg == wm::WM_NCDESTROY && handle_ == hwnd) {
        Registry().erase(hwnd);
        handle_ = 0;
        captureControl_ = nullptr;
        hoverControl_ = nullptr;
    }
    // The result is copied first because nothing of the object may be read after Free.
    if (releasePending_ && handling_ == 0) {
        const LRESULT result = m.Result;
        Free(this);
        return result;
    }
    return m.Result;
}

void TWinControl::DefaultHandler(TMessage& m) {
    // Without a window the result stays as the caller set it, 0 from MainWndProc.
    if (handle_) m.Result = wm::DefWindowProc(handle_, m.Msg, m.WParam, m.LParam);
}

TRect TWinControl::ClientRectWithoutHandle() const {
    wm::CreateParams p;
    const_cast<TWinControl*>(this)->CreateParams(p);
    TRect window{0, 0, Width(), Height()};
    TRect client = wm::DefaultFrame::HasFrame(p.style) ? wm::DefaultFrame::ClientRect(p.style, window) : window;
    // A frame larger than the control would give a negative size; it becomes 0.
    return {0, 0, std::max(0, client.Width()), std::max(0, client.Height())};
}

TRect TWinControl::ClientRect() const {
    if (handle_) return wm::GetClientRect(handle_);
    return ClientRectWithoutHandle();
}

TPoint TWinControl::ClientOrigin() const {
    // Without a window the origin is built from the parent's client origin, this control's
    // position and its frame inset: parent origin (100,50), control at (10,20) and inset (2,2)
    // give (112,72).
    if (handle_) return wm::ClientToScreen(handle_, {0, 0});
    wm::CreateParams p;
    const_cast<TWinControl*>(this)->CreateParams(p);
    TPoint inset{0, 0};
    if (wm::DefaultFrame::HasFrame(p.style))
        inset = wm::DefaultFrame::ClientRect(p.style, {0, 0, Width(), Height()}).TopLeft();
    TPoint origin = Parent() ? Parent()->ClientOrigin() + TPoint{Left(), Top()} : TPoint{Left(), Top()};
    return origin + inset;
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    // Negative sizes become 0 before the comparison, so a width of -5 on a zero-width control at
    // the same place changes nothing.
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    if (left == Left() && top == Top() && width == Width() && height == Height()) return;
    bool sized = width != Width() || height != Height();
    StoreBounds(TRect::FromSize(left, top, width, height));
    // Bounds are stored before the move, so a WM_WINDOWPOSCHANGED it causes finds nothing new in
    // the window bounds.
    if (handle_) wm::MoveWindow(handle_, BoundsRect());
    BoundsChanged(sized);
}

void TWinControl::BoundsChanged(bool sizeChanged) {
    // A pure move requests parent alignment only for aligned controls; a size change always
    // requests it and also realigns children and fires Resize.
    if (Align() != alNone || sizeChanged) RequestAlign();
    if (sizeChanged) {
        Realign();
        Resize();
    }
}

void TWinControl::SyncBoundsFromWindow() {
    if (!handle_) return;
    TRect r = wm::GetWindowBounds(handle_);
    bool sized = false;
    if (r != BoundsRect()) {
        sized = r.Width() != Width() || r.Height() != Height();
        StoreBounds(r);
        BoundsChanged(sized);
    }
    // The frame may have changed alone (a frame component's WM_NCCALCSIZE): the client
    // area then has a new size although the window kept its own, and whoever lays out
    // by the client size must hear of it.
    TRect client = wm::GetClientRect(handle_);
    if (client != lastClientRect_) {
        bool clientSized = client.Width() != lastClientRect_.Width() || client.Height() != lastClientRect_.Height();
        lastClientRect_ = client;
        Realign();
        // Resize is skipped when BoundsChanged above already fired it for the same change.
        if (clientSized && !sized) Resize();
    }
}

void TWinControl::SetCursor(TCursor cursor) {
    TControl::SetCursor(cursor);
    if (handle_) wm::SetWindowCursor(handle_, CursorShapeOf(cursor));
}

void TWinControl::TextChanged() {
    if (handle_) wm::SetWindowText(handle_, Text());
    Invalidate();
}

void TWinControl::FontChanged() {
    Invalidate();
    // A copy is iterated so a handler that adds or removes children does not break the loop;
    // ColorChanged and the painting loops do the same.
    for (TControl* c : std::vector<TControl*>(controls_)) c->ParentFontChanged();
}

void TWinControl::ColorChanged() {
    if (handle_) wm::SetWindowBackground(handle_, Color());
    Invalidate();
    for (TControl* c : std::vector<TControl*>(controls_)) c->ParentColorChanged();
}

void TWinControl::EnabledChanged() {
    if (handle_) wm::EnableWindow(handle_, Enabled());
    // The controls inside draw themselves disabled while any container above them is, so
    // they change their look with this one.
    InvalidateWithChildren();
}

void TWinControl::InvalidateWithChildren() {
    Invalidate();
    for (TWinControl* child : tabList_) child->InvalidateWithChildren();
}

void TWinControl::VisibleChanged() {
    RequestAlign();
    if (Visible()) {
        // A child window is made only once its parent has one, otherwise the parent's
        // UpdateShowing makes it; children are shown with SW_SHOWNA, without activation.
        bool parentHasWindow = IsTopLevel() || (Parent() && Parent()->HandleAllocated());
        if (!handle_ && parentHasWindow) CreateHandle();
        if (handle_) wm::ShowWindow(handle_, IsTopLevel() ? wm::SW_SHOWNORMAL : wm::SW_SHOWNA);
    } else if (handle_) {
        wm::ShowWindow(handle_, wm::SW_HIDE);
    }
}

void TWinControl::Loaded() {
    TControl::Loaded();
    Realign();
}

void TWinControl::Invalidate() {
    // Opaque controls skip erasing the background, as they cover it themselves.
    if (handle_) wm::InvalidateRect(handle_, nullptr, !ControlStyle().Contains(csOpaque));
}

void TWinControl::Update() {
    if (handle_) wm::UpdateWindow(handle_);
}

// --- messages ------------------------------------------------------------------------

static bool IsClientMouseMessage(UINT msg) {
    // Relies on the client mouse messages forming one range from WM_MOUSEMOVE to WM_MBUTTONDBLCLK.
    return msg >= wm::WM_MOUSEMOVE && msg <= wm::WM_MBUTTONDBLCLK;
}

void TWinControl::WndProc(TMessage& m) {
    using namespace wm;
    // A message taken by a capture or windowless child ends here.
    if (IsClientMouseMessage(m.Msg) && RouteMouseToChild(m)) return;
    switch (m.Msg) {
        case WM_PAINT: PaintHandler(m); return;
        case WM_SETFOCUS: DoEnter(); break;
        case WM_KILLFOCUS: DoExit(); break;
        case WM_MOUSELEAVE: SetHoverControl(nullptr, 0); break;
        case WM_WINDOWPOSCHANGED: SyncBoundsFromWindow(); break;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: {
            auto key = static_cast<uint16_t>(m.WParam);
            // A true result ends handling; otherwise the key, 0 if a handler swallowed it, is
            // written back for the default handling.
            if (DoKeyDown(key, CurrentShiftState())) return;
            m.WParam = key;
            break;
        }
        case WM_KEYUP:
        case WM_SYSKEYUP: {
            auto key = static_cast<uint16_t>(m.WParam);
            if (DoKeyUp(key, CurrentShiftState())) return;
            m.WParam = key;
            break;
        }
        case WM_CHAR: {
            auto ch = static_cast<char32_t>(m.WParam);
            if (DoKeyPress(ch)) return;
            m.WParam = ch;
            break;
        }
        case WM_SETCURSOR:
            // A windowless child's own pointer shape.
            if (static_cast<int16_t>(LowWord(static_cast<uintptr_t>(m.LParam))) == HTCLIENT) {
                TControl* child = ControlAtPos(ScreenToClient(GetCursorPos()));
                if (child && child->Cursor() != crDefault) {
                    wm::SetCursor(CursorShapeOf(child->Cursor()));
                    // Returning with Result 1 keeps the default handling from resetting the shape.
                    m.Result = 1;
                    return;
                }
            }
            break;
        case WM_CAPTURECHANGED:
            // Capture moving to another window drops the child's capture; a change to this same
            // window keeps it.
            if (captureControl_ && static_cast<HWND>(m.LParam) != handle_) captureControl_ = nullptr;
            break;
        default: break;
    }
    TControl::WndProc(m);
}

bool TWinControl::RouteMouseToChild(TMessage& m) {
    TPoint p = wm::PointFromParam(m.LParam);
    // A capture child gets every mouse message, even outside its bounds; otherwise only a
    // windowless child under the point is chosen, since windowed children get their own messages.
    TControl* target = captureControl_;
    if (!target) {
        target = ControlAtPos(p);
        if (target && dynamic_cast<TWinControl*>(target)) target = nullptr;
    }
    // Hover needs real containment, so a capture child dragged outside its bounds gets
    // WM_MOUSELEAVE.
    if (m.Msg == wm::WM_MOUSEMOVE) SetHoverControl(target && target->BoundsRect().Contains(p) ? target : nullptr, m.LParam);
    if (!target) return false;
    // Coordinates become child-relative: (30,40) over a child at (10,15) becomes (20,25).
    TMessage child{m.Msg, m.WParam, wm::MakePointParam(p.X - target->Left(), p.Y - target->Top()), 0};
    target->WindowProc(child);
    m.Result = child.Result;
    return true;
}

void TWinControl::SetHoverControl(TControl* control, LPARAM lParam) {
    // The same control again sends nothing, so each change gives one leave and one enter.
    if (control == hoverControl_) return;
    if (hoverControl_) hoverControl_->Perform(wm::WM_MOUSELEAVE);
    hoverControl_ = control;
    if (control) {
        TPoint p = wm::PointFromParam(lParam);
        control->Perform(wm::WM_MOUSEENTER, 0, wm::MakePointParam(p.X - control->Left(), p.Y - control->Top()));
    }
}

void TWinControl::SetCaptureControl(TControl* control) {
    captureControl_ = control;
    if (!handle_) return;
    // Without a window only captureControl_ changes; capture is released only if this window holds
    // it.
    if (control) wm::SetCapture(handle_);
    else if (wm::GetCapture() == handle_) wm::ReleaseCapture();
}

void TWinControl::SetMouseCapture(bool capture) {
    if (!handle_) return;
    if (capture) wm::SetCapture(handle_);
    else if (wm::GetCapture() == handle_) wm::ReleaseCapture();
}

// --- painting -------------------------------------------------------------------------

void TWinControl::PaintHandler(TMessage& m) {
    wm::PAINTSTRUCT ps;
    wm::HDC dc = wm::BeginPaint(handle_, ps);
    // Without a surface nothing is drawn, but EndPaint still pairs with BeginPaint.
    if (gfx::Canvas* surface = wm::GetCanvas(dc)) {
        PaintWindow(*surface);
        PaintControls(*surface);
    }
    wm::EndPaint(handle_, ps);
    m.Result = 0;
}

void TWinControl::PaintControls(gfx::Canvas& surface) {
    for (TControl* c : std::vector<TControl*>(controls_)) {
        // Windowed children paint in their own windows; hidden and zero-size ones are skipped, and
        // the surface travels in the WM_PAINT's LParam.
        if (dynamic_cast<TWinControl*>(c) || !c->Visible()) continue;
        if (c->Width() <= 0 || c->Height() <= 0) continue;
        c->Perform(wm::WM_PAINT, 0, reinterpret_cast<LPARAM>(&surface));
    }
}

void TWinControl::PaintTo(TCanvas* canvas, int x, int y) {
    if (!canvas) return;
    if (gfx::Canvas* surface = canvas->Native()) PaintTo(*surface, x, y);
}

void TWinControl::PaintTo(gfx::Canvas& surface, int x, int y) {
    surface.Save();
    // Offset and clip stay inside Save and Restore, so the caller's canvas is unchanged
    // afterwards; with clNone the background is left as it was.
    surface.SetOrigin(surface.Origin() + TPoint{x, y});
    surface.IntersectClipRect({0, 0, Width(), Height()});
    TRect client = ClientRect();
    if (Color() != clNone) {
        surface.Brush().color = Color();
        surface.Brush().style = gfx::BrushStyle::Solid;
        surface.FillRect(client);
    }
    PaintWindow(surface);
    PaintControls(surface);
    // Windowed children are drawn last, recursively at their own positions, so they lie above
    // windowless siblings; this also works without windows, as ClientRect then uses
    // ClientRectWithoutHandle.
    for (TControl* c : std::vector<TControl*>(controls_))
        if (auto* w = dynamic_cast<TWinControl*>(c); w && w->Visible())
            w->PaintTo(surface, w->Left(), w->Top());
    surface.Restore();
}

}  // namespace vcl
