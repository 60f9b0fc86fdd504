// The combo box's drop-down button: which picture of the skin it shows when hovered,
// pressed on the button, pressed on the item area and disabled; and Enter with the list
// closed, which belongs to the form's default button.
#include "ControlsTestSupport.h"
#include "base/ShortCut.h"
#include "skin/TStoredSkin.h"
#include "skin/controls/TSkinButton.h"
#include "skin/controls/TSkinComboBox.h"
#include "skin/controls/TSkinPanel.h"

using namespace ctltest;
using skin::TSkinComboBox;

namespace {

// The test skin's combo picture: the face, the normal button inside it (41..58, as the
// stored skin has it) and one solid cell for each of the hot, pressed and disabled
// button pictures, so that a wrong cell shows as a wrong colour.
constexpr TColor kFace = base::RGB(150, 150, 150);
constexpr TColor kNormalButton = base::RGB(90, 90, 90);
constexpr TColor kHotCell = base::RGB(220, 40, 40);
constexpr TColor kDownCell = base::RGB(40, 160, 40);
constexpr TColor kDisabledCell = base::RGB(40, 40, 220);

void Fill(gfx::Bitmap& b, const TRect& r, TColor color) {
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) b.SetPixel(x, y, color);
}

gfx::Bitmap ComboPicture() {
    gfx::Bitmap b(120, 21);
    b.Fill(kFace);
    Fill(b, {41, 0, 58, 21}, kNormalButton);
    Fill(b, {60, 0, 77, 21}, kHotCell);
    Fill(b, {80, 0, 97, 21}, kDownCell);
    Fill(b, {100, 0, 117, 21}, kDisabledCell);
    return b;
}

const char* const kComboSkin =
    "[VERSION]\nskinname=Knopfzellen\n[PICTURES]\n[FORMINFO]\n[SKINOBJECTS]\ncount=0\n"
    "[SKINCONTROLS]\ncount=1\n0=combobox:combobox\n"
    "[combobox]\npictureindex=0\nskinrect=0,0,58,21\nlefttoppoint=3,10\nrighttoppoint=40,10\n"
    "clientrect=2,2,39,19\nbuttonrect=41,0,58,21\nactivebuttonrect=60,0,77,21\n"
    "downbuttonrect=80,0,97,21\nunenabledbuttonrect=100,0,117,21\n";

// Where the button is sampled, in box coordinates: its corners and its middle (a box
// 161 wide has its button at 144,0,161,21).
const TPoint kButtonProbes[] = {{144, 0}, {152, 10}, {160, 20}};
const TPoint kBoxAt{20, 20};

struct ComboButtonTest : ControlsTest {
    skin::TStoredSkin stored;
    TForm* form = nullptr;
    TSkinComboBox* box = nullptr;

    void SetUpBox(bool chromeSkin) {
        if (chromeSkin) {
            LoadSkin();
        } else {
            stored.SetIniStrings(skin::SplitLines(kComboSkin));
            stored.Pictures().activepictures.push_back(ComboPicture());
            skinData.SetStoredSkin(&stored);
            ASSERT_FALSE(skinData.Empty());
        }
        form = MakeForm({0, 0, 400, 400});
        box = Place<TSkinComboBox>(form, TRect::FromSize(kBoxAt.X, kBoxAt.Y, 161, 21), true);
        box->SetItems({"eins", "zwei", "drei"});  // nothing selected: the item area stays bare
        form->Show();
        h.ProcessPending();
        ASSERT_EQ(box->ButtonRect(), TRect(144, 0, 161, 21));
    }
    // The colours the probes show.
    std::vector<TColor> ButtonColours() {
        gfx::Bitmap img = Image(form);
        std::vector<TColor> colours;
        for (TPoint p : kButtonProbes) colours.push_back(img.Pixel(kBoxAt.X + p.X, kBoxAt.Y + p.Y));
        return colours;
    }
    static std::vector<TColor> All(TColor c) { return {c, c, c}; }
    // Whether the button rectangle shows exactly `cell` of the box's picture.
    bool ShowsCell(const TRect& cell) {
        gfx::Bitmap img = Image(form);
        const gfx::Bitmap* pic = box->SkinPicture();
        const TRect b = box->ButtonRect();
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                if (img.Pixel(kBoxAt.X + b.Left + x, kBoxAt.Y + b.Top + y) !=
                    pic->Pixel(cell.Left + x, cell.Top + y))
                    return false;
        return true;
    }
    static bool SameCells(const gfx::Bitmap& pic, const TRect& a, const TRect& b) {
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (pic.Pixel(a.Left + x, a.Top + y) != pic.Pixel(b.Left + x, b.Top + y)) return false;
        return true;
    }
};

}  // namespace

TEST_F(ComboButtonTest, HoveringTheButtonShowsTheHotCellAndLeavingTheNormalButton) {
    SetUpBox(false);
    EXPECT_EQ(ButtonColours(), All(kNormalButton));
    MoveTo(box, 150, 10);
    ASSERT_TRUE(box->ButtonHot());
    EXPECT_EQ(ButtonColours(), All(kHotCell));
    EXPECT_EQ(Image(form).Pixel(kBoxAt.X + 100, kBoxAt.Y + 10), kFace);  // the item area keeps its face
    MoveTo(box, 100, 10);  // over the item area: no longer hot
    EXPECT_FALSE(box->ButtonHot());
    EXPECT_EQ(ButtonColours(), All(kNormalButton));
    MoveTo(box, 150, 10);
    h.MoveTo(300, 300);  // leaving the box
    EXPECT_EQ(ButtonColours(), All(kNormalButton));
}

TEST_F(ComboButtonTest, APressOnTheButtonShowsTheDownCellUntilItsRelease) {
    SetUpBox(false);
    MoveTo(box, 150, 10);
    h.Press();
    ASSERT_TRUE(box->IsListOpen());
    ASSERT_TRUE(box->ButtonPressed());
    EXPECT_EQ(ButtonColours(), All(kDownCell));
    h.Release();  // still over the button: hot again
    EXPECT_FALSE(box->ButtonPressed());
    EXPECT_EQ(ButtonColours(), All(kHotCell));
    box->CloseList(false);
}

TEST_F(ComboButtonTest, APressOnTheItemAreaOpensTheListWithoutAButtonPicture) {
    SetUpBox(false);
    MoveTo(box, 60, 10);
    h.Press();
    ASSERT_TRUE(box->IsListOpen());
    EXPECT_TRUE(box->ButtonPressed());
    EXPECT_FALSE(box->ButtonHot());
    EXPECT_EQ(ButtonColours(), All(kNormalButton));
    h.Release();
    box->CloseList(false);
}

TEST_F(ComboButtonTest, ADisabledBoxShowsTheDisabledCellAlsoUnderThePointerAndInADisabledContainer) {
    SetUpBox(false);
    box->SetEnabled(false);
    EXPECT_EQ(ButtonColours(), All(kDisabledCell));
    box->SetEnabled(true);
    EXPECT_EQ(ButtonColours(), All(kNormalButton));
    // Disabled under the pointer: the disabled picture wins over the hot one.
    MoveTo(box, 150, 10);
    ASSERT_EQ(ButtonColours(), All(kHotCell));
    box->SetEnabled(false);
    ASSERT_TRUE(box->ButtonHot());
    EXPECT_EQ(ButtonColours(), All(kDisabledCell));
    box->SetEnabled(true);
    h.MoveTo(300, 300);
    // A box inside a disabled container is disabled too.
    auto* holder = new skin::TSkinPanel(form);
    holder->SetParent(form);
    holder->SetBounds(0, 0, 200, 60);
    box->SetParent(holder);
    box->SetBounds(kBoxAt.X, kBoxAt.Y, 161, 21);
    holder->SetEnabled(false);
    EXPECT_EQ(ButtonColours(), All(kDisabledCell));
}

TEST_F(ComboButtonTest, TheChromeSkinsButtonIgnoresHoverAndShowsItsDownAndDisabledCells) {
    SetUpBox(true);
    const auto* record = dynamic_cast<const skin::TDataSkinComboBox*>(
        skinData.ControlRecords()[static_cast<size_t>(box->RecordIndex())].get());
    ASSERT_NE(record, nullptr);
    ASSERT_NE(box->SkinPicture(), nullptr);
    // The normal button is the face's own part at 41..58 of skinrect.
    const TRect normal = record->buttonrect.Offset(record->skinrect.Left, record->skinrect.Top);
    const TRect down = record->downbuttonrect, disabled = record->unenabledbuttonrect;
    ASSERT_TRUE(record->activebuttonrect.IsEmpty());
    ASSERT_FALSE(SameCells(*box->SkinPicture(), normal, down));
    ASSERT_FALSE(SameCells(*box->SkinPicture(), normal, disabled));
    ASSERT_FALSE(SameCells(*box->SkinPicture(), down, disabled));
    EXPECT_TRUE(ShowsCell(normal));
    MoveTo(box, 150, 10);
    ASSERT_TRUE(box->ButtonHot());
    EXPECT_TRUE(ShowsCell(normal));  // no hot picture
    h.Press();
    EXPECT_TRUE(ShowsCell(down));
    h.Release();
    box->CloseList(false);
    MoveTo(box, 60, 10);
    h.Press();  // on the item area
    ASSERT_TRUE(box->IsListOpen());
    EXPECT_TRUE(ShowsCell(normal));
    h.Release();
    box->CloseList(false);
    box->SetEnabled(false);
    EXPECT_TRUE(ShowsCell(disabled));
}

namespace {
struct ComboEnterTest : ControlsTest {
    TForm* form = nullptr;
    TSkinComboBox* box = nullptr;
    skin::TSkinButton* ok = nullptr;
    int okClicks = 0;
    EventLog log;
    void SetUpDialog(bool skinned) {
        if (skinned) LoadSkin();
        form = MakeForm({0, 0, 400, 400});
        box = Place<TSkinComboBox>(form, {20, 20, 181, 41}, skinned);
        box->SetItems({"8", "9", "10", "11"});
        ok = Place<skin::TSkinButton>(form, {20, 300, 120, 325}, skinned);
        ok->SetCaption("OK");
        ok->SetDefault(true);
        ok->OnClick = [this](TObject*) { ++okClicks; };
        form->Show();
        h.ProcessPending();
        box->SetItemIndex(1);
        box->OnChange = log.Recorder("change");
        box->OnClick = log.Recorder("click");
        box->OnCloseUp = log.Recorder("closeup");
        box->SetFocus();
        ASSERT_TRUE(box->Focused());
    }
};
}  // namespace

TEST_F(ComboEnterTest, EnterWithTheListClosedClicksTheDefaultButton) {
    SetUpDialog(true);
    h.Key(base::VK_RETURN);
    EXPECT_EQ(okClicks, 1);
    EXPECT_TRUE(log.events.empty());  // the box itself does nothing
    EXPECT_EQ(box->ItemIndex(), 1);
    EXPECT_TRUE(box->Focused());
}

TEST_F(ComboEnterTest, EnterWithTheListClosedClicksTheDefaultButtonWithoutSkin) {
    SetUpDialog(false);
    h.Key(base::VK_RETURN);
    EXPECT_EQ(okClicks, 1);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(ComboEnterTest, EnterWithTheListOpenOnlyAcceptsTheChoice) {
    SetUpDialog(true);
    box->OpenList();
    ASSERT_TRUE(box->IsListOpen());
    h.Key(base::VK_DOWN);
    log.events.clear();
    h.Key(base::VK_RETURN);
    EXPECT_FALSE(box->IsListOpen());
    EXPECT_EQ(box->ItemIndex(), 2);
    EXPECT_EQ(log.events, (std::vector<std::string>{"click", "closeup"}));
    EXPECT_EQ(okClicks, 0);
    h.Key(base::VK_RETURN);  // closed again: the default button's
    EXPECT_EQ(okClicks, 1);
}
