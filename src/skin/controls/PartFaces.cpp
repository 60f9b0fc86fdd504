#include "skin/controls/PartFaces.h"

namespace skin {

namespace {
TControlFace PartFace(bool enabled, bool hot, bool down) {
    TControlFace face;
    face.enabled = enabled;
    face.hot = hot;
    face.down = down;
    face.active = hot || down;
    face.morph = face.active ? 1 : 0;
    return face;
}

// A button among several parts: hot while the pointer is on it, pressed while the press
// went down on it and the pointer is still there.
template <typename Part>
TControlFace PartButtonFace(bool enabled, Part which, Part hot, Part pressed) {
    const bool isHot = hot == which;
    return PartFace(enabled, isHot, isHot && pressed == which);
}
}  // namespace

TControlFace ComboBoxFace(const TComboBoxState& s) {
    TControlFace face = PartFace(s.enabled, s.buttonHot, s.buttonHot && s.buttonPressed);
    face.focused = s.focused;
    return face;
}

TScrollBarFace ScrollBarFace(const TScrollBarState& s) {
    TScrollBarFace face;
    face.decButton = PartButtonFace(s.enabled, sbpDecButton, s.hot, s.pressed);
    face.incButton = PartButtonFace(s.enabled, sbpIncButton, s.hot, s.pressed);
    // A dragged thumb shows pressed wherever the pointer is.
    face.thumb = PartFace(s.enabled, s.hot == sbpThumb, s.pressed == sbpThumb || s.focused);
    face.thumb.focused = s.focused;
    face.showsThumb = s.enabled;
    return face;
}

TExPanelFace ExPanelFace(const TExPanelState& s) {
    return {PartButtonFace(s.enabled, epbClose, s.hot, s.pressed),
            PartButtonFace(s.enabled, epbRoll, s.hot, s.pressed)};
}

}  // namespace skin
