#include "skin/controls/ButtonFace.h"

namespace skin {

bool ButtonShowsDown(const TButtonState& s) {
    if (!s.down) return false;
    if (s.grouped) return true;
    return s.hot || (s.focused && !s.mouseHeld);
}

TControlFace ButtonFace(const TButtonState& s) {
    TControlFace face;
    face.enabled = s.enabled;
    face.hot = s.hot;
    face.focused = s.focused;
    if (s.morphing && s.enabled && s.morphProgress > 0 && s.morphProgress < 1) {
        face.morph = s.morphProgress;
        return face;
    }
    if (!s.enabled && s.hasDisabledFace) {
        // The disabled face stands for every state.
    } else if (ButtonShowsDown(s)) {
        face.active = face.down = true;
    } else if (s.focused || s.hot) {
        face.active = true;
    } else {
        // A fade in that has just finished shows the active face until it fades out.
        face.active = s.morphing && s.morphProgress == 1;
    }
    face.morph = face.active ? 1 : 0;
    return face;
}

int ButtonGlyphCell(const TControlFace& face, int numGlyphs) {
    if (face.down && face.active && numGlyphs > 2) return 3;
    if (face.active && numGlyphs > 3) return 4;
    if (face.enabled || numGlyphs < 2) return 1;
    return 2;
}

}  // namespace skin
