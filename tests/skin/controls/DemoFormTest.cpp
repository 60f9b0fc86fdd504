// A small demo window with every control, once with the Chrome skin and once without,
// rendered headless. With VELMORA_WRITE_SCREENSHOTS=1 the pictures are written to
// docs/screenshots/controls-skinned.png and controls-plain.png (the colour dialog to
// controls-colordialog-skinned.png and controls-colordialog-plain.png).
#include <cstdlib>
#include <fstream>

#include "ControlsTestSupport.h"
#include "gfx/PngCodec.h"
#include "skin/controls/TColorDialogForm.h"
#include "skin/controls/TSkinButton.h"
#include "skin/controls/TSkinCheckRadioBox.h"
#include "skin/controls/TSkinColorComboBox.h"
#include "skin/controls/TSkinComboBox.h"
#include "skin/controls/TSkinEdit.h"
#include "skin/controls/TSkinExPanel.h"
#include "skin/controls/TSkinGroupBox.h"
#include "skin/controls/TSkinListBox.h"
#include "skin/controls/TSkinScrollBar.h"
#include "skin/controls/TSkinScrollBox.h"
#include "vcl/TImageList.h"

using namespace ctltest;
using namespace skin;

namespace {

// Extends the shared fixture with a demo builder. The combo pointer is kept so the drop-down test
// can refill and open the same combo box that BuildDemo placed.
struct DemoFormTest : ControlsTest {
    TSkinComboBox* combo = nullptr;
    template <typename T>
    T* Add(TWinControl* parent, TForm* form, const TRect& r, bool skinned) {
        auto* c = new T(form);
        c->SetUseSkinFont(false);
        if (skinned) c->SetSkinData(&skinData);
        c->SetParent(parent);
        c->SetBoundsRect(r);
        return c;
    }

    TForm* BuildDemo(bool skinned) {
        // The skin is loaded before any control is handed skinData.
        if (skinned) LoadSkin();
        // The form colour is converted to RGB so that pixel checks such as HasInk can compare
        // against Rgb(clBtnFace) directly.
        TForm* form = MakeForm({0, 0, 520, 400}, Rgb(clBtnFace));
        // The image list is owned by the form. Index 0 is the drive picture and index 1 is the
        // arrow, as used by the combo, the button and the list below.
        auto* images = MakeImages(form);
        auto* group = Add<TSkinGroupBox>(form, form, {10, 10, 260, 150}, skinned);
        group->SetCaption("&Laufwerk wählen:");
        combo = Add<TSkinComboBox>(group, form, {12, 28, 238, 48}, skinned);
        combo->SetItems({"c: [system]", "d: [daten]", "e: \\\\srv\\share"});
        combo->SetItemIndex(0);
        combo->SetImages(images);
        combo->SetImageIndex(0);
        auto* colors = Add<TSkinColorComboBox>(group, form, {12, 56, 238, 76}, skinned);
        colors->SetShowNames(true);
        colors->SetSelected(clNavy);
        auto* mb = Add<TSkinCheckRadioBox>(group, form, {12, 84, 80, 109}, skinned);
        auto* kb = Add<TSkinCheckRadioBox>(group, form, {90, 84, 160, 109}, skinned);
        // Both boxes use the "radiobox" skin section and share group index 1. ApplySkinChange runs
        // after the name and the radio settings are set.
        for (auto* r : {mb, kb}) {
            r->SetSkinDataName("radiobox");
            r->SetRadio(true);
            r->SetGroupIndex(1);
            r->ApplySkinChange();
        }
        mb->SetCaption("&MB");
        kb->SetCaption("&KB");
        mb->SetChecked(true);
        auto* check = Add<TSkinCheckRadioBox>(group, form, {12, 112, 248, 137}, skinned);
        check->SetCaption("&Fuß-Titel (Laufwerksbezeichnung)");
        check->SetChecked(true);

        auto* ok = Add<TSkinButton>(form, form, {10, 160, 130, 185}, skinned);
        ok->SetCaption("&Aktualisieren");
        ok->SetImages(images);
        ok->SetImageIndex(1);
        ok->SetCanFocused(false);
        auto* off = Add<TSkinButton>(form, form, {140, 160, 260, 185}, skinned);
        off->SetCaption("&Beenden");
        off->SetCanFocused(false);
        // The second button stays disabled, so the demo also shows the disabled look.
        off->SetEnabled(false);
        auto* edit = Add<TSkinEdit>(form, form, {10, 195, 260, 215}, skinned);
        edit->SetEditText("Speicherbelegung");
        auto* bar = Add<TSkinScrollBar>(form, form, {10, 225, 260, 245}, skinned);
        bar->SetPageSize(20);
        bar->SetPosition(30);
        auto* list = Add<TSkinListBox>(form, form, {10, 255, 260, 390}, skinned);
        list->SetItems({"Arial", "Courier New", "Tahoma", "Times New Roman", "Verdana",
                        "Microsoft Sans Serif mit einem langen Namen"});
        list->SetCaption("Schriftart:");
        list->SetCaptionMode(true);
        // A horizontal extent is enabled because the last item is wider than the 250-pixel list.
        list->SetHorizontalExtent(true);
        list->SetImages(images);
        list->SetImageIndex(0);
        list->SetItemIndex(1);

        auto* ex = Add<TSkinExPanel>(form, form, {270, 10, 510, 130}, skinned);
        ex->SetCaption("Speicherkapazität:");
        // Three levels of nesting: the scroll box sits in the expandable panel, and an inner panel
        // sits in the scroll box. The form constructs all three.
        auto* box = Add<TSkinScrollBox>(ex, form, {10, 30, 220, 110}, skinned);
        auto* inner = Add<TSkinPanel>(box, form, {6, 6, 180, 50}, skinned);
        inner->SetCaption("Belegt");
        auto* rolled = Add<TSkinExPanel>(form, form, {270, 140, 510, 250}, skinned);
        rolled->SetCaption("Laufwerksinformation:");
        // This panel is shown rolled up. The plain test reads its frame at its top-left corner
        // (270,140).
        rolled->SetRollState(true);
        auto* side = Add<TSkinExPanel>(form, form, {270, 190, 400, 320}, skinned);
        side->SetCaption("Seitlich");
        side->SetRollKind(rkRollHorizontal);
        side->SetRollState(true);
        auto* plainPanel = Add<TSkinPanel>(form, form, {300, 260, 510, 390}, skinned);
        plainPanel->SetCaptionMode(true);
        plainPanel->SetCaption("&Panel");
        // Showing the form and then processing pending work lets later image reads and clicks see
        // a laid-out, painted window.
        form->Show();
        h.ProcessPending();
        return form;
    }

    // Two 16 x 16 pictures: a grey drive with a green lamp, and a circular arrow.
    static vcl::TImageList* MakeImages(TComponent* owner) {
        auto* images = new vcl::TImageList(owner);
        // Both pictures share a 32 x 16 strip: the drive in x 0-15, the arrow in x 16-31.
        vcl::TBitmap strip(32, 16);
        gfx::Bitmap& p = strip.Pixels();
        // Fuchsia is the mask colour passed to AddMasked, so every pixel left in this colour
        // becomes transparent.
        p.Fill(clFuchsia);
        for (int y = 5; y < 12; ++y)
            for (int x = 1; x < 15; ++x) p.SetPixel(x, y, (y == 5 || y == 11 || x == 1 || x == 14) ? clGray : clSilver);
        p.SetPixel(11, 9, clLime);
        p.SetPixel(12, 9, clLime);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // dx and dy are twice the offset from the centre (7.5,7.5). So d from 100 to 196
                // keeps pixels 5 to 7 pixels from the centre. For example, x=1, y=7 gives dx=-13,
                // dy=-1, d=170, so the pixel is drawn. The upper-right quadrant is left open as
                // the arrow's gap.
                int dx = 2 * x - 15, dy = 2 * y - 15, d = dx * dx + dy * dy;
                if (d >= 100 && d <= 196 && !(x > 8 && y < 8)) p.SetPixel(16 + x, y, clNavy);
            }
        // A four-pixel diagonal from (25,2) to (28,5) forms the arrowhead at the gap.
        for (int i = 0; i < 4; ++i) p.SetPixel(16 + 9 + i, 2 + i, clNavy);
        images->AddMasked(&strip, clFuchsia);
        return images;
    }

    void Save(const gfx::Bitmap& img, const char* name) {
        const char* write = std::getenv("VELMORA_WRITE_SCREENSHOTS");
        // Pictures are written only when the variable is exactly "1". Unset or any other value
        // skips writing.
        if (!write || std::string(write) != "1") return;
        std::vector<uint8_t> png = gfx::EncodePng(img);
        // VELMORA_SCREENSHOT_DIR must be defined at compile time. The PNG bytes are written in
        // binary mode.
        std::ofstream(std::string(VELMORA_SCREENSHOT_DIR) + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
};

}  // namespace

TEST_F(DemoFormTest, SkinnedDemoDrawsEveryControlFromTheSkin) {
    TForm* form = BuildDemo(true);
    gfx::Bitmap img = Image(form);
    Save(img, "controls-skinned.png");
    // The button's left column and the edit's frame come from the skin picture.
    const gfx::Bitmap* pic = skinData.ActivePicture(4);
    ASSERT_NE(pic, nullptr);
    // The button spans x 10-130 and y 160-185. So form pixel (10,170) is its left column at row
    // 10, matching picture pixel (0,10).
    EXPECT_EQ(img.Pixel(10, 170), pic->Pixel(0, 10));
    // These are the top 20 rows of the expandable panel at 270,10. Some pixel there must differ
    // from the button face.
    EXPECT_TRUE(HasInk(img, {270, 10, 510, 30}, Rgb(clBtnFace)));
}

TEST_F(DemoFormTest, SkinnedDropDownListOpensOverTheForm) {
    TForm* form = BuildDemo(true);
    // The list is refilled with ten items and item 1 is selected, so the open list has more rows
    // to show.
    combo->SetItems({"a:", "c: [system]", "d: [daten]", "e: \\\\srv\\share", "f: [usb]",
                     "g: [cd]", "h: [ram]", "i: [archiv]", "j: [backup]", "k: [medien]"});
    combo->SetItemIndex(1);
    ClickAt(combo, 30, 10);
    ASSERT_TRUE(combo->IsListOpen());
    // The point is y = 2 + 3*21 + 10 = 75 in the list's client area, which is inside the fourth
    // row (row index 3). Hovering it moves the list's selection there.
    TPoint row = combo->ListBox()->ClientToScreen({20, 2 + 3 * 21 + 10});
    h.MoveTo(row.X, row.Y);
    // The open list is its own window, so the shot is cut from the whole screen rather than from
    // the form's image.
    gfx::Bitmap screen = h.Screen();
    gfx::Bitmap shot(300, 260);
    gfx::Canvas(shot).CopyRect(shot.Bounds(), screen, {0, 0, 300, 260});
    Save(shot, "controls-combo-open.png");
    // The list opened with the selection (item 1) as its first row; row 3 is item 4.
    EXPECT_EQ(combo->ListBox()->ItemIndex(), 4);
    EXPECT_EQ(combo->ListBox()->Height(), 172);
    (void)form;
}

TEST_F(DemoFormTest, PlainDemoDrawsEveryControlWithoutSkin) {
    TForm* form = BuildDemo(false);
    gfx::Bitmap img = Image(form);
    Save(img, "controls-plain.png");
    // Point (10,160) is the button's top-left corner.
    EXPECT_EQ(img.Pixel(10, 160), Rgb(clBtnShadow));  // the button's frame
    EXPECT_EQ(img.Pixel(270, 140), Rgb(clBtnShadow));  // the rolled panel's frame
}

TEST_F(DemoFormTest, ColourDialogInBothLooks) {
    // Both looks run in one test. SCOPED_TRACE labels any failure with the pass it came from.
    for (bool skinned : {true, false}) {
        SCOPED_TRACE(skinned ? "skinned" : "plain");
        if (skinned) LoadSkin();
        // The dialog is created without an owner, so it is freed explicitly at the end of each
        // pass.
        auto* form = vcl::New<TColorDialogForm>(nullptr, skinned ? &skinData : nullptr);
        form->SetSelectedColor(base::RGB(255, 128, 0));
        form->Show();
        h.ProcessPending();
        gfx::Bitmap img = h.WindowImage(form->Handle());
        Save(img, skinned ? "controls-colordialog-skinned.png" : "controls-colordialog-plain.png");
        EXPECT_EQ(form->Grid()->SelectedIndex(), form->Grid()->IndexOf(base::RGB(255, 128, 0)));
        // Without this check, a colour missing from the grid would give -1 from both IndexOf and
        // SelectedIndex, and the equality above would still pass.
        EXPECT_GE(form->Grid()->SelectedIndex(), 0);
        vcl::TObject::Free(form);
    }
}
