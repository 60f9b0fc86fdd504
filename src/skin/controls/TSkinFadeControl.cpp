/*
 * StartMorph and StopMorph own the fade timer, and morphTimer_ records whether it runs, so it is
 * set at most once and killed only when set. Each tick moves the progress one step of 0.1 towards
 * the face that is wanted now, and stops the timer at the end. A full fade therefore takes ten
 * ticks, about 200 ms.
 */
#include "skin/controls/TSkinFadeControl.h"

#include <algorithm>

#include "wm/Messages.h"
#include "wm/Timers.h"

namespace skin {

namespace {
constexpr unsigned kMorphInterval = 20;
constexpr double kMorphStep = 0.1;
}  // namespace

void TSkinFadeControl::SetCanFocused(bool on) {
    canFocused_ = on;
    SetTabStop(on);
    Invalidate();
}

void TSkinFadeControl::StartMorph() {
    if (!Morphing()) {
        Invalidate();
        return;
    }
    // Without a window handle no timer is started. The progress keeps its value until the next
    // StartMorph.
    if (!morphTimer_ && HandleAllocated()) {
        wm::SetTimer(Handle(), kMorphTimer, kMorphInterval);
        morphTimer_ = true;
    }
}

void TSkinFadeControl::StopMorph() {
    // morphTimer_ is cleared even without a handle, so a later StartMorph can start the timer
    // again.
    if (morphTimer_ && HandleAllocated()) wm::KillTimer(Handle(), kMorphTimer);
    morphTimer_ = false;
}

void TSkinFadeControl::JumpToActiveFace() {
    if (Morphing()) morphProgress_ = 1;
}

void TSkinFadeControl::ResetMorph() {
    StopMorph();
    morphProgress_ = 0;
}

void TSkinFadeControl::MorphTick() {
    bool wantsActive = WantsActiveFace();
    // If the record stopped morphing mid-fade, the progress snaps to the wanted face and the timer
    // stops.
    if (!Morphing()) {
        morphProgress_ = wantsActive ? 1 : 0;
        StopMorph();
    } else if (wantsActive && morphProgress_ < 1) {
        morphProgress_ = std::min(1.0, morphProgress_ + kMorphStep);
    } else if (!wantsActive && morphProgress_ > 0) {
        morphProgress_ = std::max(0.0, morphProgress_ - kMorphStep);
    } else {
        morphProgress_ = wantsActive ? 1 : 0;
        StopMorph();
    }
    Invalidate();
}

void TSkinFadeControl::WndProc(TMessage& m) {
    if (m.Msg == wm::WM_TIMER && m.WParam == kMorphTimer) {
        // The timer message is consumed here and never passed on to the base control.
        MorphTick();
        return;
    }
    // A focusable control takes the focus before it handles a press; without it the press
    // is dropped.
    if ((m.Msg == wm::WM_LBUTTONDOWN || m.Msg == wm::WM_LBUTTONDBLCLK) && canFocused_ && !Focused()) {
        if (!CanFocus()) return;
        SetFocus();
        if (!Focused()) return;
    }
    TSkinCustomControl::WndProc(m);
}

void TSkinFadeControl::DoEnter() {
    TSkinCustomControl::DoEnter();
    if (canFocused_) StartMorph();
}

void TSkinFadeControl::DoExit() {
    TSkinCustomControl::DoExit();
    if (canFocused_) StartMorph();
}

void TSkinFadeControl::EnabledChanged() {
    // Both the fade and the hot state are reset, so a control that changes its enabled state
    // starts from the normal face.
    ResetMorph();
    hot_ = false;
    TSkinCustomControl::EnabledChanged();
    Invalidate();
}

}  // namespace skin
