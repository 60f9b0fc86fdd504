// Our own list box: rows, selection, scrolling by wheel and by its bar, keys.
#include "ControlsTestSupport.h"
#include "base/ShortCut.h"
#include "skin/controls/TSkinListBox.h"
#include "skin/controls/TSkinScrollBar.h"

using namespace ctltest;
using skin::TSkinListBox;

namespace {
// Each test builds a fresh form holding one 150 x 100 list box at (10, 10) with rows "Zeile 0",
// "Zeile 1" and so on; a skinned list needs the skin loaded before it is placed.
struct ListBoxTest : ControlsTest {
    TForm* form = nullptr;
    TSkinListBox* list = nullptr;
    void SetUpList(bool skinned, int items) {
        if (skinned) LoadSkin();
        form = MakeForm();
        list = Place<TSkinListBox>(form, {10, 10, 160, 110}, skinned);
        for (int i = 0; i < items; ++i) list->AddItem("Zeile " + std::to_string(i));
        form->Show();
        // Handles what Show queued, so the rows and any scroll bar are laid out before the test
        // looks at them.
        h.ProcessPending();
    }
};
}  // namespace

TEST_F(ListBoxTest, RowsHaveTheFixedHeightAndAClickSelects) {
    SetUpList(false, 3);
    // With inset 2 and rows 20 high, row 1 spans y 22..42, and its right edge is 150 - 2 = 148.
    EXPECT_EQ(list->ItemRect(1), TRect(2, 22, 148, 42));  // inset 2, 20 high
    EXPECT_EQ(list->ScrollBar(), nullptr);                // three rows fit
    // y 30 falls inside row 1 (22..42), so the click selects item 1.
    ClickAt(list, 20, 30);
    EXPECT_EQ(list->ItemIndex(), 1);
    gfx::Bitmap img = Image(form);
    // Form pixels add the list's offset of 10: y 40 is in the selected row 1, while y 60 is in row
    // 2 (42..62), which keeps the window colour.
    EXPECT_EQ(img.Pixel(10 + 100, 10 + 30), Rgb(clHighlight));
    EXPECT_EQ(img.Pixel(10 + 100, 10 + 50), Rgb(clWindow));
}

TEST_F(ListBoxTest, ItemsBeyondTheRowsBringABarThatScrollsTheList) {
    SetUpList(true, 12);
    EXPECT_EQ(list->ItemHeight(), 21);
    ASSERT_NE(list->ScrollBar(), nullptr);
    int rows = list->VisibleRows();
    EXPECT_EQ(list->ScrollBar()->PageSize(), rows);
    // The bar counts in rows: Max is the last item index (12 items give 11), and the page is the
    // number of visible rows.
    EXPECT_EQ(list->ScrollBar()->Max(), 11);
    TPoint p = At(list, 20, 20);
    h.Wheel(p.X, p.Y, -120);  // one notch towards the user: one row down
    EXPECT_EQ(list->TopIndex(), 1);
    EXPECT_EQ(list->ScrollBar()->Position(), 1);
    list->ScrollBar()->SetPosition(50);
    // Position 50 is clamped, so the top row stops where the last page is full: 12 - rows.
    EXPECT_EQ(list->TopIndex(), 12 - rows);  // never beyond the last full page
    list->Clear();
    EXPECT_EQ(list->ScrollBar(), nullptr);
}

TEST_F(ListBoxTest, ArrowKeysMoveTheSelectionAndKeepItVisible) {
    SetUpList(false, 10);
    list->SetFocus();
    list->SetItemIndex(0);
    for (int i = 0; i < 6; ++i) h.Key(base::VK_DOWN);
    EXPECT_EQ(list->ItemIndex(), 6);
    // Six presses from item 0 reach item 6, and the list scrolls only far enough to make it the
    // bottom visible row.
    EXPECT_EQ(list->TopIndex(), 6 - list->VisibleRows() + 1);
    list->SetItemIndex(42);  // no item: nothing is selected
    EXPECT_EQ(list->ItemIndex(), -1);
}
