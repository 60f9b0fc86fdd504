// The check box in a panel's caption bar: clicks toggle it only in checked mode, the
// children follow it with AutoEnabledControls, OnChecked reports every change, and both
// looks draw it (the skin's check pictures, the plain 14-pixel box).
#include "ControlsTestSupport.h"
#include "skin/TStoredSkin.h"
#include "skin/controls/TSkinPanel.h"

using namespace ctltest;
using skin::TSkinPanel;

namespace {

// The test skin's panel picture: a caption band over a face, and two 12 x 12 cells for
// the checked and unchecked pictures, each a solid square on a key colour (the cell's
// bottom-left pixel, drawn transparent).
constexpr TColor kBand = base::RGB(70, 90, 120);
constexpr TColor kFace = base::RGB(200, 200, 190);
constexpr TColor kKey = base::RGB(255, 0, 255);
constexpr TColor kCheckedInk = base::RGB(30, 170, 30);
constexpr TColor kUncheckedInk = base::RGB(190, 30, 30);
constexpr TColor kCaptionInk = base::RGB(255, 255, 255);

void Fill(gfx::Bitmap& b, const TRect& r, TColor color) {
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) b.SetPixel(x, y, color);
}

gfx::Bitmap PanelPicture() {
    gfx::Bitmap b(90, 40);
    b.Fill(kFace);
    Fill(b, {0, 0, 60, 20}, kBand);
    Fill(b, {62, 2, 74, 14}, kKey);
    Fill(b, {65, 5, 71, 11}, kCheckedInk);
    Fill(b, {76, 2, 88, 14}, kKey);
    Fill(b, {79, 5, 85, 11}, kUncheckedInk);
    return b;
}

const char* const kPanelSkin =
    "[VERSION]\nskinname=Haken\n[PICTURES]\n[FORMINFO]\n[SKINOBJECTS]\ncount=0\n"
    "[SKINCONTROLS]\ncount=1\n0=panel:panel\n"
    "[panel]\npictureindex=0\nskinrect=0,0,60,40\nlefttoppoint=5,20\nrighttoppoint=55,20\n"
    "leftbottompoint=5,35\nrightbottompoint=55,35\nclientrect=4,20,56,36\n"
    "captionrect=2,2,58,18\nalignment=taleftjustify\nfontcolor=16777215\n"
    "checkimagerect=62,2,74,14\nuncheckimagerect=76,2,88,14\n";

const TPoint kPanelAt{10, 10};

struct PanelCheckTest : ControlsTest {
    skin::TStoredSkin stored;
    TForm* form = nullptr;
    TSkinPanel* panel = nullptr;
    std::vector<TSkinPanel*> children;
    int checkedEvents = 0;

    void SetUpPanel(bool skinned) {
        if (skinned) {
            stored.SetIniStrings(skin::SplitLines(kPanelSkin));
            stored.Pictures().activepictures.push_back(PanelPicture());
            skinData.SetStoredSkin(&stored);
            ASSERT_FALSE(skinData.Empty());
        }
        form = MakeForm();
        panel = Place<TSkinPanel>(form, TRect::FromSize(kPanelAt.X, kPanelAt.Y, 200, 100), skinned);
        panel->SetCaptionMode(true);
        panel->SetCaption("Legende");
        for (int i = 0; i < 2; ++i) {
            auto* child = new TSkinPanel(form);
            child->SetParent(panel);
            child->SetBounds(10 + 60 * i, 50, 50, 30);
            children.push_back(child);
        }
        panel->OnChecked = [this](TObject*) { ++checkedEvents; };
        form->Show();
        h.ProcessPending();
    }
    // Clicks in the caption bar and below it, in and out of checked mode.
    void ClickScenario() {
        ClickAt(panel, 100, 10);  // not in checked mode: nothing
        EXPECT_FALSE(panel->Checked());
        EXPECT_EQ(checkedEvents, 0);
        panel->SetRollUpMode(true);
        ClickAt(panel, 100, 10);  // rolls up, leaves the check alone
        EXPECT_TRUE(panel->RollUpState());
        EXPECT_FALSE(panel->Checked());
        ClickAt(panel, 100, 10);
        panel->SetRollUpMode(false);
        ASSERT_FALSE(panel->RollUpState());

        panel->SetCheckedMode(true);
        ClickAt(panel, 100, 10);
        EXPECT_TRUE(panel->Checked());
        EXPECT_EQ(checkedEvents, 1);
        ClickAt(panel, 100, 60);  // below the caption bar: nothing
        EXPECT_TRUE(panel->Checked());
        ClickAt(panel, 100, 10);
        EXPECT_FALSE(panel->Checked());
        EXPECT_EQ(checkedEvents, 2);
        // Without caption mode there is no caption bar to click.
        panel->SetCaptionMode(false);
        ClickAt(panel, 100, 10);
        EXPECT_FALSE(panel->Checked());
    }
    bool ChildrenEnabled(bool enabled) const {
        for (TSkinPanel* c : children)
            if (c->Enabled() != enabled) return false;
        return true;
    }
    TColor PixelAt(const gfx::Bitmap& img, int x, int y) const {
        return img.Pixel(kPanelAt.X + x, kPanelAt.Y + y);
    }
    // The first column of the caption band (rows top..bottom) holding `ink`, or -1.
    int FirstInk(const gfx::Bitmap& img, TColor ink, int top, int bottom) const {
        for (int x = 0; x < panel->Width(); ++x)
            for (int y = top; y < bottom; ++y)
                if (PixelAt(img, x, y) == ink) return x;
        return -1;
    }
};

}  // namespace

TEST_F(PanelCheckTest, ACaptionClickTogglesTheCheckOnlyInCheckedMode) {
    SetUpPanel(false);
    ClickScenario();
}

TEST_F(PanelCheckTest, ACaptionClickTogglesTheCheckOnlyInCheckedModeWithSkin) {
    SetUpPanel(true);
    ClickScenario();
}

TEST_F(PanelCheckTest, TheChildrenFollowTheCheckWithAutoEnabledControlsInCheckedMode) {
    SetUpPanel(false);
    ASSERT_TRUE(panel->AutoEnabledControls());  // on from the start
    panel->SetChecked(false);  // not in checked mode: the children stay as they are
    EXPECT_TRUE(ChildrenEnabled(true));
    panel->SetCheckedMode(true);
    panel->SetChecked(false);
    EXPECT_TRUE(ChildrenEnabled(false));
    ClickAt(panel, 100, 10);
    EXPECT_TRUE(panel->Checked());
    EXPECT_TRUE(ChildrenEnabled(true));
    ClickAt(panel, 100, 10);
    EXPECT_TRUE(ChildrenEnabled(false));
    // Switched off, the check leaves the children alone.
    panel->SetChecked(true);
    panel->SetAutoEnabledControls(false);
    panel->SetChecked(false);
    EXPECT_FALSE(panel->Checked());
    EXPECT_TRUE(ChildrenEnabled(true));
}

TEST_F(PanelCheckTest, OnCheckedComesAfterEveryChangeWithTheChildrenAlreadyMatching) {
    SetUpPanel(false);
    panel->SetCheckedMode(true);
    std::vector<std::string> seen;
    panel->OnChecked = [&](TObject* sender) {
        EXPECT_EQ(sender, panel);
        const bool following = panel->CheckedMode() && ChildrenEnabled(panel->Checked());
        seen.push_back(std::string(panel->Checked() ? "checked" : "unchecked") +
                       (following ? ", children following" : ""));
    };
    panel->SetChecked(true);
    ClickAt(panel, 100, 10);
    ClickAt(panel, 100, 10);
    panel->SetCheckedMode(false);
    panel->SetChecked(false);  // reported without checked mode too, the children left alone
    EXPECT_EQ(seen, (std::vector<std::string>{"checked, children following", "unchecked, children following",
                                              "checked, children following", "unchecked"}));
    EXPECT_TRUE(ChildrenEnabled(true));
}

TEST_F(PanelCheckTest, TheSkinnedCaptionShowsTheCheckPictureAndMovesItsTextPastIt) {
    SetUpPanel(true);
    ASSERT_EQ(panel->CaptionRect(), TRect(2, 2, 198, 18));
    // The 12-pixel picture sits at the caption's left edge, vertically centred: rows 4..16,
    // its solid square at 5..11 inside it.
    gfx::Bitmap plain = Image(form);
    EXPECT_EQ(PixelAt(plain, 8, 10), kBand);
    const int plainText = FirstInk(plain, kCaptionInk, 2, 18);
    ASSERT_GE(plainText, 2);

    panel->SetCheckedMode(true);
    gfx::Bitmap unchecked = Image(form);
    EXPECT_EQ(PixelAt(unchecked, 8, 10), kUncheckedInk);
    EXPECT_EQ(PixelAt(unchecked, 3, 5), kBand);  // the key colour is transparent
    EXPECT_EQ(FirstInk(unchecked, kCaptionInk, 2, 18), plainText + 12 + 2);

    panel->SetChecked(true);
    gfx::Bitmap checked = Image(form);
    EXPECT_EQ(PixelAt(checked, 8, 10), kCheckedInk);
    EXPECT_EQ(PixelAt(checked, 5, 7), kCheckedInk);
    EXPECT_EQ(PixelAt(checked, 4, 10), kBand);
    EXPECT_EQ(FirstInk(checked, kCaptionInk, 2, 18), plainText + 12 + 2);
}

TEST_F(PanelCheckTest, WithoutSkinTheCaptionBarHasAFramedBoxThatShowsTheCheckMark) {
    SetUpPanel(false);
    // The bar is (1, 1, 199, 22): the 14 x 14 box at x 5, centred on row 11, is 5,4,19,18.
    const TRect box{5, 4, 19, 18};
    auto boxFramed = [&](const gfx::Bitmap& img) {
        for (int x = box.Left; x < box.Right; ++x)
            if (PixelAt(img, x, box.Top) != Rgb(clBtnShadow) || PixelAt(img, x, box.Bottom - 1) != Rgb(clBtnShadow))
                return false;
        for (int y = box.Top; y < box.Bottom; ++y)
            if (PixelAt(img, box.Left, y) != Rgb(clBtnShadow) || PixelAt(img, box.Right - 1, y) != Rgb(clBtnShadow))
                return false;
        return true;
    };
    auto markInk = [&](const gfx::Bitmap& img) {
        int n = 0;
        for (int y = box.Top + 1; y < box.Bottom - 1; ++y)
            for (int x = box.Left + 1; x < box.Right - 1; ++x) n += PixelAt(img, x, y) == Rgb(clBtnText);
        return n;
    };
    gfx::Bitmap plain = Image(form);
    EXPECT_FALSE(boxFramed(plain));
    const int plainText = FirstInk(plain, Rgb(clBtnText), 3, 20);
    panel->SetCheckedMode(true);
    gfx::Bitmap unchecked = Image(form);
    EXPECT_TRUE(boxFramed(unchecked));
    EXPECT_EQ(markInk(unchecked), 0);
    EXPECT_EQ(PixelAt(unchecked, 12, 11), Rgb(clWindow));
    // The caption starts 20 pixels further right.
    EXPECT_EQ(panel->CaptionRect(), TRect(21, 1, 199, 22));
    EXPECT_EQ(FirstInk(unchecked, Rgb(clBtnText), 3, 20), plainText + 20);
    panel->SetChecked(true);
    gfx::Bitmap checked = Image(form);
    EXPECT_TRUE(boxFramed(checked));
    EXPECT_GT(markInk(checked), 10);
}
