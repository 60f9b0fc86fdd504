#pragma once
// Which frame element the pointer is over and which one a press went down on. The frame
// component feeds it window points; the tracker keeps the two indices, applies the rules
// between them (a pressed element keeps every other one from becoming hovered) and tells
// its listener when the pointer enters or leaves an element. Capture, hints, timers and
// the elements' own mouse handlers stay with the frame.

#include <memory>
#include <vector>

#include "base/Geometry.h"
#include "skin/frame/FrameElements.h"

namespace skin {

// Told about hover changes, after the tracker's state has changed.
class FrameElementListener {
public:
    virtual ~FrameElementListener() = default;
    // The pointer left the element; the tracker no longer has it as hovered.
    virtual void ElementLeft(TActiveSkinObject& element) = 0;
    // The pointer entered the element, which is now the hovered one.
    virtual void ElementEntered(TActiveSkinObject& element) = 0;
};

class FrameElementTracker {
public:
    using Elements = std::vector<std::unique_ptr<TActiveSkinObject>>;
    FrameElementTracker(const Elements& elements, FrameElementListener& listener)
        : elements_(elements), listener_(listener) {}

    int HoverIndex() const { return hover_; }
    int PressedIndex() const { return pressed_; }
    TActiveSkinObject* Hovered() const { return At(hover_); }
    TActiveSkinObject* Pressed() const { return At(pressed_); }
    // Where pointer moves go: the pressed element, else the hovered one.
    TActiveSkinObject* MoveTarget() const { return pressed_ >= 0 ? Pressed() : Hovered(); }

    // The pointer is at `windowPoint`: hovers the first enabled, visible element there;
    // while an element is pressed, only that one (when the point is on it).
    void Track(TPoint windowPoint);
    // Hovers `index` (-1: none), telling the listener of the element left and entered.
    void SetHover(int index);
    // A press at `windowPoint`: the element under it becomes the pressed one. Null when
    // the press is on no element.
    TActiveSkinObject* Press(TPoint windowPoint);
    // The press ends without a release reaching the element (a menu took over).
    void CancelPress() { pressed_ = -1; }
    // A release at `windowPoint`: hover follows the point, the press ends, and the element
    // it went down on is returned (null when there was none).
    TActiveSkinObject* Release(TPoint windowPoint);
    // The elements are about to go: both indices end without telling anyone.
    void Forget() { hover_ = pressed_ = -1; }

private:
    TActiveSkinObject* At(int index) const;
    const Elements& elements_;
    FrameElementListener& listener_;
    int hover_ = -1, pressed_ = -1;
};

}  // namespace skin
