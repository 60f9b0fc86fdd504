#pragma once
// The push button's face rules: which face a button shows and which glyph cell goes with
// it, the same for the skinned look and the plain one.

#include "skin/controls/ControlFace.h"

namespace skin {

// What the button's face depends on, read from the button at paint time.
struct TButtonState {
    bool enabled = true;
    bool hot = false;
    bool focused = false;      // focused and CanFocused
    bool down = false;         // the Down property
    bool grouped = false;      // GroupIndex is not 0
    bool mouseHeld = false;    // the left button went down on it and is still held
    bool morphing = false;     // the record fades between its normal and active face
    bool hasDisabledFace = false;  // the record has a face of its own for a disabled button
    double morphProgress = 0;
};

// Whether the pressed face shows: a grouped button whenever it is down, another one while
// the pointer is over it or, pressed from the keyboard, while it has the focus.
bool ButtonShowsDown(const TButtonState& state);
TControlFace ButtonFace(const TButtonState& state);
// The cell of a strip of `numGlyphs` glyphs for a face: 3 pressed, 4 active, 2 disabled,
// else 1, where the strip has that many cells.
int ButtonGlyphCell(const TControlFace& face, int numGlyphs);

}  // namespace skin
