#pragma once
// The check and radio box's face rules, the same for the skinned look, the flat one and
// the plain one.

#include "skin/controls/ControlFace.h"

namespace skin {

struct TCheckRadioState {
    bool enabled = true;
    bool hot = false;
    bool focused = false;   // focused and CanFocused
    bool checked = false;
    bool morphing = false;  // the record fades (never for a flat box)
    double morphProgress = 0;
};

// The active face while hot or focused; the check picture and the plain box follow `hot`
// alone.
TControlFace CheckRadioFace(const TCheckRadioState& state);

}  // namespace skin
