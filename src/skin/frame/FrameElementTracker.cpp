/*
 * Keeps the hover and press indices over the frame's element list and tells the listener about
 * hover changes.
 */
#include "skin/frame/FrameElementTracker.h"

namespace skin {

TActiveSkinObject* FrameElementTracker::At(int index) const {
    if (index < 0 || index >= static_cast<int>(elements_.size())) return nullptr;
    return elements_[static_cast<size_t>(index)].get();
}

void FrameElementTracker::Track(TPoint p) {
    if (TActiveSkinObject* pressed = Pressed()) {
        // A pressed element captures hover: off it nothing is hovered, even when the pointer is
        // over another element.
        SetHover(pressed->WindowRect.Contains(p) ? pressed_ : -1);
        return;
    }
    int found = -1;
    for (size_t i = 0; i < elements_.size(); ++i) {
        const TActiveSkinObject& e = *elements_[i];
        if (e.IsEnabled && e.IsVisible && e.WindowRect.Contains(p)) {
            found = static_cast<int>(i);
            break;
        }
    }
    SetHover(found);
}

void FrameElementTracker::SetHover(int index) {
    if (!At(index)) index = -1;
    if (index == hover_) return;
    if (TActiveSkinObject* old = Hovered()) {
        // hover_ is cleared before ElementLeft, so the listener sees the new state.
        hover_ = -1;
        listener_.ElementLeft(*old);
    }
    hover_ = index;
    if (TActiveSkinObject* e = Hovered()) listener_.ElementEntered(*e);
}

TActiveSkinObject* FrameElementTracker::Press(TPoint p) {
    Track(p);
    pressed_ = hover_;
    return Pressed();
}

TActiveSkinObject* FrameElementTracker::Release(TPoint p) {
    Track(p);
    TActiveSkinObject* e = Pressed();
    // Track ran while the press still held, so hover is on the pressed element only if the release
    // is on it; the element is returned either way.
    pressed_ = -1;
    return e;
}

}  // namespace skin
