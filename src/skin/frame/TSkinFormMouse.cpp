// TSkinForm: hover, press and fades of the frame elements.
#include "skin/frame/TSkinForm.h"
#include "wm/Input.h"
#include "wm/Windows.h"

namespace skin {

void TSkinForm::ElementLeft(TActiveSkinObject& element) {
    HideElementHint();
    element.MouseLeave();
    if (OnMouseLeaveEvent) OnMouseLeaveEvent(element.ElementName);
}

// The hint is shown after the element's own enter handling, at the current cursor position.
void TSkinForm::ElementEntered(TActiveSkinObject& element) {
    element.MouseEnter();
    ShowElementHint(element);
    if (OnMouseEnterEvent) OnMouseEnterEvent(element.ElementName);
}

void TSkinForm::StartHoverTracking() {
    const wm::HWND h = WindowHandle();
    // The hover timer only starts while the window is visible.
    if (h && wm::IsWindowVisible(h)) hoverTimer_->SetEnabled(true);
}

void TSkinForm::StopTimers() {
    hoverTimer_->SetEnabled(false);
    morphTimer_->SetEnabled(false);
}

// Each tick checks where the cursor really is. When it is over no window whose root is this frame,
// hover is cleared and the timer stops itself. Over the client area, hover is cleared but the
// timer keeps running.
void TSkinForm::HoverTick() {
    if (inSizeMove_) return;
    const wm::HWND h = WindowHandle();
    const TPoint cursor = wm::GetCursorPos();
    const wm::HWND under = h ? wm::WindowFromPoint(cursor) : 0;
    if (!h || !under || wm::GetRootWindow(under) != h) {
        tracker_.SetHover(-1);
        hoverTimer_->SetEnabled(false);
        return;
    }
    const TPoint p = cursor - wm::GetWindowRect(h).TopLeft();
    if (wm::GetClientRectInWindow(h).Contains(p)) tracker_.SetHover(-1);
    else tracker_.Track(p);
}

void TSkinForm::StartMorphTimer() {
    if (!morphTimer_->Enabled()) morphTimer_->SetEnabled(true);
}

void TSkinForm::MorphTick() {
    bool stepped = false;
    // A step may repaint; the list stays as it is meanwhile.
    for (auto& e : elements_) {
        if (e->MorphOn && e->NeedsMorph()) {
            e->MorphStep();
            stepped = true;
        }
    }
    // The timer stops itself after a pass in which no element still needed a step.
    if (!stepped) morphTimer_->SetEnabled(false);
}

void TSkinForm::ElementMouseDown(TPoint p, vcl::TMouseButton button, int hitCode) {
    // Press returns null when the point hits no element, and then nothing else happens.
    TActiveSkinObject* e = tracker_.Press(p);
    if (!e) return;
    const TPoint local = p - e->WindowRect.TopLeft();
    // Standard buttons do not raise the mouse-down event, though they still get MouseDown.
    if (OnMouseDownEvent && !dynamic_cast<TSkinStdButtonObject*>(e))
        OnMouseDownEvent(e->ElementName, button, local.X, local.Y, e->WindowRect);
    e->MouseDown(local.X, local.Y, button);
    // On the caption the press is cancelled right after MouseDown, so no capture is taken and the
    // system move loop keeps the pointer.
    if (hitCode == wm::HTCAPTION || menus_.ButtonMenuOpen(tracker_.PressedIndex())) {
        // A button whose menu opened stays down until the menu closes; the menu holds
        // the pointer, so the frame must not take it.
        tracker_.CancelPress();
        return;
    }
    // Capture makes the release arrive as a client button-up even outside the window, and
    // HandleMessage turns that back into window coordinates.
    if (!e->IsCaption() && WindowHandle()) wm::SetCapture(WindowHandle());
}

void TSkinForm::ElementMouseUp(TPoint p, vcl::TMouseButton button) {
    TActiveSkinObject* e = tracker_.Release(p);
    const wm::HWND h = WindowHandle();
    // Capture is released before the null check, so it is dropped even when Release returns no
    // element.
    if (h && wm::GetCapture() == h) wm::ReleaseCapture();
    if (!e) return;
    const TPoint local = p - e->WindowRect.TopLeft();
    // The mouse-up event fires only when the pointer is still inside the element.
    if (OnMouseUpEvent && e->MouseIn) OnMouseUpEvent(e->ElementName, button, local.X, local.Y, e->WindowRect);
    e->MouseUp(local.X, local.Y, button);  // may close the form: nothing after this
}

void TSkinForm::ElementMouseMove(TPoint p) {
    TActiveSkinObject* e = tracker_.MoveTarget();
    if (!e) return;
    const TPoint local = p - e->WindowRect.TopLeft();
    // mbLeft is passed for every move, whichever button is down.
    if (OnMouseMoveEvent) OnMouseMoveEvent(e->ElementName, vcl::mbLeft, local.X, local.Y, e->WindowRect);
    e->MouseMove(local.X, local.Y);
}

void TSkinForm::ShowElementHint(TActiveSkinObject& e) {
    if (!showObjectHint_ || !skinHint_ || e.ElementHint.empty()) return;
    const TPoint cursor = wm::GetCursorPos();
    // The hint is measured with 300 as its width limit and placed 20 pixels below the cursor.
    const TRect r = skinHint_->CalcHintRect(300, e.ElementHint);
    skinHint_->ActivateHint(r.Offset(cursor.X, cursor.Y + 20), e.ElementHint);
}

void TSkinForm::HideElementHint() {
    if (skinHint_ && skinHint_->HandleAllocated()) skinHint_->ReleaseHandle();
}

}  // namespace skin
