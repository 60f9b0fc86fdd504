// Face rules (control state -> face, no pixels) and the looks of a face (face -> pixels,
// no input), for the controls whose skinned and plain looks share one face.
#include "ControlsTestSupport.h"
#include "base/ShortCut.h"
#include "skin/controls/ButtonFace.h"
#include "skin/controls/CheckRadioFace.h"
#include "skin/controls/PartFaces.h"
#include "skin/controls/TSkinButton.h"
#include "skin/controls/TSkinCheckRadioBox.h"
#include "skin/controls/TSkinScrollBar.h"

using namespace ctltest;
using skin::TButtonState;
using skin::TCheckRadioState;
using skin::TControlFace;

namespace {

// --- button rules --------------------------------------------------------------------

TButtonState Button(bool down, bool hot, bool focused, bool mouseHeld = false) {
    TButtonState s;
    s.down = down;
    s.hot = hot;
    s.focused = focused;
    s.mouseHeld = mouseHeld;
    return s;
}

// Each row pairs a state with the face it must give. The pressed face needs the press to be down
// and either the pointer on the button or no mouse hold, as with Space. A mouse press dragged off
// the button drops to the focused face, so it is active only if the button has focus.
TEST(ButtonFaceRules, ThePressedFaceShowsWhileThePressIsLive) {
    struct Row {
        const char* what;
        TButtonState state;
        bool active, down;
    } rows[] = {
        {"mouse press over the button", Button(true, true, true, true), true, true},
        {"keyboard press (Space held, pointer elsewhere)", Button(true, false, true), true, true},
        {"mouse press dragged out: the focused face", Button(true, false, true, true), true, false},
        {"mouse press dragged out, not focusable", Button(true, false, false, true), false, false},
        {"hot only", Button(false, true, false), true, false},
        {"focused only", Button(false, false, true), true, false},
        {"nothing", Button(false, false, false), false, false},
    };
    // No row sets morphing, so none of these faces may report a fade.
    for (const Row& row : rows) {
        TControlFace face = skin::ButtonFace(row.state);
        EXPECT_EQ(face.active, row.active) << row.what;
        EXPECT_EQ(face.down, row.down) << row.what;
        EXPECT_FALSE(face.Fading()) << row.what;
    }
}

// The same down state, with no hot and no focus, shows pressed only when grouped; ungrouped it
// falls to the plain face.
TEST(ButtonFaceRules, AGroupedButtonShowsDownWheneverItIsDown) {
    TButtonState s = Button(true, false, false);
    s.grouped = true;
    EXPECT_TRUE(skin::ButtonFace(s).down);
    s.grouped = false;
    EXPECT_FALSE(skin::ButtonFace(s).down);
}

// A down and hot state with a disabled record face maps to an inactive, not down, disabled face.
// Without that face the down and hot state keeps showing pressed.
TEST(ButtonFaceRules, ADisabledFaceOfTheRecordStandsForEveryState) {
    TButtonState s = Button(true, true, false);
    s.enabled = false;
    s.hasDisabledFace = true;
    TControlFace face = skin::ButtonFace(s);
    EXPECT_FALSE(face.active);
    EXPECT_FALSE(face.down);
    EXPECT_FALSE(face.enabled);
    s.hasDisabledFace = false;  // without one the pressed face still shows
    EXPECT_TRUE(skin::ButtonFace(s).down);
}

// The progress passes through as face.morph (0.4 here). FadeEnd(face, false) and FadeEnd(face,
// true) give the inactive and active ends, and neither end fades itself. A disabled button never
// fades, nor does one that is not morphing, whatever progress is left.
TEST(ButtonFaceRules, TheFadeMixesOnlyAnEnabledMorphingButtonBetweenItsEnds) {
    TButtonState s = Button(false, true, false);
    s.morphing = true;
    s.morphProgress = 0.4;
    TControlFace face = skin::ButtonFace(s);
    EXPECT_TRUE(face.Fading());
    EXPECT_DOUBLE_EQ(face.morph, 0.4);
    TControlFace from = skin::FadeEnd(face, false), to = skin::FadeEnd(face, true);
    EXPECT_FALSE(from.active);
    EXPECT_TRUE(to.active);
    EXPECT_FALSE(from.Fading() || to.Fading());
    s.enabled = false;
    EXPECT_FALSE(skin::ButtonFace(s).Fading());
    s.enabled = true;
    s.morphing = false;  // a progress left over from another skin is no fade
    EXPECT_FALSE(skin::ButtonFace(s).Fading());
}

// Morphing at progress 1 keeps the active face with nothing hot or focused. Once morphing stops,
// the plain face returns.
TEST(ButtonFaceRules, AFinishedFadeInShowsTheActiveFaceUntilItFadesOut) {
    TButtonState s = Button(false, false, false);
    s.morphing = true;
    s.morphProgress = 1;
    EXPECT_TRUE(skin::ButtonFace(s).active);
    s.morphing = false;
    EXPECT_FALSE(skin::ButtonFace(s).active);
}

// The rows imply the cell order: 1 normal, 2 disabled, 3 down, 4 active. A cell the strip lacks
// falls back to 1. For example, a keyboard press with 2 cells gives 1, and hot with 3 cells gives
// 1.
TEST(ButtonFaceRules, GlyphCellFollowsTheFaceAndTheNumberOfCells) {
    struct Row {
        const char* what;
        TButtonState state;
        int numGlyphs, cell;
    } rows[] = {
        {"keyboard press, 3 cells", Button(true, false, true), 3, 3},
        {"keyboard press, 2 cells", Button(true, false, true), 2, 1},
        {"keyboard press, 4 cells", Button(true, false, true), 4, 3},
        {"focused, 4 cells", Button(false, false, true), 4, 4},
        {"hot, 3 cells", Button(false, true, false), 3, 1},
        {"normal, 4 cells", Button(false, false, false), 4, 1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(skin::ButtonGlyphCell(skin::ButtonFace(row.state), row.numGlyphs), row.cell) << row.what;
    // Disabled takes cell 2 when there are two cells, and falls back to 1 with a single cell.
    TButtonState disabled = Button(false, false, false);
    disabled.enabled = false;
    EXPECT_EQ(skin::ButtonGlyphCell(skin::ButtonFace(disabled), 2), 2);
    EXPECT_EQ(skin::ButtonGlyphCell(skin::ButtonFace(disabled), 1), 1);
}

// --- check and radio box rules -------------------------------------------------------

TEST(CheckRadioFaceRules, HotOrFocusedShowsTheActiveFaceAndTheCheckedStateIsKept) {
    // All eight combinations of hot, focused and checked are checked. Active is hot or focused,
    // hot and checked pass through, and a check box face is never down.
    for (bool hot : {false, true})
        for (bool focused : {false, true})
            for (bool checked : {false, true}) {
                TCheckRadioState s;
                s.hot = hot;
                s.focused = focused;
                s.checked = checked;
                TControlFace face = skin::CheckRadioFace(s);
                EXPECT_EQ(face.active, hot || focused) << hot << focused << checked;
                EXPECT_EQ(face.hot, hot);
                EXPECT_EQ(face.checked, checked);
                EXPECT_FALSE(face.down);
            }
}

// A progress alone is no fade. Morphing makes it fade, and progress 1 ends the fade even while
// morphing stays set.
TEST(CheckRadioFaceRules, OnlyAMorphingRecordFades) {
    TCheckRadioState s;
    s.hot = true;
    s.morphProgress = 0.3;
    EXPECT_FALSE(skin::CheckRadioFace(s).Fading());
    s.morphing = true;
    EXPECT_TRUE(skin::CheckRadioFace(s).Fading());
    s.morphProgress = 1;
    EXPECT_FALSE(skin::CheckRadioFace(s).Fading());
}

// --- parts: the combo box's button, the scroll bar's buttons and thumb -----------------

TEST(PartFaceRules, TheComboButtonShowsPressedOnlyWhileThePointerStaysOnIt) {
    // Fields as the checks below read them: enabled, focused, hot, pressed. A press with the
    // pointer off the button is neither active nor down; pressed and hot gives down.
    struct Row {
        bool hot, pressed, active, down;
    } rows[] = {{false, false, false, false}, {true, false, true, false}, {false, true, false, false},
                {true, true, true, true}};
    for (const Row& row : rows) {
        TControlFace face = skin::ComboBoxFace({true, false, row.hot, row.pressed});
        EXPECT_EQ(face.active, row.active) << row.hot << row.pressed;
        EXPECT_EQ(face.down, row.down) << row.hot << row.pressed;
    }
    EXPECT_TRUE(skin::ComboBoxFace({true, true, false, false}).focused);
    EXPECT_FALSE(skin::ComboBoxFace({false, false, false, false}).enabled);
}

TEST(PartFaceRules, ScrollBarButtonsFollowTheirOwnPartAndTheThumbItsDrag) {
    using skin::sbpDecButton;
    using skin::sbpIncButton;
    using skin::sbpNone;
    using skin::sbpThumb;
    // A press on the up button, the pointer moved onto the down button.
    skin::TScrollBarFace moved = skin::ScrollBarFace({true, false, sbpDecButton, sbpIncButton});
    EXPECT_TRUE(moved.decButton.hot);
    EXPECT_FALSE(moved.decButton.down);
    EXPECT_FALSE(moved.incButton.active);
    // The thumb dragged with the pointer off it still shows pressed.
    skin::TScrollBarFace dragged = skin::ScrollBarFace({true, false, sbpNone, sbpThumb});
    EXPECT_TRUE(dragged.thumb.down);
    EXPECT_TRUE(dragged.thumb.active);
    EXPECT_FALSE(dragged.thumb.hot);
    // A focused bar shows its thumb pressed; a disabled one shows none.
    EXPECT_TRUE(skin::ScrollBarFace({true, true, sbpNone, sbpNone}).thumb.down);
    EXPECT_FALSE(skin::ScrollBarFace({true, false, sbpThumb, sbpNone}).thumb.down);
    EXPECT_FALSE(skin::ScrollBarFace({false, false, sbpNone, sbpNone}).showsThumb);
}

TEST(PartFaceRules, ExPanelButtonsShowPressedOnlyTheOneThePressWentDownOnWhileHot) {
    using skin::epbClose;
    using skin::epbNone;
    using skin::epbRoll;
    // Fields: enabled, the hot button, then the button the press went down on. Only a button that
    // is both hot and pressed shows down.
    skin::TExPanelFace idle = skin::ExPanelFace({true, epbNone, epbNone});
    EXPECT_FALSE(idle.closeButton.active || idle.rollButton.active);
    skin::TExPanelFace hotClose = skin::ExPanelFace({true, epbClose, epbNone});
    EXPECT_TRUE(hotClose.closeButton.hot);
    EXPECT_FALSE(hotClose.closeButton.down);
    EXPECT_FALSE(hotClose.rollButton.hot);
    skin::TExPanelFace pressedRoll = skin::ExPanelFace({true, epbRoll, epbRoll});
    EXPECT_TRUE(pressedRoll.rollButton.down);
    EXPECT_FALSE(pressedRoll.closeButton.down);
    // Pressed on the roll button, the pointer moved off it: neither shows pressed.
    skin::TExPanelFace movedOff = skin::ExPanelFace({true, epbNone, epbRoll});
    EXPECT_FALSE(movedOff.rollButton.down || movedOff.rollButton.active);
    EXPECT_FALSE(skin::ExPanelFace({false, epbNone, epbNone}).closeButton.enabled);
}

// --- looks ---------------------------------------------------------------------------

struct LookButton : skin::TSkinButton {
    using TSkinButton::TSkinButton;
    using TSkinButton::DrawPlainLook;
    using TSkinButton::DrawSkinLook;
};

// Like LookButton above, these subclasses only bring the protected draw methods into reach, so a
// look can be drawn from a face directly.
struct LookBox : skin::TSkinCheckRadioBox {
    using TSkinCheckRadioBox::TSkinCheckRadioBox;
    using TSkinCheckRadioBox::DrawPlainLook;
};

struct LookBar : skin::TSkinScrollBar {
    using TSkinScrollBar::TSkinScrollBar;
    using TSkinScrollBar::DrawPlainLook;
};

// Cell i of a strip is filled with kCellColors[i], so strips hold at most four cells.
constexpr TColor kCellColors[] = {base::RGB(255, 0, 0), base::RGB(0, 255, 0), base::RGB(0, 0, 255),
                                  base::RGB(255, 255, 0)};

// A strip of `cells` 8 x 8 cells of the colours above; the bottom row is magenta, the
// cells' transparent colour.
gfx::Bitmap Strip(int cells) {
    // Column x belongs to cell x / 8. Row 7 is magenta in every cell, so only rows 0 to 6 carry
    // the cell's colour.
    gfx::Bitmap b(8 * cells, 8);
    for (int x = 0; x < b.Width(); ++x)
        for (int y = 0; y < 8; ++y) b.SetPixel(x, y, y == 7 ? base::RGB(255, 0, 255) : kCellColors[x / 8]);
    return b;
}

int Count(const gfx::Bitmap& b, TColor color) {
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) n += b.Pixel(x, y) == color;
    return n;
}

// The cell (1..4) whose colour the picture shows, 0 for none or several.
int ShownCell(const gfx::Bitmap& b) {
    // The first colour found sets the cell number. A second colour sets -1, which stays -1 because
    // shown is then non-zero. For example, red and blue both present give -1, returned as 0.
    int shown = 0;
    for (int i = 0; i < 4; ++i)
        if (Count(b, kCellColors[i]) > 0) shown = shown ? -1 : i + 1;
    return shown < 0 ? 0 : shown;
}

struct ButtonLookTest : ControlsTest {
    LookButton* button = nullptr;
    // The glyph count is set before the glyph, so the strip is split into that many cells.
    void SetUpButton(bool skinned, int cells) {
        if (skinned) LoadSkin();
        TForm* form = MakeForm();
        button = Place<LookButton>(form, {20, 20, 120, 45}, skinned);
        button->SetNumGlyphs(cells);
        button->SetGlyph(Strip(cells));
        form->Show();
        h.ProcessPending();
    }
    // Draws the given face into a fresh bitmap of the button's size, with no input or state
    // involved. Skinned below does the same through the skin look.
    gfx::Bitmap Plain(const TControlFace& face) {
        gfx::Bitmap b(button->Width(), button->Height());
        button->DrawPlainLook(b, face);
        return b;
    }
    gfx::Bitmap Skinned(const TControlFace& face) {
        gfx::Bitmap b(button->Width(), button->Height());
        button->DrawSkinLook(b, face);
        return b;
    }
};

// The morph is set to the face's own end, 1 when active and 0 otherwise, so the face never sits
// mid-fade.
TControlFace Face(bool active, bool down) {
    TControlFace f;
    f.active = active;
    f.down = down;
    f.morph = active ? 1 : 0;
    return f;
}

// With four cells: normal shows 1, active shows 4, and active and down shows 3, in both looks
// alike.
TEST_F(ButtonLookTest, BothLooksShowTheFacesGlyphCell) {
    SetUpButton(true, 4);
    struct Row {
        TControlFace face;
        int cell;
    } rows[] = {{Face(false, false), 1}, {Face(true, false), 4}, {Face(true, true), 3}};
    for (const Row& row : rows) {
        EXPECT_EQ(ShownCell(Plain(row.face)), row.cell);
        EXPECT_EQ(ShownCell(Skinned(row.face)), row.cell);
    }
}

// Pixel (2, 2) lies inside the frame, and the normal face's corner (0, 0) is the shadow frame.
TEST_F(ButtonLookTest, PlainLookFillsByTheFace) {
    SetUpButton(false, 1);
    EXPECT_EQ(Plain(Face(true, true)).Pixel(2, 2), Rgb(skin::kPressedFill));
    EXPECT_EQ(Plain(Face(true, false)).Pixel(2, 2), Rgb(skin::kHotFill));
    gfx::Bitmap normal = Plain(Face(false, false));
    EXPECT_EQ(normal.Pixel(0, 0), Rgb(clBtnShadow));
    EXPECT_EQ(normal.Pixel(2, 2), Rgb(clBtnFace));
}

// The button pressed from the keyboard with three cells: the down cell, whatever the look.
TEST_F(ButtonLookTest, KeyboardPressShowsTheDownCellWithAndWithoutSkin) {
    // The pointer is moved far off the button so it is not hot. The down cell then comes from the
    // held Space alone, and releasing Space clears it.
    for (bool skinned : {false, true}) {
        SetUpButton(skinned, 3);
        button->SetFocus();
        h.MoveTo(700, 500);
        h.KeyDown(base::VK_SPACE);
        TControlFace face = button->Face();
        EXPECT_TRUE(face.down) << skinned;
        EXPECT_EQ(ShownCell(Image(static_cast<TForm*>(button->Parent()))), 3) << skinned;
        h.KeyUp(base::VK_SPACE);
        EXPECT_FALSE(button->Face().down) << skinned;
    }
}

TEST_F(ControlsTest, ScrollBarPlainLookDrawsEachPartByItsFace) {
    TForm* form = MakeForm();
    auto* bar = Place<LookBar>(form, {10, 10, 210, 30}, false);
    form->Show();
    h.ProcessPending();
    // The part rectangles are taken from the bar itself. The face is then set by hand, so each
    // part's fill can be told apart: pressed thumb, hot up button, plain down button.
    skin::TSkinScrollBar::Parts parts = bar->ComputeParts();
    skin::TScrollBarFace face = skin::ScrollBarFace({true, false, skin::sbpNone, skin::sbpNone});
    face.thumb.active = face.thumb.down = true;
    face.incButton.hot = face.incButton.active = true;
    gfx::Bitmap b(bar->Width(), bar->Height());
    bar->DrawPlainLook(b, face);
    EXPECT_EQ(b.Pixel(parts.thumb.Left + 2, parts.thumb.Top + 2), Rgb(skin::kPressedFill));
    EXPECT_EQ(b.Pixel(parts.incButton.Left + 1, parts.incButton.Top + 1), Rgb(skin::kHotFill));
    EXPECT_EQ(b.Pixel(parts.decButton.Left + 1, parts.decButton.Top + 1), Rgb(clBtnFace));
    // With showsThumb cleared the thumb's place is drawn as plain face colour, overwriting the
    // pressed fill drawn before.
    face.showsThumb = false;
    bar->DrawPlainLook(b, face);
    EXPECT_EQ(b.Pixel(parts.thumb.Left + 2, parts.thumb.Top + 2), Rgb(clBtnFace));
}

TEST_F(ControlsTest, CheckBoxPlainLookMarksHotAndActiveApart) {
    TForm* form = MakeForm();
    auto* box = Place<LookBox>(form, {10, 10, 160, 35}, false);
    form->Show();
    h.ProcessPending();
    // One face is hot and active, the other focused and active, so the two looks differ only in
    // hot versus focus.
    TControlFace hot;
    hot.hot = hot.active = true;
    TControlFace focused;
    focused.focused = focused.active = true;
    gfx::Bitmap a(box->Width(), box->Height()), b(box->Width(), box->Height());
    box->DrawPlainLook(a, hot);
    box->DrawPlainLook(b, focused);
    // The 14-pixel box is centred vertically. With a height of 25 it starts at 25 / 2 - 7 = 5.
    int boxTop = box->Height() / 2 - 7;
    EXPECT_EQ(a.Pixel(3, boxTop), kNavyRgb());       // the box's frame follows hot
    EXPECT_EQ(b.Pixel(3, boxTop), Rgb(clBtnShadow));
    EXPECT_EQ(b.Pixel(0, 0), Rgb(clBtnShadow));      // the frame round the box follows active
    EXPECT_EQ(b.Pixel(box->Width() - 1, 5), Rgb(clBtnShadow));
}

}  // namespace
