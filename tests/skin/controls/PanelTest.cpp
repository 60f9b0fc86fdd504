// Panels, group boxes and expanding panels: child areas, captions, rolling.
#include "ControlsTestSupport.h"
#include "skin/controls/TSkinExPanel.h"
#include "skin/controls/TSkinGroupBox.h"

using namespace ctltest;
using skin::TSkinExPanel;
using skin::TSkinGroupBox;
using skin::TSkinPanel;

// The box spans x 10..259, so it is 249 wide. Its caption area, inset 3 on each side, runs from 3
// to 246, with its centre at (3 + 246) / 2 = 124.5.
TEST_F(ControlsTest, GroupBox249WideCentresItsCaptionBetween3And246) {
    LoadSkin();
    TForm* form = MakeForm();
    auto* g = Place<TSkinGroupBox>(form, {10, 10, 259, 110}, true);
    g->SetCaption("Laufwerk");
    auto* child = new TSkinPanel(form);
    child->SetParent(g);
    child->SetBounds(20, 40, 50, 30);
    form->Show();
    EXPECT_EQ(g->CaptionRect(), TRect(3, 2, 246, 18));
    // Children keep their places, so the caption does not push them down.
    EXPECT_EQ(child->BoundsRect(), TRect(20, 40, 70, 70));  // children keep their places
    gfx::Bitmap img = Image(form);
    // The caption's ink: first and last dark columns lie symmetric about x 124.5.
    int first = -1, last = -1;
    // The test skin's caption ink colour; each pixel of the caption area is compared with it.
    TColor ink = static_cast<TColor>(2893864);
    // Scans the caption area in form coordinates (offset 10) and records the leftmost and
    // rightmost columns that hold the ink. The midpoint of these two columns must lie within 2
    // pixels of 124.5.
    for (int x = 3; x < 246; ++x)
        for (int y = 2; y < 18; ++y)
            if (img.Pixel(10 + x, 10 + y) == ink) {
                if (first < 0) first = x;
                last = x;
            }
    ASSERT_GE(first, 0);
    EXPECT_NEAR((first + last) / 2.0, 124.5, 2.0);
}

TEST_F(ControlsTest, PanelChildAreaWithAndWithoutSkin) {
    TForm* form = MakeForm();
    auto* p = Place<TSkinPanel>(form, {0, 0, 200, 100}, false);
    // A plain panel with its default border is inset 1 on every side: 200 x 100 becomes 1..199 by
    // 1..99.
    EXPECT_EQ(p->ChildArea(), TRect(1, 1, 199, 99));
    p->SetCaptionMode(true);
    // The caption bar takes the rows down to 23, so children start below it.
    EXPECT_EQ(p->ChildArea(), TRect(1, 23, 199, 99));
    p->SetBorderStyle(skin::bvNone);
    p->SetCaptionMode(false);
    // With no border and no caption bar, the child area is the whole panel.
    EXPECT_EQ(p->ChildArea(), TRect(0, 0, 200, 100));
    LoadSkin();
    p->SetSkinData(&skinData);
    p->SetBorderStyle(skin::bvRaised);
    EXPECT_EQ(p->ChildArea(), TRect(2, 2, 198, 98));  // inset 2 on every side
}

TEST_F(ControlsTest, PanelRollUpHidesAndRestoresOnlyVisibleChildren) {
    TForm* form = MakeForm();
    auto* p = Place<TSkinPanel>(form, {0, 0, 200, 100}, false);
    p->SetCaptionMode(true);
    p->SetRollUpMode(true);
    auto* a = new TSkinPanel(form);
    a->SetParent(p);
    a->SetBounds(10, 40, 50, 30);
    auto* b = new TSkinPanel(form);
    b->SetParent(p);
    b->Hide();
    form->Show();
    // y 10 lies in the caption bar, which covers the top 23 rows.
    ClickAt(p, 50, 10);  // a click in the caption bar rolls it up
    EXPECT_TRUE(p->RollUpState());
    // Rolled up, only the caption bar's 23 rows remain.
    EXPECT_EQ(p->Height(), 23);
    EXPECT_FALSE(a->Visible());
    ClickAt(p, 50, 10);
    EXPECT_EQ(p->Height(), 100);
    EXPECT_TRUE(a->Visible());
    // b was hidden before the roll-up and stays hidden, so restoring shows only the children that
    // were visible when the panel rolled.
    EXPECT_FALSE(b->Visible());
}

namespace {
// The fixture places a 150 x 100 panel at (10, 10) with two children at the same bounds, one of
// them hidden. It also counts OnChangeRollState events in changes.
struct ExPanelTest : ControlsTest {
    TForm* form = nullptr;
    TSkinExPanel* panel = nullptr;
    TControl* shown = nullptr;
    TControl* hidden = nullptr;
    int changes = 0;
    void SetUpPanel(bool skinned) {
        if (skinned) LoadSkin();
        form = MakeForm();
        panel = Place<TSkinExPanel>(form, {10, 10, 160, 110}, skinned);
        panel->SetCaption("Speicherkapazität:");
        shown = new TSkinPanel(form);
        shown->SetParent(panel);
        shown->SetBounds(10, 40, 50, 30);
        hidden = new TSkinPanel(form);
        hidden->SetParent(panel);
        hidden->SetBounds(10, 40, 50, 30);
        hidden->Hide();
        panel->OnChangeRollState = [this](TObject*) { ++changes; };
        form->Show();
        h.ProcessPending();
    }
};
}  // namespace

TEST_F(ExPanelTest, RollingVerticallyRestoresHeightAndOnlyTheVisibleChildren) {
    SetUpPanel(true);
    panel->SetRollState(true);
    // The skinned rolled height is 20.
    EXPECT_EQ(panel->Height(), 20);
    EXPECT_FALSE(shown->Visible());
    // While the panel is rolled, a new height is refused.
    panel->SetHeight(80);  // alignment cannot stretch it
    EXPECT_EQ(panel->Height(), 20);
    // Setting the same roll state again fires no event, so changes stays at 1.
    panel->SetRollState(true);  // unchanged: no event
    EXPECT_EQ(changes, 1);
    panel->SetRollState(false);
    EXPECT_EQ(panel->Height(), 100);
    EXPECT_TRUE(shown->Visible());
    EXPECT_FALSE(hidden->Visible());
    EXPECT_EQ(changes, 2);
}

TEST_F(ExPanelTest, RollingSidewaysKeepsTheRolledWidth) {
    SetUpPanel(true);
    panel->SetRollKind(skin::rkRollHorizontal);
    panel->SetRollState(true);
    // A sideways roll shrinks only the width and leaves the height at 100.
    EXPECT_EQ(panel->Width(), 20);
    EXPECT_EQ(panel->Height(), 100);
    panel->SetRollState(false);
    EXPECT_EQ(panel->Width(), 150);
}

TEST_F(ExPanelTest, RollButtonRollsOnlyWhenReleasedOnIt) {
    SetUpPanel(false);
    TRect roll = panel->RollButtonRect();
    TRect close = panel->CloseButtonRect();
    // Without skin: squares of 21 - 6 = 15 pixels, 3 from the top, close ending at 148.
    EXPECT_EQ(close, TRect(133, 3, 148, 18));
    // The plain panel's right inset of 2 puts the close button's end at 148; 148 - 15 gives its
    // left edge of 133, and the roll button sits right beside it at 118..133.
    EXPECT_EQ(roll, TRect(118, 3, 133, 18));
    // The first press is released outside the button, so nothing happens. The second press leaves
    // the button and comes back before the release, and that does roll the panel.
    MoveTo(panel, roll.Left + 5, roll.Top + 5);
    h.Press();
    MoveTo(panel, 40, 60);
    h.Release();
    EXPECT_FALSE(panel->RollState());
    MoveTo(panel, roll.Left + 5, roll.Top + 5);
    h.Press();
    MoveTo(panel, 40, 60);
    MoveTo(panel, roll.Left + 5, roll.Top + 5);
    h.Release();
    EXPECT_TRUE(panel->RollState());
    EXPECT_EQ(panel->Height(), 21);
}

TEST_F(ExPanelTest, CloseButtonHidesThePanelAndFiresOnClose) {
    SetUpPanel(true);
    int closed = 0;
    panel->OnClose = [&](TObject*) { ++closed; };
    TRect close = panel->CloseButtonRect();
    // The skinned close button is 14 wide.
    EXPECT_EQ(close.Width(), 14);
    MoveTo(panel, close.Left + 3, close.Top + 3);
    h.Press();
    h.Release();
    EXPECT_FALSE(panel->Visible());
    EXPECT_EQ(closed, 1);
}

TEST_F(ExPanelTest, ACaptionTooLongForTheRoomBeforeTheButtonsEndsWithThreeDots) {
    for (bool skinned : {true, false}) {
        // Both looks run in one test; SetUpPanel builds a new form for each pass.
        SetUpPanel(skinned);
        panel->SetShowCloseButton(true);
        panel->SetShowRollButton(true);
        panel->SetCaption("Laufwerksinformation: alles");
        gfx::Bitmap img = Image(form);
        // The caption may only use the room left of whichever button comes first.
        const int right = std::min(panel->RollButtonRect().Left, panel->CloseButtonRect().Left);
        // Dark pixels of the caption band, by column, up to the first button.
        auto dark = [&](int x, int y) {
            TColor c = img.Pixel(10 + x, 10 + y);
            // A pixel counts as dark when its three channels add up to less than 250.
            return base::GetRValue(c) + base::GetGValue(c) + base::GetBValue(c) < 250;
        };
        // The band runs from row 1 to two rows below the roll button's bottom.
        const int band = panel->RollButtonRect().Bottom + 2;
        // A group is a run of adjacent columns that hold dark pixels, along with their vertical
        // extent. top starts huge and bottom starts at -1, so the first pixel sets both.
        struct Group { int first = 0, last = 0, top = 1 << 20, bottom = -1; };
        std::vector<Group> groups;
        for (int x = 0; x < right; ++x) {
            bool any = false;
            for (int y = 1; y < band; ++y)
                if (dark(x, y)) {
                    // A new group starts at a column's first dark pixel, unless the previous
                    // column continued the last group.
                    if (!any && (groups.empty() || groups.back().last != x - 1)) groups.push_back({x, x});
                    any = true;
                    groups.back().last = x;
                    groups.back().top = std::min(groups.back().top, y);
                    groups.back().bottom = std::max(groups.back().bottom, y);
                }
        }
        // At least four marks are needed: some text plus the three dots.
        ASSERT_GE(groups.size(), 4u) << skinned;
        // The last three marks are dots: no taller than three rows, on one line.
        for (size_t i = groups.size() - 3; i < groups.size(); ++i) {
            EXPECT_LE(groups[i].bottom - groups[i].top, 2) << skinned << " mark " << i;
            EXPECT_EQ(groups[i].bottom, groups.back().bottom) << skinned;
        }
    }
}
