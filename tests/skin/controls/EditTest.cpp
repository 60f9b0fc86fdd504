// The edit: its text buffer, typing and selecting, the clipboard, both frames.
#include "EditTestSupport.h"

using namespace ctltest;
using skin::TEditBuffer;
using skin::TSkinEdit;

TEST(EditBufferTest, TypingReplacesTheSelectionAndStopsAtMaxLength) {
    TEditBuffer b;
    b.SetText("Größe");
    // "Größe" is five characters but seven UTF-8 bytes.
    EXPECT_EQ(b.Length(), 5u);  // characters, not bytes
    b.MoveTo(2, false);
    // With the caret at 2, extending to 4 selects characters 2 and 3.
    b.MoveTo(4, true);
    EXPECT_EQ(b.SelectedText(), "öß");
    EXPECT_TRUE(b.Insert("x"));
    EXPECT_EQ(b.Text(), "Grxe");
    b.SetMaxLength(6);
    // "Grxe" has 4 characters, so with a maximum of 6 only "12" of "12345" fits.
    b.Insert("12345");
    EXPECT_EQ(b.Text(), "Grx12e");
    EXPECT_TRUE(b.Undo());
    EXPECT_EQ(b.Text(), "Grxe");
    EXPECT_TRUE(b.Undo());  // undoing the undo redoes it
    EXPECT_EQ(b.Text(), "Grx12e");
}

TEST(EditBufferTest, DeletingAndReadOnly) {
    TEditBuffer b;
    b.SetText("abc");
    b.MoveTo(1, false);
    // Deleting the 'a' leaves the caret at 0, so the next backward delete has nothing to remove.
    EXPECT_TRUE(b.DeleteBackward());
    EXPECT_EQ(b.Text(), "bc");
    EXPECT_FALSE(b.DeleteBackward());  // at the start
    EXPECT_TRUE(b.DeleteForward());
    EXPECT_EQ(b.Text(), "c");
    b.SetReadOnly(true);
    EXPECT_FALSE(b.Insert("x"));
    EXPECT_FALSE(b.DeleteForward());
    EXPECT_FALSE(b.Undo());
    // Shown masks each character, so the one remaining character gives one star.
    EXPECT_EQ(b.Shown(U'*'), "*");
}

TEST_F(EditTest, SkinnedEditPlaced20HighPaints21) {
    SetUpEdit(true);
    // The edit was placed 20 high (y 20-40) but reports 21.
    EXPECT_EQ(edit->Height(), 21);
    // Subtracting 3 from each side gives 200 - 6 = 194 and 21 - 6 = 15.
    EXPECT_EQ(edit->ClientRect(), TRect(0, 0, 194, 15));  // inset 3 on every side
    gfx::Bitmap img = Image(form);
    const gfx::Bitmap* pic = edit->SkinPicture();
    ASSERT_NE(pic, nullptr);
    // Focused: the active face (160,150,...) at the frame's left edge.
    EXPECT_EQ(img.Pixel(20, 30), pic->Pixel(160, 160));
    // The edit ends at y 20 + 21 = 41, so this row is the white form background.
    EXPECT_EQ(img.Pixel(20, 41), clWhite);
}

TEST_F(EditTest, TypingSelectingCuttingAndPasting) {
    SetUpEdit(true);
    h.TypeText("Laufwerk C");
    EXPECT_EQ(edit->EditText(), "Laufwerk C");
    // Each of the ten typed characters fires OnChange once.
    EXPECT_EQ(changes, 10);
    // Shift+Left twice selects "C" and the blank; cut puts them on the clipboard.
    h.KeyDown(base::VK_SHIFT);
    h.Key(base::VK_LEFT);
    h.Key(base::VK_LEFT);
    h.KeyUp(base::VK_SHIFT);
    EXPECT_EQ(edit->Buffer().SelectedText(), " C");
    h.KeyDown(base::VK_CONTROL);
    h.Key('X');
    h.KeyUp(base::VK_CONTROL);
    EXPECT_EQ(edit->EditText(), "Laufwerk");
    EXPECT_EQ(Display().ClipboardText(), std::optional<std::string>(" C"));
    h.Key(base::VK_HOME);
    h.KeyDown(base::VK_CONTROL);
    h.Key('V');
    h.KeyUp(base::VK_CONTROL);
    EXPECT_EQ(edit->EditText(), " CLaufwerk");
    h.KeyDown(base::VK_CONTROL);
    h.Key('Z');
    h.KeyUp(base::VK_CONTROL);
    // Ctrl+Z undoes only the paste, restoring the text left after the cut.
    EXPECT_EQ(edit->EditText(), "Laufwerk");
    h.Key(base::VK_END);
    h.Key(base::VK_BACK);
    EXPECT_EQ(edit->EditText(), "Laufwer");
}

TEST_F(EditTest, MouseDragSelectsAndReadOnlyIgnoresTyping) {
    SetUpEdit(false);
    edit->SetEditText("Top-Titel");
    TPoint from = At(edit, 2, 8), to = At(edit, 150, 8);
    // The drag ends at x 150, past the end of the text, so the whole text is selected.
    h.Drag(from, to, 3);
    EXPECT_EQ(edit->Buffer().SelectedText(), "Top-Titel");
    edit->SetReadOnly(true);
    h.TypeText("x");
    EXPECT_EQ(edit->EditText(), "Top-Titel");
}

TEST_F(EditTest, HoverSwitchesTheFrameOfAnUnfocusedEdit) {
    SetUpEdit(true);
    auto* other = Place<TSkinEdit>(form, {20, 60, 220, 80}, true);
    // The focus moves to the second edit, so this one shows its normal face until the pointer
    // hovers over it.
    other->SetFocus();
    h.ProcessPending();
    const gfx::Bitmap* pic = edit->SkinPicture();
    EXPECT_EQ(Image(form).Pixel(20, 30), pic->Pixel(100, 160));  // normal face
    MoveTo(edit, 50, 5);
    EXPECT_TRUE(edit->Hot());
    EXPECT_EQ(Image(form).Pixel(20, 30), pic->Pixel(160, 160));  // active face
    // Point (500,500) lies outside the 400 x 300 form, so the edit is no longer hovered.
    h.MoveTo(500, 500);
    EXPECT_EQ(Image(form).Pixel(20, 30), pic->Pixel(100, 160));
}

TEST_F(EditTest, DisabledPasswordEditShowsStarsInTheDisabledColour) {
    SetUpEdit(true);
    edit->SetEditText("abc");
    edit->SetEditPasswordChar(U'*');
    edit->SetEnabled(false);
    EXPECT_EQ(edit->TextColor(), static_cast<TColor>(9474192));
    gfx::Bitmap img = Image(form);
    // Pixel (150,30) lies inside the edit, right of the three stars, and serves as the background.
    // Ink in the text area means the stars were drawn.
    EXPECT_TRUE(HasInk(img, {23, 21, 60, 38}, img.Pixel(150, 30)));
}

TEST_F(EditTest, UnskinnedFrameAndButtonMode) {
    SetUpEdit(false);
    int clicks = 0;
    edit->SetButtonMode(true);
    edit->OnButtonClick = [&](TObject*) { ++clicks; };
    // The button takes x 180-200, so the client area is 200 - 20 - 4 = 176 wide and 20 - 4 = 16
    // high.
    EXPECT_EQ(edit->ClientRect(), TRect(0, 0, 176, 16));
    EXPECT_EQ(edit->ButtonRect(), TRect(180, 0, 200, 20));
    gfx::Bitmap img = Image(form);
    EXPECT_EQ(img.Pixel(20, 20), Rgb(clBtnShadow));  // focused: shadow outside
    EXPECT_EQ(img.Pixel(21, 21), Rgb(clBtnFace));
    // Point (190,10) lies inside ButtonRect, so the click fires OnButtonClick once.
    ClickAt(edit, 190, 10);
    EXPECT_EQ(clicks, 1);
}
