// The main window as the program builds it, on the headless display: its place, its
// parts, the clock, the click on the chart.

#include <gtest/gtest.h>

#include <optional>
#include <regex>

#include "MainFormTestFixture.h"
#include "app/AboutForm.h"
#include "app/ChartOptionsForm.h"
#include "app/ProgramOptionsForm.h"
#include "base/ShortCut.h"
#include "skin/menus/TSkinMenu.h"
#include "skin/menus/TSkinPopupWindow.h"

using namespace app;

namespace {

using MainFormTest = apptest::MainFormFixture;

// Shorthand for a control's bounds in its parent's coordinates.
TRect BoundsOf(const TControl* c) { return c->BoundsRect(); }

}  // namespace

TEST_F(MainFormTest, WindowIsCentredOnTheWorkAreaWithItsClientSize) {
    // The work area starts 100 pixels down, so the centred window's middle is at x (0 + 1280) / 2
    // = 640 and y (100 + 1024) / 2 = 562. One pixel of slack allows for the halving.
    h.Display().SetWorkArea({0, 100, 1280, 1024});
    form->Show();
    h.ProcessPending();
    EXPECT_EQ(form->ClientWidth(), 742);
    EXPECT_EQ(form->ClientHeight(), 534);
    TRect bounds = form->BoundsRect();
    EXPECT_NEAR(bounds.Left + bounds.Width() / 2.0, 640, 1);
    EXPECT_NEAR(bounds.Top + bounds.Height() / 2.0, 562, 1);
    EXPECT_EQ(form->Caption(), "Velmora");
    EXPECT_EQ(form->Font()->Name(), "Verdana");
    EXPECT_EQ(form->Font()->Height(), -11);
}

TEST_F(MainFormTest, LeftPanelHoldsTheSelectorButtonsAndTheTwoDetailPanelsBelowTheMenuBand) {
    TForm1* f = form;
    // Nothing lies in the 22-pixel band at the top: the menu bar goes there.
    EXPECT_EQ(BoundsOf(f->SkinExPanel1), (TRect{0, 22, 177, 515}));
    EXPECT_EQ(f->SkinExPanel1->Caption(), "Laufwerk wählen:");
    EXPECT_EQ(f->SkinExPanel1->RollKind(), skin::rkRollHorizontal);
    EXPECT_TRUE(f->SkinExPanel1->ShowRollButton());
    EXPECT_FALSE(f->SkinExPanel1->ShowCloseButton());
    EXPECT_EQ(f->SkinExPanel1->DefaultCaptionHeight(), 21);

    // Labels, the selector and the buttons have SkinExPanel1 as parent, so their coordinates are
    // relative to it.
    EXPECT_EQ(f->Label2->Parent(), f->SkinExPanel1);
    EXPECT_EQ(f->Label2->BoundsRect().TopLeft(), (TPoint{8, 32}));
    EXPECT_TRUE(f->Label2->Transparent());
    EXPECT_EQ(f->SkinDriveComboBox1->Parent(), f->SkinExPanel1);
    EXPECT_EQ(BoundsOf(f->SkinDriveComboBox1).TopLeft(), (TPoint{8, 48}));
    EXPECT_EQ(f->SkinDriveComboBox1->Width(), 161);

    EXPECT_EQ(f->SkinButton1->Parent(), f->SkinExPanel1);
    EXPECT_EQ(BoundsOf(f->SkinButton1), (TRect{8, 80, 169, 105}));
    EXPECT_EQ(f->SkinButton1->Caption(), "Aktualisieren");
    EXPECT_EQ(f->SkinButton1->Glyph().Width(), 16);
    // The two buttons share x 8 to 169, and the scroll box fills the space between them, from 112
    // to 449.
    EXPECT_EQ(BoundsOf(f->SkinButton2), (TRect{8, 456, 169, 481}));
    EXPECT_EQ(f->SkinButton2->Caption(), " Beenden");
    EXPECT_EQ(f->SkinButton2->Glyph().Height(), 16);

    EXPECT_EQ(f->SkinScrollBox1->Parent(), f->SkinExPanel1);
    EXPECT_EQ(BoundsOf(f->SkinScrollBox1), (TRect{8, 112, 169, 449}));
    EXPECT_EQ(f->SkinScrollBox1->BorderStyle(), skin::bvRaised);
    // The two panels stacked from the top of the scroll box, each with both buttons.
    EXPECT_EQ(f->SkinExPanel2->Parent(), f->SkinScrollBox1);
    EXPECT_EQ(BoundsOf(f->SkinExPanel2), (TRect{0, 0, 159, 113}));
    EXPECT_EQ(f->SkinExPanel3->Parent(), f->SkinScrollBox1);
    // SkinExPanel3 starts at 113, exactly where SkinExPanel2 ends. The rolling test relies on this
    // stacking.
    EXPECT_EQ(BoundsOf(f->SkinExPanel3), (TRect{0, 113, 159, 335}));
    for (skin::TSkinExPanel* p : {f->SkinExPanel2, f->SkinExPanel3}) {
        EXPECT_EQ(p->RollKind(), skin::rkRollVertical);
        EXPECT_TRUE(p->ShowRollButton());
        EXPECT_TRUE(p->ShowCloseButton());
    }
    EXPECT_EQ(f->SkinExPanel2->Caption(), "Speicherkapazität:");
    EXPECT_EQ(f->SkinExPanel3->Caption(), "Laufwerksinformation:");

    // MB and KB: one radio group, MB checked.
    EXPECT_EQ(f->MB->Parent(), f->SkinExPanel2);
    EXPECT_EQ(BoundsOf(f->MB).TopLeft(), (TPoint{8, 88}));
    EXPECT_EQ(BoundsOf(f->KB).TopLeft(), (TPoint{72, 88}));
    EXPECT_EQ(f->MB->Width(), 49);
    EXPECT_EQ(f->MB->Caption(), "MB");
    EXPECT_EQ(f->KB->Caption(), "KB");
    // MB and KB are radio-style boxes in group 1, with MB checked at start.
    EXPECT_TRUE(f->MB->Radio() && f->KB->Radio());
    EXPECT_EQ(f->MB->GroupIndex(), 1);
    EXPECT_EQ(f->KB->GroupIndex(), 1);
    EXPECT_TRUE(f->MB->Checked());
    EXPECT_FALSE(f->KB->Checked());

    // The chart's panel starts at the left panel's right edge, 177, and reaches the client width,
    // 742.
    EXPECT_EQ(BoundsOf(f->SkinPanel1), (TRect{177, 22, 742, 515}));
}

TEST_F(MainFormTest, TheUnitBoxesShowTheRadioPictures) {
    form->Show();
    h.ProcessPending();
    const skin::TSkinData& data = form->SkinData1;
    // Looks up the skin's radio and check records by name. Both must be TDataSkinCheckRadioControl
    // for the pixel comparison below.
    const auto* radio = dynamic_cast<const skin::TDataSkinCheckRadioControl*>(
        data.ControlRecord(data.FindControlRecord("radiobox")));
    const auto* check = dynamic_cast<const skin::TDataSkinCheckRadioControl*>(
        data.ControlRecord(data.FindControlRecord("checkbox")));
    ASSERT_TRUE(radio && check);
    EXPECT_EQ(form->MB->SkinDataName(), "radiobox");
    EXPECT_EQ(form->KB->SkinDataName(), "radiobox");

    // An opaque pixel (the cell's bottom-left colour is its transparent one) where the
    // checked radio picture and the checked check picture differ.
    const gfx::Bitmap* radioPicture = data.ActivePicture(radio->pictureindex);
    const gfx::Bitmap* checkPicture = data.ActivePicture(check->pictureindex);
    ASSERT_TRUE(radioPicture && checkPicture);
    const TRect r = radio->checkimagerect, c = check->checkimagerect;
    // The cell's bottom-left pixel gives the transparent colour, so pixels equal to it are skipped
    // as background.
    const TColor transparent = radioPicture->Pixel(r.Left, r.Bottom - 1);
    std::optional<TPoint> differing;
    // Scans the checked radio cell row by row for the first opaque pixel that the checked check
    // cell has in another colour at the same offset. Without such a pixel, the screen check could
    // not tell the two pictures apart.
    for (int y = 0; y < r.Height() && !differing; ++y)
        for (int x = 0; x < r.Width() && !differing; ++x) {
            const TColor mine = radioPicture->Pixel(r.Left + x, r.Top + y);
            if (mine != transparent && mine != checkPicture->Pixel(c.Left + x, c.Top + y)) differing = TPoint{x, y};
        }
    ASSERT_TRUE(differing);
    // Maps MB's check rectangle to the screen and expects the radio picture's pixel there. That
    // shows the radio picture is drawn, not the check picture.
    const TPoint onScreen = form->MB->ClientToScreen(form->MB->CheckRect().TopLeft());
    EXPECT_EQ(h.ScreenPixel(onScreen.X + differing->X, onScreen.Y + differing->Y),
              radioPicture->Pixel(r.Left + differing->X, r.Top + differing->Y));
}

TEST_F(MainFormTest, TheMainMenuByKeysWithTheRealFrameBarAndMenu) {
    form->Show();
    h.ProcessPending();
    std::vector<std::string> ran;
    // Replaces each item's OnClick with a recorder, so the test sees which command ran without
    // running its real effect.
    auto record = [&ran](vcl::TMenuItem* item, const char* name) {
        item->OnClick = [&ran, name](TObject*) { ran.push_back(name); };
    };
    record(form->Diagrammdrucken1, "drucken");
    record(form->Aktualisieren1, "aktualisieren");
    record(form->Zwischenablage1, "zwischenablage");
    record(form->DiagrammOptionen2, "optionen");
    skin::TSkinForm* frame = form->SkinForm1;
    // Holds Alt around a letter key. The second argument is the lower-case character, for 'D'
    // giving 'D' - 'A' + 'a' = 'd'.
    auto altKey = [&](char letter) {
        h.KeyDown(base::VK_MENU);
        h.Key(letter, static_cast<uint32_t>(letter - 'A' + 'a'));
        h.KeyUp(base::VK_MENU);
        h.ProcessPending();
    };
    auto dropDownOpen = [&] { return frame->MenuEngine()->MenuOpen(); };

    // Alt alone enters menu mode, Escape leaves it.
    h.Key(base::VK_MENU);
    h.ProcessPending();
    EXPECT_TRUE(frame->InMenuMode());
    h.Key(base::VK_ESCAPE);
    h.ProcessPending();
    EXPECT_FALSE(frame->InMenuMode());

    // Alt+D opens "Datei"; D then is the drop-down's "Diagramm drucken", not "Datei" again.
    altKey('D');
    ASSERT_TRUE(dropDownOpen());
    h.Key('D', 'd');
    h.ProcessPending();
    EXPECT_EQ(ran, std::vector<std::string>{"drucken"});
    EXPECT_FALSE(dropDownOpen());
    EXPECT_FALSE(frame->InMenuMode());

    // Arrows and Enter: the drop-down opens on its first item; down twice, up once.
    ran.clear();
    altKey('D');
    ASSERT_TRUE(dropDownOpen());
    // From the first item, down, down and up end one step below it, so Enter runs the second item,
    // DiagrammOptionen2's recorder.
    h.Key(base::VK_DOWN);
    h.Key(base::VK_DOWN);
    h.Key(base::VK_UP);
    h.Key(base::VK_RETURN);
    h.ProcessPending();
    EXPECT_EQ(ran, std::vector<std::string>{"optionen"});

    // Escape twice: the drop-down closes, menu mode stays, then menu mode ends.
    altKey('D');
    ASSERT_TRUE(dropDownOpen());
    h.Key(base::VK_ESCAPE);
    h.ProcessPending();
    EXPECT_FALSE(dropDownOpen());
    EXPECT_TRUE(frame->InMenuMode());
    h.Key(base::VK_ESCAPE);
    h.ProcessPending();
    EXPECT_FALSE(frame->InMenuMode());

    // A letter no item of the open drop-down has goes to the bar: I opens "Info".
    altKey('D');
    h.Key('I', 'i');
    h.ProcessPending();
    ASSERT_TRUE(dropDownOpen());
    skin::TSkinPopupWindow* level = frame->MenuEngine()->DeepestLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->AcceleratorItem('D'), -1);  // "Info" has no D
    h.Key('Z', 'z');  // nor Z: used up, nothing runs
    h.Key(base::VK_ESCAPE);
    h.Key(base::VK_ESCAPE);
    h.ProcessPending();
    EXPECT_EQ(ran, std::vector<std::string>{"optionen"});
    EXPECT_FALSE(frame->InMenuMode());
}

TEST_F(MainFormTest, ResizingOrRollingTheLeftPanelKeepsTheChartFillingTheRest) {
    // With a client area of 900 by 600, the left panel and the chart run down to 600 - 19 = 581,
    // where the status bar starts.
    form->SetClientSize(900, 600);
    EXPECT_EQ(BoundsOf(form->SkinExPanel1), (TRect{0, 22, 177, 581}));
    EXPECT_EQ(BoundsOf(form->SkinPanel1), (TRect{177, 22, 900, 581}));
    EXPECT_EQ(form->StatusBar1->Top(), 581);
    // Rolling SkinExPanel1 horizontally narrows it. The chart's left edge follows the new width
    // while its right edge stays at 900.
    form->SkinExPanel1->SetRollState(true);
    const int rolled = form->SkinExPanel1->Width();
    EXPECT_LT(rolled, 177);
    EXPECT_EQ(BoundsOf(form->SkinPanel1), (TRect{rolled, 22, 900, 581}));
    form->SkinExPanel1->SetRollState(false);
    EXPECT_EQ(BoundsOf(form->SkinPanel1), (TRect{177, 22, 900, 581}));
}

TEST_F(MainFormTest, RollingUpTheCapacityPanelMovesTheDetailsPanelUp) {
    // Rolling SkinExPanel2 up hides Label14 and moves SkinExPanel3 up to SkinExPanel2's reduced
    // height. Unrolling restores 113.
    form->SkinExPanel2->SetRollState(true);
    EXPECT_FALSE(form->Label14->Visible());
    EXPECT_EQ(form->SkinExPanel3->Top(), form->SkinExPanel2->Height());
    EXPECT_LT(form->SkinExPanel2->Height(), 113);
    form->SkinExPanel2->SetRollState(false);
    EXPECT_TRUE(form->Label14->Visible());
    EXPECT_EQ(form->SkinExPanel3->Top(), 113);
}

TEST_F(MainFormTest, CapacityLabelsShowTheirDesignCaptionsInTheirColours) {
    // The window as described, before its creation handler's first refresh.
    TForm1* described = new TForm1(application.get());
    struct Expected {
        TLabel* label;
        const char* caption;
        int x, y;
        bool bold;
        TColor color;
    };
    // Caption labels at x 8 are bold and value labels at x 72 are not. Each pair shares its row
    // and colour, and rows are 16 pixels apart.
    for (const Expected& e : {Expected{described->Label8, "Frei:", 8, 32, true, clBlue},
                              Expected{described->Label14, "Frei", 72, 32, false, clBlue},
                              Expected{described->Label3, "Belegt:", 8, 48, true, clRed},
                              Expected{described->Label1, "Belegt", 72, 48, false, clRed},
                              Expected{described->Label16, "Gesamt:", 8, 64, true, clGreen},
                              Expected{described->Label17, "Gesamt", 72, 64, false, clGreen}}) {
        SCOPED_TRACE(e.caption);
        EXPECT_EQ(e.label->Parent(), described->SkinExPanel2);
        EXPECT_EQ(e.label->Caption(), e.caption);
        EXPECT_EQ(e.label->Left(), e.x);
        EXPECT_EQ(e.label->Top(), e.y);
        EXPECT_EQ(e.label->Font()->Style().Contains(fsBold), e.bold);
        EXPECT_EQ(e.label->Font()->Color(), e.color);
    }
}

TEST_F(MainFormTest, DetailValueLabelsSitSixteenPixelsBelowTheirCaptions) {
    TForm1* d = new TForm1(application.get());  // before the first refresh
    std::pair<TLabel*, TLabel*> pairs[] = {{d->Label7, d->Label13}, {d->Label4, d->Label10},
                                           {d->Label5, d->Label11}, {d->Label6, d->Label12},
                                           {d->Label18, d->Label19}, {d->Label9, d->Label15}};
    // Caption rows in SkinExPanel3 start at 24 and step by 32, leaving room for the value 16
    // pixels below each caption.
    int captionY = 24;
    for (auto [caption, value] : pairs) {
        SCOPED_TRACE(caption->Caption());
        EXPECT_EQ(caption->Parent(), d->SkinExPanel3);
        EXPECT_EQ(caption->Top(), captionY);
        EXPECT_EQ(value->Top(), caption->Top() + 16);
        EXPECT_TRUE(caption->Font()->Style().Contains(fsBold));
        EXPECT_FALSE(value->Font()->Style().Contains(fsBold));
        // Before any refresh, each caption label reads as its value label's text plus a colon.
        EXPECT_EQ(caption->Caption(), value->Caption() + ":");  // design captions until a refresh
        captionY += 32;
    }
}

TEST_F(MainFormTest, ChartFillsItsPanelWithTheStartSettingsAndThePopupMenu) {
    // The chart fills the panel inside the Chrome skin's frame, 2 pixels on every side.
    EXPECT_EQ(form->PieChart1->BoundsRect(), (TRect{2, 2, 563, 491}));
    EXPECT_EQ(form->PieChart1->PopupMenu(), form->SkinPopupMenu2);
    EXPECT_FALSE(form->Image2->Visible());
    chart::TPieChart& pie = form->PieChart1->Chart();
    EXPECT_EQ(pie.Kind(), chart::ckPie);
    EXPECT_TRUE(pie.Chart3D());
    EXPECT_EQ(pie.AntiAlias(), chart::aaHi);
    EXPECT_TRUE(pie.Legend().Visible());
    EXPECT_EQ(pie.Legend().Alignment(), chart::laBottom);
}

TEST_F(MainFormTest, AClickOnASliceOrItsLegendEntryPullsItOutAndBack) {
    chart::TPieChart& pie = form->PieChart1->Chart();
    // The handler's arguments after the shift state are series, point and legend item, as the
    // chart tests' handler names them. Series 1 with point 1 is a slice hit, legend item 1 is an
    // entry hit, and all zero means nothing was hit.
    ASSERT_TRUE(pie.OnClickOnChart);
    pie.OnClickOnChart(pie, {}, 1, 1, 0);  // the slice of series 1
    EXPECT_TRUE(pie.GetSliceExploded(1));
    pie.OnClickOnChart(pie, {}, 0, 0, 1);  // its legend entry
    EXPECT_FALSE(pie.GetSliceExploded(1));
    pie.OnClickOnChart(pie, {}, 0, 0, 0);  // nothing hit
    EXPECT_FALSE(pie.GetSliceExploded(1));
    EXPECT_FALSE(pie.GetSliceExploded(2));
    // A refresh keeps the pulled-out slice.
    pie.OnClickOnChart(pie, {}, 2, 1, 0);
    form->RefreshDrive();
    EXPECT_TRUE(pie.GetSliceExploded(2));
    // A doughnut keeps none.
    form->Doughnut1->Click();
    pie.OnClickOnChart(pie, {}, 1, 1, 0);
    EXPECT_FALSE(pie.GetSliceExploded(1));
}

TEST_F(MainFormTest, ClickingTheUsedSlicePullsOutThatSlice) {
    form->Show();
    h.ProcessPending();
    chart::TPieChart& pie = form->PieChart1->Chart();
    // BeginUpdate and EndUpdate group both values: 30 free and 70 used make the used slice large
    // enough to find.
    pie.BeginUpdate();
    pie.SetValue(1, 1, 30);
    pie.SetValue(2, 1, 70);
    pie.EndUpdate();
    h.ProcessPending();
    // A pixel of the used (red) slice's top, well inside it: left of the pie's centre.
    gfx::Bitmap shown = h.WindowImage(form->Handle());
    TPoint chartOnScreen = form->PieChart1->ClientToScreen({0, 0});
    TPoint formOnScreen = form->BoundsRect().TopLeft();
    TPoint red{-1, -1};
    for (int x = 60; x < 250 && red.X < 0; ++x) {
        TPoint p{chartOnScreen.X - formOnScreen.X + x, chartOnScreen.Y - formOnScreen.Y + 230};
        if (shown.Pixel(p.X, p.Y) == clRed) red = {chartOnScreen.X + x, chartOnScreen.Y + 230};
    }
    ASSERT_GE(red.X, 0) << "no red pixel on the chart's middle row";
    // Two moves come before the click. The chart ignores the first move after a change, and the
    // second makes it find the slice under the pointer.
    h.MoveTo(red.X, red.Y);
    h.MoveTo(red.X + 1, red.Y);
    h.Click(red.X + 1, red.Y);
    // Series 2 is the used slice; series 1 stays in.
    EXPECT_TRUE(pie.GetSliceExploded(2));
    EXPECT_FALSE(pie.GetSliceExploded(1));
}

TEST_F(MainFormTest, StatusBarClockIsEmptyUntilTheFirstTickThenShowsDateAndTime) {
    form->Show();
    h.ProcessPending();
    TStatusBar* bar = form->StatusBar1;
    EXPECT_EQ(bar->Height(), 19);
    // The bar sits at the client bottom: 534 - 19 = 515.
    EXPECT_EQ(bar->Top(), 534 - 19);
    EXPECT_EQ(bar->Color(), static_cast<TColor>(14076870));
    EXPECT_FALSE(bar->SizeGrip());
    ASSERT_EQ(bar->PanelCount(), 2);
    EXPECT_EQ(bar->Panels(0)->Width(), 177);
    EXPECT_EQ(bar->Panels(0)->Text(), "");
    // The first tick comes after 1000 ms of simulated time. At 999 the panel is still empty, and
    // one more millisecond fills it.
    h.Advance(999);
    EXPECT_EQ(bar->Panels(0)->Text(), "");
    h.Advance(1);
    EXPECT_TRUE(std::regex_match(bar->Panels(0)->Text(),
                                 std::regex(R"(\d\d\.\d\d\.\d{4} --/-- \d\d:\d\d:\d\d)")))
        << bar->Panels(0)->Text();
    // The panel shows it in the status bar's colour.
    TPoint origin = form->ClientToScreen({0, 0});
    // x 300 lies past the first panel's 177 pixels, and 8 pixels above the client bottom is inside
    // the 19-pixel bar.
    EXPECT_EQ(h.ScreenPixel(origin.X + 300, origin.Y + 534 - 8), static_cast<TColor>(14076870));
}

// Runs without the fixture so that all four forms are created here, in this order.
TEST(VelmoraForms, CreatedInOrderWithOnlyTheMainWindowShownAndGoneInReverse) {
    apptest::ScopedSettingsFolder settings;
    wm::headless::HeadlessSession h{1280, 1024};
    auto application = std::make_unique<vcl::TApplication>();
    application->CreateForm<TForm1>();
    application->CreateForm<TForm2>();
    application->CreateForm<TForm3>();
    application->CreateForm<TForm4>();
    ASSERT_EQ(application->ComponentCount(), 4);
    const char* names[] = {"Form1", "Form2", "Form3", "Form4"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(application->Components(i)->Name(), names[i]);
    // The first form created is the main form, and the application lists its components in
    // creation order.
    EXPECT_EQ(application->MainForm(), Form1);
    Form1->Show();
    h.ProcessPending();
    EXPECT_TRUE(Form1->Visible());
    EXPECT_FALSE(Form2->Visible());
    EXPECT_FALSE(Form3->Visible());
    EXPECT_FALSE(Form4->Visible());
    application.reset();
    // After the application is destroyed, the global Form1 is null.
    EXPECT_EQ(Form1, nullptr);
}
