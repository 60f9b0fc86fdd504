#pragma once
// The drop-down list of a combo box: a borderless top-most window that never takes
// activation. It follows the mouse (the row under the pointer becomes the selection),
// swallows presses, and reports a left release over it as acceptance.
//
// While shown it holds the pointer, as an open menu does: the capture in our own windows
// and the display's grab beyond them, so a press anywhere else, on another of our windows,
// the desktop or another program, reaches the list and closes it. What happens over the
// box that owns the list goes on to the box, what happens over the list's scroll bar to
// the scroll bar.

#include "skin/controls/TSkinListBox.h"

namespace skin {

class TPopupListBox : public TSkinListBox {
public:
    explicit TPopupListBox(TComponent* owner);
    ~TPopupListBox() override;

    // Shows the list at a screen rectangle without activating anything; hides it.
    void ShowAt(const TRect& screen);
    void HideList();
    bool IsOpen() const { return Visible(); }

    void WndProc(TMessage& message) override;

    // A left release over the list.
    TNotifyEvent OnAccept;
    // A press outside the list and its box, or another window taking the pointer.
    TNotifyEvent OnCancel;

protected:
    void CreateParams(wm::CreateParams& params) override;
    bool IsTopLevel() const override { return true; }

private:
    void HoldPointer();
    void LetPointerGo();
    void KeepHoldingPointer();
    // Sends a pointer message that arrived through the capture to the window it belongs
    // to; true when it was handled here (forwarded, or a press outside that cancels).
    bool RouteHeldPointer(TMessage& message);
    // After a press outside closed the list: its release goes nowhere either.
    void SwallowReleaseOfClosingPress();
    // The box that owns the list and its child windows (an edit).
    bool IsOwnersWindow(wm::HWND window) const;

    bool holdsPointer_ = false;
    bool displayGrabbed_ = false;
    int releaseHook_ = 0;
};

}  // namespace skin
