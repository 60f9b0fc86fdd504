#pragma once
// The face of a skinned control: what one paint shows, worked out once from the control's
// state and handed to both looks (the skinned one and the plain one), so the two cannot
// disagree about which state shows. The rules of each control live beside it
// (ButtonFace, CheckRadioFace, ...); the looks only turn a face into pixels.

namespace skin {

struct TControlFace {
    bool enabled = true;
    bool hot = false;      // the pointer is over the control (a default button may keep it)
    bool focused = false;  // focused and taking the focus (CanFocused)
    bool down = false;     // the pressed face; it is always an active face too
    bool checked = false;
    bool active = false;   // the active face (hot or focused) rather than the normal one
    // The fade between the normal face (0) and the active one (1). Strictly between the
    // two only while a fade is drawn: the skinned look then mixes both ends (FadeEnd) and
    // ignores `active` and `down`. Otherwise 1 for an active face and 0 for a normal one.
    double morph = 0;

    bool Fading() const { return morph > 0 && morph < 1; }
};

// One end of a fade: the normal face (active false) or the active one, not pressed.
inline TControlFace FadeEnd(TControlFace face, bool active) {
    face.active = active;
    face.down = false;
    face.morph = active ? 1 : 0;
    return face;
}

}  // namespace skin
