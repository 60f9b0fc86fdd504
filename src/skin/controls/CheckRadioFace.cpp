/*
 * Works out a check or radio box's face: a fade in progress gives its progress as morph; otherwise
 * hot or focus picks the active face.
 */
#include "skin/controls/CheckRadioFace.h"

namespace skin {

TControlFace CheckRadioFace(const TCheckRadioState& s) {
    TControlFace face;
    face.enabled = s.enabled;
    face.hot = s.hot;
    face.focused = s.focused;
    face.checked = s.checked;
    // Unlike ButtonFace, a disabled box still shows a fade in progress.
    if (s.morphing && s.morphProgress > 0 && s.morphProgress < 1) {
        face.morph = s.morphProgress;
        return face;
    }
    face.active = s.hot || s.focused;
    face.morph = face.active ? 1 : 0;
    return face;
}

}  // namespace skin
