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
}  // namespace

TControlFace ComboBoxFace(const TComboBoxState& s) {
    TControlFace face = PartFace(s.enabled, s.buttonHot, s.buttonHot && s.buttonPressed);
    face.focused = s.focused;
    return face;
}

TScrollBarFace ScrollBarFace(const TScrollBarState& s) {
    auto button = [&](TScrollBarPart part) {
        bool hot = s.hot == part;
        return PartFace(s.enabled, hot, hot && s.pressed == part);
    };
    TScrollBarFace face;
    face.decButton = button(sbpDecButton);
    face.incButton = button(sbpIncButton);
    // A dragged thumb shows pressed wherever the pointer is.
    face.thumb = PartFace(s.enabled, s.hot == sbpThumb, s.pressed == sbpThumb || s.focused);
    face.thumb.focused = s.focused;
    face.showsThumb = s.enabled;
    return face;
}

TExPanelFace ExPanelFace(const TExPanelState& s) {
    auto button = [&](TExPanelButton which) {
        bool hot = s.hot == which;
        return PartFace(s.enabled, hot, hot && s.pressed == which);
    };
    return {button(epbClose), button(epbRoll)};
}

}  // namespace skin
