// TSkinForm: normal, minimized and maximized; rolled up; translucency; the
// commands of the frame buttons.
#include "skin/frame/TSkinForm.h"
#include "vcl/TApplication.h"
#include "vcl/TScreen.h"
#include "wm/MessageLoop.h"
#include "wm/Timers.h"
#include "wm/Translucency.h"
#include "wm/Windows.h"

namespace skin {

namespace {

// The skinned frame of a form, or null.
TSkinForm* FrameOf(vcl::TForm* form) {
    // The first component that is a TSkinForm is returned.
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (auto* frame = dynamic_cast<TSkinForm*>(form->Components(i))) return frame;
    return nullptr;
}

}  // namespace

// Leaving normal state records restoreBounds_ only if it is empty, so maximizing and then
// minimizing still restores the first bounds later; returning to fsNormal applies those bounds and
// clears them.
void TSkinForm::SetFrameState(TFrameState state) {
    if (state == frameState_) return;
    switch (state) {
        case fsNormal: {
            rolledUpWhenMaximized_ = false;
            frameState_ = fsNormal;
            if (!restoreBounds_.IsEmpty()) SetFormBounds(restoreBounds_);
            restoreBounds_ = {};
            StartHoverTracking();
            break;
        }
        case fsMinimized: {
            // For the main form, every visible form with a handle is minimized through the system,
            // and frameState_ keeps its old value.
            if (vcl::Application && vcl::Application->MainForm() == form_) {
                // The main window takes the whole application down; its own state stays.
                for (int i = 0; i < vcl::Screen->FormCount(); ++i) {
                    vcl::TForm* f = vcl::Screen->Forms(i);
                    if (f->HandleAllocated() && wm::IsWindowVisible(f->Handle()))
                        wm::ShowWindow(f->Handle(), wm::SW_MINIMIZE);
                }
                return;
            }
            if (restoreBounds_.IsEmpty()) restoreBounds_ = form_->BoundsRect();
            frameState_ = fsMinimized;
            MinimizeToFreePlace();
            break;
        }
        case fsMaximized: {
            if (restoreBounds_.IsEmpty()) restoreBounds_ = form_->BoundsRect();
            frameState_ = fsMaximized;
            SetFormBounds(WorkOrScreen());
            break;
        }
    }
    DrawFrameOnWindow();
}

// Scans slots of minimum frame size from the bottom-left of the work area, rightward along a row
// and then row by row upward, and takes the first slot that no other skinned, minimized frame
// occupies at exactly that corner. For example, with a work area 1000 wide and a minimum width of
// 200, x tries 0, 200, 400, 600 and 800. When every slot is taken, or a size is zero or less, the
// bottom-left slot is used.
void TSkinForm::MinimizeToFreePlace() {
    const int w = MinFrameWidth(), h = MinFrameHeight();
    const TRect area = wm::GetWorkArea();
    auto taken = [this](int x, int y) {
        for (int i = 0; i < vcl::Screen->FormCount(); ++i) {
            vcl::TForm* f = vcl::Screen->Forms(i);
            TSkinForm* frame = f == form_ ? nullptr : FrameOf(f);
            if (frame && frame->Skinned() && frame->FrameState() == fsMinimized &&
                f->Left() == x && f->Top() == y)
                return true;
        }
        return false;
    };
    TRect place = TRect::FromSize(area.Left, area.Bottom - h, w, h);
    bool found = false;
    for (int y = area.Bottom - h; !found && y >= area.Top && h > 0; y -= h)
        for (int x = area.Left; !found && x + w <= area.Right && w > 0; x += w)
            if (!taken(x, y)) {
                place = TRect::FromSize(x, y, w, h);
                found = true;
            }
    SetFormBounds(place);
}

// While rolled up, the height stored before rolling up is reported.
int TSkinForm::UnrolledHeight() const { return rolledUp_ ? rolledHeight_ : form_->Height(); }

void TSkinForm::SetRollUp(bool on) {
    // A frame that was rolled up before it was maximized cannot be unrolled while it stays
    // maximized.
    if (!borderIcons_.Contains(biRollUp) || frameState_ == fsMinimized) return;
    if (rolledUp_ && frameState_ == fsMaximized && !rolledUpWhenMaximized_) return;
    if (on == rolledUp_) return;
    if (frameState_ == fsMaximized) rolledUpWhenMaximized_ = on;
    if (on) {
        // The full height is kept in rolledHeight_ while the form shrinks to MinFrameHeight.
        rolledHeight_ = form_->Height();
        rolledUp_ = true;
        form_->SetBounds(form_->Left(), form_->Top(), form_->Width(), MinFrameHeight());
    } else {
        rolledUp_ = false;
        form_->SetBounds(form_->Left(), form_->Top(), form_->Width(), rolledHeight_);
    }
    DrawFrameOnWindow();
    if (OnChangeRollUpState) OnChangeRollUpState(this);
}

void TSkinForm::RunFrameCommand(TStdCommand command) {
    switch (command) {
        case cmClose: form_->Close(); break;
        // Maximize and minimize toggle back to normal when the frame is already in that state.
        case cmMaximize: SetFrameState(frameState_ == fsMaximized ? fsNormal : fsMaximized); break;
        case cmMinimize: SetFrameState(frameState_ == fsMinimized ? fsNormal : fsMinimized); break;
        case cmRollUp: SetRollUp(!rolledUp_); break;
        case cmSysMenu:
        case cmDefault: break;
    }
}

// --- translucency --------------------------------------------------------------------

void TSkinForm::ApplyAlphaBlend() {
    const wm::HWND h = WindowHandle();
    if (!h || !wm::LayeredWindowsAvailable()) return;
    wm::SetWindowOpacity(h, alphaBlend_ ? alphaBlendValue_ : 255);
}

void TSkinForm::StartFadeIn() {
    const wm::HWND h = WindowHandle();
    // The fade starts from zero opacity; a 1 ms timer then runs FadeTimer from the message loop.
    if (!h || !(alphaBlend_ || alphaBlendAnimation_) || !wm::LayeredWindowsAvailable()) return;
    wm::SetWindowOpacity(h, 0);
    wm::SetTimer(h, kFadeTimerId, 1);
}

void TSkinForm::FadeTimer() {
    const wm::HWND h = WindowHandle();
    if (!h) return;
    wm::KillTimer(h, kFadeTimerId);
    const int target = alphaBlend_ ? alphaBlendValue_ : 255;
    if (alphaBlendAnimation_) {
        // Pending messages are processed before the steps. The opacity then rises in 5-unit steps
        // in a tight loop that checks each time that the window still exists. For example, a
        // target of 200 passes through 5, 10, ... 195 and then ends on 200.
        wm::ProcessPendingMessages();
        for (int alpha = 5; alpha < target && wm::IsWindow(h); alpha += 5)
            wm::SetWindowOpacity(h, static_cast<uint8_t>(alpha));
    }
    if (wm::IsWindow(h)) wm::SetWindowOpacity(h, static_cast<uint8_t>(target));
}

}  // namespace skin
