// TSkinForm: the window procedure in front of the form's.
#include <algorithm>

#include "skin/TSkinData.h"
#include "skin/frame/SkinControlWalk.h"
#include "skin/frame/TSkinForm.h"
#include "skin/menus/TSkinMenu.h"
#include "wm/Input.h"
#include "wm/Paint.h"
#include "wm/Timers.h"
#include "wm/Translucency.h"
#include "wm/Windows.h"

namespace skin {

namespace {

// Messages before which open menus close (a press, a move, a change of focus).
bool ClosesMenus(wm::UINT msg) {
    // Mouse presses, frame moves and size changes, activation and focus changes, cancel mode and
    // parent notifications all count; any other message leaves open menus as they are.
    switch (msg) {
        case wm::WM_MOVE: case wm::WM_SIZE: case wm::WM_ACTIVATE: case wm::WM_KILLFOCUS:
        case wm::WM_CANCELMODE: case wm::WM_MOUSEACTIVATE: case wm::WM_NCLBUTTONDOWN:
        case wm::WM_NCRBUTTONDOWN: case wm::WM_NCMBUTTONDOWN: case wm::WM_LBUTTONDOWN:
        case wm::WM_RBUTTONDOWN: case wm::WM_MBUTTONDOWN: case wm::WM_PARENTNOTIFY:
            return true;
        default: return false;
    }
}

}  // namespace

// Menus and the element hint close before the message is handled, so a press or a loss of focus is
// never handled while a skinned drop-down is still open; messages HandleMessage does not claim go
// on to the previous window procedure.
void TSkinForm::FrameWndProc(vcl::TMessage& m) {
    if (ClosesMenus(m.Msg)) CloseMenusBeforeMessage();
    if (!HandleMessage(m)) CallPrevious(m);
}

void TSkinForm::CloseMenusBeforeMessage() {
    HideElementHint();
    menus_.CloseBeforeMessage();
}

// Returns true once it has fully handled the message, including any call to the previous procedure
// it needs; false hands the message to CallPrevious in FrameWndProc. Many cases call the previous
// procedure first and then work on its result.
bool TSkinForm::HandleMessage(vcl::TMessage& m) {
    using namespace wm;
    const wm::HWND h = WindowHandle();
    switch (m.Msg) {
        case WM_CREATE:
            // The window must exist before its style can change, so the previous procedure runs
            // first; clearing WS_CAPTION removes the system title bar, which the skinned frame
            // draws instead.
            CallPrevious(m);
            if (h) {
                SetWindowStyle(h, GetWindowStyle(h) & ~WS_CAPTION);
                menuEngine_->SetFrameWindow(h);
            }
            return true;
        case WM_NCCALCSIZE:
            // Without a border the default non-client calculation and painting stay in effect.
            if (!HasBorder()) return false;
            OnNcCalcSize(m);
            return true;
        case WM_NCPAINT:
            if (!HasBorder()) return false;
            PaintFrame();
            m.Result = 0;
            return true;
        case WM_NCACTIVATE:
            // A nonzero WParam means the caption is to be drawn active; Result 1 lets the
            // activation change proceed, and only caption elements take the new state.
            active_ = m.WParam != 0;
            m.Result = 1;
            for (auto& e : elements_)
                if (e->IsCaption()) e->IsActive = active_;
            PaintFrame();
            return true;
        case WM_ACTIVATE:
            HandleActivate(m);
            return true;
        case WM_NCHITTEST: {
            // Frame hit tests work in window coordinates: the screen point in LParam minus the
            // window's top-left corner, e.g. (510,320) on a window at (500,300) becomes (10,20).
            const TPoint p = PointFromParam(m.LParam) - GetWindowRect(h).TopLeft();
            m.Result = FrameHitTest(p);
            // HTOBJECT is the code for a point over a frame element; tracking starts only when the
            // hover timer is not already running, so repeated hit tests do not restart it.
            if (m.Result == HTOBJECT && !hoverTimer_->Enabled()) {
                tracker_.Track(p);
                StartHoverTracking();
            }
            return true;
        }
        case WM_NCMOUSEMOVE:
            CallPrevious(m);
            // While the system move or size loop runs, element hover is not updated.
            if (h && !inSizeMove_) {
                const TPoint p = PointFromParam(m.LParam) - GetWindowRect(h).TopLeft();
                tracker_.Track(p);
                ElementMouseMove(p);
            }
            return true;
        case WM_MOUSEMOVE:
            CallPrevious(m);
            // Under the capture of a pressed button the pointer arrives as client moves.
            if (tracker_.Pressed() && h) {
                // Adding the client area's offset inside the window turns client coordinates into
                // window coordinates, so both kinds of move feed the tracker the same kind of
                // point.
                const TPoint p = PointFromParam(m.LParam) + GetClientRectInWindow(h).TopLeft();
                tracker_.Track(p);
                ElementMouseMove(p);
            }
            return true;
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN: {
            // The hit code and the press point are read before the previous procedure runs, and
            // the element press is handled only after it returns.
            const int hit = static_cast<int>(m.WParam);
            const TPoint screen = PointFromParam(m.LParam);
            CallPrevious(m);  // the system's move or size loop runs here for those codes
            ElementMouseDown(screen - GetWindowRect(h).TopLeft(),
                             m.Msg == WM_NCLBUTTONDOWN ? vcl::mbLeft : vcl::mbRight, hit);
            // A right press on the caption opens the system menu at the press point, given in
            // screen coordinates.
            if (hit == HTCAPTION && m.Msg == WM_NCRBUTTONDOWN) ShowSystemMenu(&screen);
            return true;
        }
        case WM_NCLBUTTONUP:
        case WM_NCRBUTTONUP:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP: {
            CallPrevious(m);
            // A release while no element is pressed is only passed on to the previous procedure.
            if (!tracker_.Pressed() || !h) return true;
            TPoint p = PointFromParam(m.LParam);
            // Client releases, which arrive under capture, get the client offset added; non-client
            // releases have the window corner subtracted, so the element sees window coordinates
            // either way.
            p = (m.Msg == WM_LBUTTONUP || m.Msg == WM_RBUTTONUP)
                    ? p + GetClientRectInWindow(h).TopLeft()
                    : p - GetWindowRect(h).TopLeft();
            const bool left = m.Msg == WM_NCLBUTTONUP || m.Msg == WM_LBUTTONUP;
            ElementMouseUp(p, left ? vcl::mbLeft : vcl::mbRight);
            return true;
        }
        case WM_NCLBUTTONDBLCLK: {
            const int hit = static_cast<int>(m.WParam);
            CallPrevious(m);
            // After the system-menu button's double click nothing else runs, not even the caption
            // handling below.
            if (TActiveSkinObject* e = tracker_.Hovered()) {
                auto* button = dynamic_cast<TSkinStdButtonObject*>(e);
                if (button && button->ButtonCommand == cmSysMenu) {
                    e->DblClick();  // closes the form
                    return true;
                }
                e->DblClick();
                // The second press of a quick double click on a button is a press too.
                if (hit != HTCAPTION && dynamic_cast<TSkinButtonObject*>(e))
                    ElementMouseDown(PointFromParam(m.LParam) - GetWindowRect(h).TopLeft(), vcl::mbLeft, hit);
            }
            // A caption double click changes the frame state even when an element was hovered.
            if (hit == HTCAPTION) OnCaptionDoubleClick();
            return true;
        }
        case WM_GETMINMAXINFO: {
            CallPrevious(m);
            // The frame's own minimum and maximum track sizes replace whatever the previous
            // procedure put into MINMAXINFO.
            if (auto* info = reinterpret_cast<MINMAXINFO*>(m.LParam)) {
                info->ptMinTrackSize = {MinFrameWidth(), MinFrameHeight()};
                info->ptMaxTrackSize = {MaxFrameWidth(), MaxFrameHeight()};
            }
            return true;
        }
        case WM_SIZE:
            OnSize(m);
            return true;
        case WM_ENTERSIZEMOVE:
            // inSizeMove_ suspends non-client hover handling and hover ticks until
            // WM_EXITSIZEMOVE.
            inSizeMove_ = true;
            fullDrag_ = true;  // the window follows the pointer while it is dragged
            CallPrevious(m);
            return true;
        case WM_EXITSIZEMOVE:
            inSizeMove_ = false;
            fullDrag_ = false;
            CallPrevious(m);
            // After the drag, the frame size is read from the form itself, and the frame is
            // rebuilt and drawn once at its final size.
            frameWidth_ = form_->Width();
            frameHeight_ = form_->Height();
            if (skinned_) UpdateFrame(true);
            DrawFrameOnWindow();
            return true;
        case WM_SIZING:
            CallPrevious(m);
            // While dragging, LParam points to the proposed window rectangle, so the frame is
            // rebuilt at that size before the window takes it; OnSize skips its own rebuild in
            // this state.
            if (fullDrag_ && skinned_) {
                if (auto* r = reinterpret_cast<TRect*>(m.LParam)) {
                    frameWidth_ = r->Width();
                    frameHeight_ = r->Height();
                    UpdateFrame(true);
                }
            }
            return true;
        case WM_MOVING:
            CallPrevious(m);
            // When magnetic, the proposed rectangle is changed in place by SnapToWorkArea with
            // magneticSize_.
            if (magnetic_)
                if (auto* r = reinterpret_cast<TRect*>(m.LParam))
                    *r = SnapToWorkArea(*r, GetWorkArea(), magneticSize_);
            return true;
        case WM_ERASEBKGND:
            if (!skinned_) return false;
            // Result 1 reports the background as erased even when no canvas could be made, so the
            // default erase does not paint over the skin.
            if (gfx::Canvas* canvas = GetCanvas(static_cast<HDC>(m.WParam))) PaintClientBackground(*canvas);
            m.Result = 1;
            return true;
        case WM_SHOWWINDOW:
            CallPrevious(m);
            if (m.WParam) {
                StartFadeIn();
                // Setting the bounds one pixel wider and then back puts the form through a real
                // resize when it is shown, so the frame is laid out again.
                if (h && HasBorder()) {
                    const TRect r = GetWindowBounds(h);
                    form_->SetBounds(r.Left, r.Top, r.Width() + 1, r.Height());
                    form_->SetBounds(r.Left, r.Top, r.Width(), r.Height());
                }
                form_->SetMenu(nullptr);  // the skinned menu bar shows it instead
            } else if (alphaBlend_ && h) {
                SetWindowOpacity(h, 255);
            }
            return true;
        case WM_SETTEXT:
            CallPrevious(m);
            DrawFrameOnWindow();
            return true;
        case WM_SYSCOMMAND:
            // The low four bits of WParam are used by the system, so they are masked off before
            // comparing; only the keyboard menu command is taken over by the skinned menus.
            if ((m.WParam & 0xFFF0) != SC_KEYMENU) return false;
            menus_.KeyMenu();
            m.Result = 0;
            return true;
        case WM_TIMER:
            // Only the fade timer is handled here; other timers go on to the previous procedure.
            if (m.WParam != kFadeTimerId) return false;
            FadeTimer();
            return true;
        case WM_DESTROY:
            // Returning false lets the previous procedure see WM_DESTROY too, after the timers are
            // stopped.
            StopTimers();
            if (h) KillTimer(h, kFadeTimerId);
            return false;
        case WM_SKIN_CHANGING:
            OnSkinChanging(m);
            return true;
        case WM_SKIN_CHANGED:
            OnSkinChanged(m);
            return true;
        case WM_SKIN_MENU_CLOSED:
            menus_.MenuClosed();
            return true;
        default:
            return false;
    }
}

void TSkinForm::OnNcCalcSize(vcl::TMessage& m) {
    auto* params = reinterpret_cast<wm::NCCALCSIZE_PARAMS*>(m.LParam);
    m.Result = 0;
    if (!params) return;
    TRect& r = params->rgrc[0];
    if (skinned_) {
        geometry_ = ComputeFrameGeometry(*skinData_, r.Width(), r.Height());
        const TRect& c = skinData_->FormInfo().clientrect;
        const int pw = skinData_->Picture().Width(), ph = skinData_->Picture().Height();
        r = {r.Left + c.Left, r.Top + c.Top, r.Right + c.Right - pw, r.Bottom + c.Bottom - ph};
    } else {
        // Without a skin there is a 3-pixel border on each side, plus the plain caption height
        // above.
        r = {r.Left + 3, r.Top + PlainCaptionHeight() + 3, r.Right - 3, r.Bottom - 3};
    }
    // Clamping keeps the client rectangle from inverting when the window is smaller than the
    // frame; it may become empty.
    r.Right = std::max(r.Right, r.Left);
    r.Bottom = std::max(r.Bottom, r.Top);
}

void TSkinForm::HandleActivate(vcl::TMessage& m) {
    CallPrevious(m);
    // The low word of WParam holds the activation state; every value other than WA_INACTIVE counts
    // as active.
    const bool active = wm::LowWord(m.WParam) != wm::WA_INACTIVE;
    active_ = active;
    bool captionDone = false;
    for (auto& e : elements_) {
        if (e->IsCaption()) {
            // Only the first caption element gets SetActive and later captions are left alone,
            // while every non-caption element loses its active flag and its morph progress.
            if (!captionDone) {
                captionDone = true;
                e->SetActive(active);
            }
            continue;
        }
        e->IsActive = false;
        e->MorphProgress = 0.0;
    }
    PaintFrame();
    if (active && OnActivate) OnActivate(this);
    if (!active && OnDeActivate) OnDeActivate(this);
}

void TSkinForm::OnSize(vcl::TMessage& m) {
    CallPrevious(m);
    // During a full drag of a skinned frame, WM_SIZING has already rebuilt the frame.
    if (inSizeMove_ && fullDrag_ && skinned_) return;
    frameWidth_ = form_->Width();
    frameHeight_ = form_->Height();
    if (skinned_) {
        // Sizes below the frame minimum leave the skinned frame as it was.
        if (frameWidth_ >= MinFrameWidth() && frameHeight_ >= MinFrameHeight()) UpdateFrame(true);
    } else {
        LayoutElements();
        DrawFrameOnWindow();
    }
    if (alphaBlend_ || alphaBlendAnimation_) {
        DrawFrameOnWindow();
        form_->Invalidate();
    }
}

void TSkinForm::OnSkinChanging(vcl::TMessage& m) {
    auto* skin = reinterpret_cast<TSkinData*>(m.WParam);
    // Elements are dropped only when the skin being changed is this form's own skin; other skins
    // leave the frame untouched here.
    if (skin && skin == skinData_) {
        skinned_ = false;
        StopTimers();
        DropElements();
        PrepareFormSkinChange(form_, skin);
    }
    m.Result = 0;
}

void TSkinForm::OnSkinChanged(vcl::TMessage& m) {
    auto* skin = reinterpret_cast<TSkinData*>(m.WParam);
    // ApplySkin runs only for this form's own skin, whereas ApplyFormSkinChange runs for any skin.
    if (skin && skin == skinData_) ApplySkin();
    ApplyFormSkinChange(form_, skin);
    m.Result = 0;
}

void TSkinForm::OnCaptionDoubleClick() {
    // The order of the tests matters. A sizeable minimized frame restores, and a sizeable normal,
    // unrolled frame with a maximize icon maximizes. A sizeable maximized, unrolled frame
    // restores. Every other case, including a frame that is not sizeable, toggles roll-up.
    if (Sizeable() && frameState_ == fsMinimized) {
        SetFrameState(fsNormal);
    } else if (Sizeable() && frameState_ == fsNormal && !rolledUp_ && borderIcons_.Contains(biMaximize)) {
        SetFrameState(fsMaximized);
    } else if (Sizeable() && frameState_ == fsMaximized && !rolledUp_) {
        SetFrameState(fsNormal);
    } else {
        SetRollUp(!rolledUp_);
    }
}

}  // namespace skin
