// The scroll box: frame in the non-client area, background, scrolling by attached bars.
#include "ControlsTestSupport.h"
#include "skin/controls/TSkinPanel.h"
#include "skin/controls/TSkinScrollBar.h"
#include "skin/controls/TSkinScrollBox.h"

using namespace ctltest;
using skin::TSkinScrollBox;

TEST_F(ControlsTest, ScrollBoxFrameTakesTheNonClientAreaInBothLooks) {
    TForm* form = MakeForm();
    auto* plain = Place<TSkinScrollBox>(form, {10, 10, 110, 110}, false);
    LoadSkin();
    auto* skinned = Place<TSkinScrollBox>(form, {150, 10, 250, 110}, true);
    form->Show();
    gfx::Bitmap img = Image(form);
    EXPECT_EQ(plain->ClientRect(), TRect(0, 0, 98, 98));
    EXPECT_EQ(img.Pixel(10, 10), Rgb(clBtnShadow));  // the one-pixel frame
    EXPECT_EQ(img.Pixel(11, 11), Rgb(clBtnFace));    // the client
    // The stored skin's record: a one-pixel skin frame (clientrect 1,1,9,9 of 10 x 10).
    EXPECT_EQ(skinned->ClientRect(), TRect(0, 0, 98, 98));
    const gfx::Bitmap* pic = skinned->SkinPicture();
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(img.Pixel(150, 10), pic->Pixel(88, 30));
    EXPECT_EQ(img.Pixel(151, 11), pic->Pixel(89, 31));  // background tiled from clientrect
}

TEST_F(ControlsTest, ScrollBoxScrollsItsChildrenWithAnAttachedBar) {
    TForm* form = MakeForm();
    auto* box = Place<TSkinScrollBox>(form, {10, 10, 110, 110}, false);
    auto* child = new skin::TSkinPanel(form);
    child->SetParent(box);
    child->SetBounds(0, 0, 50, 200);
    auto* bar = Place<skin::TSkinScrollBar>(form, {120, 10, 140, 110}, false);
    bar->SetKind(skin::sbVertical);
    box->SetVScrollBar(bar);
    form->Show();
    h.ProcessPending();
    EXPECT_TRUE(bar->Visible());
    EXPECT_EQ(bar->Max(), 199);
    EXPECT_EQ(bar->PageSize(), 98);
    bar->SetPosition(30);
    EXPECT_EQ(child->Top(), -30);
    child->SetHeight(50);  // fits now: scrolled back and the bar hidden
    box->UpdateScrollBars();
    EXPECT_EQ(child->Top(), 0);
    EXPECT_FALSE(bar->Visible());
}

TEST_F(ControlsTest, AlignedChildrenOfAScrolledBoxKeepTheirScrolledPlaces) {
    TForm* form = MakeForm();
    auto* box = Place<TSkinScrollBox>(form, {10, 10, 110, 110}, false);
    auto* bar = Place<skin::TSkinScrollBar>(form, {120, 10, 140, 110}, false);
    bar->SetKind(skin::sbVertical);
    skin::TSkinPanel* panels[2];
    for (auto*& p : panels) {
        p = new skin::TSkinPanel(form);
        p->SetParent(box);
        p->SetHeight(100);
        p->SetAlign(vcl::alTop);
    }
    box->SetVScrollBar(bar);
    form->Show();
    h.ProcessPending();
    ASSERT_TRUE(bar->Visible());
    ASSERT_EQ(bar->Max(), 199);
    bar->SetPosition(50);
    EXPECT_EQ(panels[0]->Top(), -50);
    EXPECT_EQ(panels[1]->Top(), 50);
    // Aligning again (a child changed, the box was resized) keeps the scrolled places,
    // and a client-aligned child would fill the whole scrolled range.
    box->Realign();
    EXPECT_EQ(panels[0]->Top(), -50);
    EXPECT_EQ(panels[1]->Top(), 50);
    EXPECT_EQ(panels[1]->Width(), box->ClientWidth());
}
