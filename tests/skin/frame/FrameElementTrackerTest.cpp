// The frame elements' hover and press rules, without a window: which element a point
// hovers, what a press keeps from hovering, and the order of leave and enter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/frame/FrameElementTracker.h"

namespace {

using skin::TActiveSkinObject;

class NoFrame : public skin::FrameElementHost {
public:
    const skin::TSkinData* ElementSkin() const override { return nullptr; }
    bool FrameActive() const override { return true; }
    bool FrameMaximized() const override { return false; }
    bool FrameMinimized() const override { return false; }
    bool FrameRolledUp() const override { return false; }
    bool FrameShowIcon() const override { return false; }
    bool FrameToolWindow() const override { return false; }
    std::string FrameCaptionText() const override { return {}; }
    void StartMorphTimer() override {}
    void RepaintElement(TActiveSkinObject&) override {}
    void RunFrameCommand(skin::TStdCommand) override {}
    void OpenButtonMenu(skin::TSkinButtonObject&) override {}
    bool ButtonMenuOpen(const skin::TSkinButtonObject&) const override { return false; }
};

// Records the listener calls and the tracker's hover index seen during each.
class Log : public skin::FrameElementListener {
public:
    void ElementLeft(TActiveSkinObject& e) override { Add("leave " + e.ElementName); }
    void ElementEntered(TActiveSkinObject& e) override { Add("enter " + e.ElementName); }
    void Add(const std::string& what) {
        calls.push_back(what + (tracker ? " @" + std::to_string(tracker->HoverIndex()) : ""));
    }
    const skin::FrameElementTracker* tracker = nullptr;
    std::vector<std::string> calls;
};

class TrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two buttons side by side, and a caption under both of them.
        Add("min", {10, 0, 20, 10});
        Add("close", {20, 0, 30, 10});
        Add("caption", {0, 0, 40, 20});
    }
    TActiveSkinObject& Add(const std::string& name, TRect r) {
        elements.push_back(std::make_unique<TActiveSkinObject>(frame, nullptr));
        elements.back()->ElementName = name;
        elements.back()->WindowRect = r;
        return *elements.back();
    }
    NoFrame frame;
    skin::FrameElementTracker::Elements elements;
    Log log;
    skin::FrameElementTracker tracker{elements, log};
};

TEST_F(TrackerTest, HoverTakesTheFirstEnabledVisibleElementUnderThePoint) {
    tracker.Track({25, 5});
    EXPECT_EQ(tracker.HoverIndex(), 1);
    tracker.Track({35, 5});  // only the caption is there
    EXPECT_EQ(tracker.HoverIndex(), 2);
    elements[0]->IsEnabled = false;
    tracker.Track({15, 5});  // a disabled button lets the caption under it be hovered
    EXPECT_EQ(tracker.HoverIndex(), 2);
    elements[1]->IsVisible = false;
    tracker.Track({25, 5});
    EXPECT_EQ(tracker.HoverIndex(), 2);
    tracker.Track({50, 50});
    EXPECT_EQ(tracker.HoverIndex(), -1);
    EXPECT_EQ(tracker.Hovered(), nullptr);
}

TEST_F(TrackerTest, TheOldElementIsLeftBeforeTheNewOneIsEnteredAndNoneIsHoveredMeanwhile) {
    Log ordered;
    skin::FrameElementTracker t{elements, ordered};
    ordered.tracker = &t;
    t.Track({15, 5});
    t.Track({25, 5});
    t.Track({25, 6});  // the same element: nothing to tell
    t.Track({50, 50});
    EXPECT_EQ(ordered.calls, (std::vector<std::string>{"enter min @0", "leave min @-1", "enter close @1",
                                                       "leave close @-1"}));
}

TEST_F(TrackerTest, APressedElementKeepsEveryOtherOneFromBeingHovered) {
    EXPECT_EQ(tracker.Press({15, 5}), elements[0].get());
    EXPECT_EQ(tracker.PressedIndex(), 0);
    tracker.Track({25, 5});  // onto the close button: hovers nothing
    EXPECT_EQ(tracker.HoverIndex(), -1);
    EXPECT_EQ(tracker.MoveTarget(), elements[0].get());  // moves still go to the pressed one
    tracker.Track({12, 5});  // back onto the pressed button
    EXPECT_EQ(tracker.HoverIndex(), 0);
    // Released off the button: the element it went down on is reported (its own handler
    // sees the pointer is no longer on it); the release point hovers nothing yet, the next
    // move hovers what is there.
    EXPECT_EQ(tracker.Release({25, 5}), elements[0].get());
    EXPECT_EQ(tracker.PressedIndex(), -1);
    EXPECT_EQ(tracker.HoverIndex(), -1);
    tracker.Track({25, 5});
    EXPECT_EQ(tracker.HoverIndex(), 1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"enter min", "leave min", "enter min", "leave min",
                                                   "enter close"}));
}

TEST_F(TrackerTest, PressesOnNothingAndCancelledPressesLeaveNoPressedElement) {
    EXPECT_EQ(tracker.Press({50, 50}), nullptr);
    EXPECT_EQ(tracker.PressedIndex(), -1);
    EXPECT_EQ(tracker.Release({15, 5}), nullptr);
    tracker.Press({25, 5});
    tracker.CancelPress();
    tracker.Track({15, 5});  // a cancelled press no longer holds the hover
    EXPECT_EQ(tracker.HoverIndex(), 0);
    // Forgetting (the elements are rebuilt) tells no one.
    const size_t calls = log.calls.size();
    tracker.Forget();
    EXPECT_EQ(tracker.HoverIndex(), -1);
    EXPECT_EQ(log.calls.size(), calls);
    elements.clear();
    tracker.Track({15, 5});
    EXPECT_EQ(tracker.Hovered(), nullptr);
}

}  // namespace
