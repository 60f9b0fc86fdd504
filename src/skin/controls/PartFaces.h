#pragma once
// Face rules of the small pressable parts inside a control: the combo box's drop-down
// button, the scroll bar's two buttons and thumb, the expanding panel's caption buttons. A part shows pressed only while the
// press is live over it; the scroll bar's thumb also while it is dragged or the bar has
// the focus.

#include "skin/controls/ControlFace.h"

namespace skin {

// The drop-down button; `focused` (the box's) decides the item area.
struct TComboBoxState {
    bool enabled = true;
    bool focused = false;
    bool buttonHot = false;      // the pointer is over the button
    bool buttonPressed = false;  // a press on the box has not been released
};
TControlFace ComboBoxFace(const TComboBoxState& state);

enum TScrollBarPart { sbpNone = -1, sbpThumb = 0, sbpIncButton = 1, sbpDecButton = 2 };

struct TScrollBarState {
    bool enabled = true;
    bool focused = false;  // focused and CanFocused
    TScrollBarPart hot = sbpNone;
    TScrollBarPart pressed = sbpNone;
};
struct TScrollBarFace {
    TControlFace decButton, incButton, thumb;
    bool showsThumb = true;  // a disabled bar shows no thumb
};
TScrollBarFace ScrollBarFace(const TScrollBarState& state);

// The expanding panel's close and roll buttons.
enum TExPanelButton { epbNone = -1, epbClose = 0, epbRoll = 1 };

struct TExPanelState {
    bool enabled = true;
    TExPanelButton hot = epbNone;      // the button under the pointer
    TExPanelButton pressed = epbNone;  // the button a press went down on
};
struct TExPanelFace {
    TControlFace closeButton, rollButton;
};
TExPanelFace ExPanelFace(const TExPanelState& state);

}  // namespace skin
