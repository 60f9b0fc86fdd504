#include "skin/controls/TPopupListBox.h"

#include "skin/menus/MenuPointerGrab.h"
#include "wm/Input.h"
#include "wm/MessageLoop.h"
#include "wm/Messages.h"
#include "wm/Styles.h"
#include "wm/Timers.h"
#include "wm/Windows.h"

namespace skin {

namespace {
// While open, the list takes the pointer back after its scroll bar let it go, and asks the
// display for its grab again while the display refused it (before the list was viewable).
constexpr uintptr_t kHoldTimer = 1;
constexpr uint32_t kHoldInterval = 50;

bool IsPress(unsigned msg) {
    return msg == wm::WM_LBUTTONDOWN || msg == wm::WM_RBUTTONDOWN || msg == wm::WM_MBUTTONDOWN ||
           msg == wm::WM_LBUTTONDBLCLK || msg == wm::WM_RBUTTONDBLCLK || msg == wm::WM_MBUTTONDBLCLK;
}

bool IsRelease(unsigned msg) {
    return msg == wm::WM_LBUTTONUP || msg == wm::WM_RBUTTONUP || msg == wm::WM_MBUTTONUP;
}

bool IsPointerMessage(unsigned msg) {
    return IsPress(msg) || msg == wm::WM_MOUSEMOVE || msg == wm::WM_LBUTTONUP || msg == wm::WM_RBUTTONUP ||
           msg == wm::WM_MBUTTONUP;
}
}  // namespace

TPopupListBox::TPopupListBox(TComponent* owner) : TSkinListBox(owner) {
    SetVisible(false);
    SetTabStop(false);
}

TPopupListBox::~TPopupListBox() {
    LetPointerGo();
    if (releaseHook_) wm::RemoveMessageHook(releaseHook_);
}

void TPopupListBox::CreateParams(wm::CreateParams& p) {
    TSkinListBox::CreateParams(p);
    p.className = "TPopupListBox";
    p.style &= ~(wm::WS_CHILD | wm::WS_VISIBLE | wm::WS_TABSTOP);
    p.style |= wm::WS_POPUP | wm::WS_EX_TOPMOST | wm::WS_EX_NOACTIVATE;
    p.parent = 0;
    if (auto* owner = dynamic_cast<TWinControl*>(Owner()); owner && owner->HandleAllocated())
        p.owner = owner->Handle();
}

void TPopupListBox::ShowAt(const TRect& screen) {
    SetBounds(screen.Left, screen.Top, screen.Width(), screen.Height());
    UpdateScrollBar();
    wm::HWND h = Handle();
    wm::SetWindowPos(h, wm::HWND_TOPMOST, Left(), Top(), Width(), Height(),
                     wm::SWP_SHOWWINDOW | wm::SWP_NOACTIVATE);
    StoreVisible(true);
    Invalidate();
    HoldPointer();
}

void TPopupListBox::HideList() {
    if (!Visible()) return;
    LetPointerGo();
    if (HandleAllocated()) wm::ShowWindow(Handle(), wm::SW_HIDE);
    StoreVisible(false);
}

// --- holding the pointer --------------------------------------------------------------------

void TPopupListBox::HoldPointer() {
    holdsPointer_ = true;
    wm::SetCapture(Handle());
    displayGrabbed_ = GrabDisplayPointer(Handle());
    wm::SetTimer(Handle(), kHoldTimer, kHoldInterval);
}

void TPopupListBox::LetPointerGo() {
    if (!holdsPointer_) return;
    holdsPointer_ = false;
    if (displayGrabbed_) UngrabDisplayPointer();
    displayGrabbed_ = false;
    if (!HandleAllocated()) return;
    wm::KillTimer(Handle(), kHoldTimer);
    if (wm::GetCapture() == Handle()) wm::ReleaseCapture();
}

void TPopupListBox::SwallowReleaseOfClosingPress() {
    if (releaseHook_) return;
    // The list is gone before the release comes, and with it the capture: the release
    // goes to whatever lies under the pointer, so the loop's hook takes it first. A press
    // coming first means the release was lost (on the desktop, after the grab ended).
    releaseHook_ = wm::AddMessageHook([this](wm::MSG& msg) {
        if (!IsRelease(msg.message) && !IsPress(msg.message)) return false;
        const bool release = IsRelease(msg.message);
        wm::RemoveMessageHook(releaseHook_);
        releaseHook_ = 0;
        return release;
    });
}

void TPopupListBox::KeepHoldingPointer() {
    if (!holdsPointer_) return;
    if (!displayGrabbed_) displayGrabbed_ = GrabDisplayPointer(Handle());
    // The scroll bar holds the pointer while its thumb or arrows are pressed; afterwards
    // nobody does, and the list takes it back.
    if (wm::GetCapture() == 0) wm::SetCapture(Handle());
}

bool TPopupListBox::IsOwnersWindow(wm::HWND window) const {
    auto* box = dynamic_cast<TWinControl*>(Owner());
    if (!box || !box->HandleAllocated() || !window) return false;
    return window == box->Handle() || wm::IsChild(box->Handle(), window);
}

bool TPopupListBox::RouteHeldPointer(TMessage& m) {
    if (!IsPointerMessage(m.Msg)) return false;
    const TPoint screen = ClientToScreen(wm::PointFromParam(m.LParam));
    const wm::HWND under = wm::WindowFromPoint(screen);
    if (under == Handle()) return false;
    if (under && (wm::IsChild(Handle(), under) || IsOwnersWindow(under))) {
        // The scroll bar, or the box (which closes the list itself on a press).
        const TPoint local = wm::ScreenToClient(under, screen);
        m.Result = wm::SendMessage(under, m.Msg, m.WParam, wm::MakePointParam(local));
        return true;
    }
    // Anywhere else: a press closes the list and goes no further, nor does its release
    // (a check box under it would toggle on the release).
    if (IsPress(m.Msg)) {
        SwallowReleaseOfClosingPress();
        if (OnCancel) OnCancel(this);
    }
    return true;
}

void TPopupListBox::WndProc(TMessage& m) {
    using namespace wm;
    if (holdsPointer_ && wm::GetCapture() == Handle() && RouteHeldPointer(m)) return;
    switch (m.Msg) {
        case WM_MOUSEACTIVATE:
            m.Result = MA_NOACTIVATE;
            return;
        case WM_TIMER:
            if (m.WParam == kHoldTimer) {
                KeepHoldingPointer();
                return;
            }
            break;
        case WM_CAPTURECHANGED: {
            const HWND taker = static_cast<HWND>(m.LParam);
            // Another window took the pointer (a move loop, a drag): the list gives way;
            // the scroll bar and the box take it only for a moment.
            if (holdsPointer_ && taker && taker != Handle() && !IsChild(Handle(), taker) &&
                !IsOwnersWindow(taker) && OnCancel)
                OnCancel(this);
            break;
        }
        case WM_MOUSEMOVE: {
            int index = ItemAtPos(PointFromParam(m.LParam));
            if (index >= 0) SetItemIndex(index);
            break;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
        case WM_MBUTTONDBLCLK:
            return;  // the list never sees these
        case WM_LBUTTONUP:
            if (ClientRect().Contains(PointFromParam(m.LParam)) && OnAccept) OnAccept(this);
            return;
        default: break;
    }
    TSkinListBox::WndProc(m);
}

}  // namespace skin
