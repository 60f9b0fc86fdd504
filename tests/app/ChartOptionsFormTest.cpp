// The chart options dialog on the headless display, next to the main window whose chart
// it edits: its controls, what each does to the chart, the reset, the status-bar hints,
// closing, and its six settings.

#include <gtest/gtest.h>

#include <filesystem>

#include "MainFormTestFixture.h"
#include "app/ChartOptionsForm.h"
#include "vcl/TTimer.h"
#include "base/ShortCut.h"
#include "gfx/PngCodec.h"

using namespace app;

namespace {

// The dialog's sections as the file holds them (Windows-1252).
const std::string kFontSizeSection = "Schriftgr\xF6\xDF" "e";

// Adds the chart options dialog to the main-window fixture. When storedSettings is not empty, it
// is written as the settings file before the windows exist, so the forms read it when they are
// created.
class ChartOptionsFormTest : public apptest::MainFormFixture {
protected:
    TForm3* dialog = nullptr;
    // Lines of the settings file written before the windows are created.
    std::string storedSettings;

    // The subclasses below override this hook with fixed files instead of storedSettings.
    void PrepareSettings() override {
        if (!storedSettings.empty()) testing_support::WriteBytes(settings.IniPath(), storedSettings);
    }
    void SetUp() override {
        apptest::MainFormFixture::SetUp();
        // Created after the base SetUp, which supplies form, so the dialog can apply its settings
        // to the main window's chart.
        dialog = application->CreateForm<TForm3>();
    }

    // Pie, ChartFont and HintPanel read the main window's state, which the dialog edits. Hints go
    // to status-bar panel 1.
    chart::TPieChart& Pie() { return form->PieChart1->Chart(); }
    vcl::TFont* ChartFont() { return form->PieChart1->Font(); }
    std::string HintPanel() { return form->StatusBar1->Panels(1)->Text(); }
    std::string SettingsText() { return testing_support::ReadBytes(settings.IniPath()); }
    // Destroys every window, the dialog writing its settings first.
    void EndProgram() {
        application.reset();
        // The global must be cleared once the dialog is gone.
        EXPECT_EQ(Form3, nullptr);
    }
    void ShowBoth() {
        form->Show();
        dialog->Show();
        h.ProcessPending();
        // The headless display finds the window under the pointer in what it last
        // composed; compose once so the dialog is found in front of the main window.
        (void)h.Screen();
    }
    // Moves the pointer onto a control, from outside it, so it sees a mouse move.
    void PointAt(vcl::TControl* control) {
        TPoint p = control->ClientToScreen({control->Width() / 2, control->Height() / 2});
        // Two moves one pixel apart make sure a move reaches the control even if the pointer
        // already sat on its centre.
        h.MoveTo(p.X - 1, p.Y);
        h.MoveTo(p.X, p.Y);
    }
    void ClickOn(vcl::TControl* control) {
        TPoint p = control->ClientToScreen({control->Width() / 2, control->Height() / 2});
        h.MoveTo(p.X, p.Y);
        h.Click(p.X, p.Y);
    }
};

// The value of a section's Status key, and where the section starts in the file.
size_t SectionAt(const std::string& text, const std::string& section) { return text.find("[" + section + "]"); }

// Finds the section, then the first Status= after it, and returns the text up to the line end; 7
// is the length of "Status=". An absent section gives "<missing>".
std::string StatusOf(const std::string& text, const std::string& section) {
    size_t at = SectionAt(text, section);
    if (at == std::string::npos) return "<missing>";
    size_t key = text.find("Status=", at);
    // find_first_of stops at CR or LF, so CRLF and LF files give the same value.
    size_t end = text.find_first_of("\r\n", key);
    return text.substr(key + 7, end - key - 7);
}

// The file sets the bottom title off, font index 6, size index 3 and three colours. The colours
// are decimal except the last, which is hex with a $.
class StoredSettings : public ChartOptionsFormTest {
protected:
    void PrepareSettings() override {
        testing_support::WriteBytes(settings.IniPath(), "[BottomTitel]\nStatus=0\n[Schriftart]\nStatus=6\n[" +
                                                            kFontSizeSection +
                                                            "]\nStatus=3\n[Schriftfarbe]\nStatus=16711680\n"
                                                            "[HintergrundD]\nStatus=255\n[HintergrundL]\nStatus=$FFFF\n");
    }
};

// Font index 9 lies past the seven fonts, and -1 lies before the first entry.
class OutOfRangeIndexes : public ChartOptionsFormTest {
protected:
    void PrepareSettings() override {
        testing_support::WriteBytes(settings.IniPath(),
                                    "[Schriftart]\nStatus=9\n[" + kFontSizeSection + "]\nStatus=-1\n");
    }
};

// Stores 16777215, the number a first run writes for HintergrundD, and a font colour of 0.
class StoredDesignColours : public ChartOptionsFormTest {
protected:
    void PrepareSettings() override {
        testing_support::WriteBytes(settings.IniPath(), "[HintergrundD]\nStatus=16777215\n[Schriftfarbe]\nStatus=0\n");
    }
};

}  // namespace

TEST_F(ChartOptionsFormTest, WindowAndGroupBoxesAreAsDescribed) {
    EXPECT_EQ(dialog->Name(), "Form3");
    EXPECT_EQ(Form3, dialog);
    EXPECT_EQ(dialog->Caption(), "Diagramm-Optionen");
    EXPECT_EQ(dialog->ClientWidth(), 533);
    EXPECT_EQ(dialog->ClientHeight(), 276);
    EXPECT_EQ(dialog->BorderStyle(), vcl::bsSingle);
    EXPECT_TRUE(dialog->BorderIcons().Empty());
    EXPECT_EQ(dialog->Position(), vcl::poDesktopCenter);
    EXPECT_EQ(dialog->Font()->Name(), "Verdana");
    EXPECT_FALSE(dialog->Visible());

    struct Group {
        skin::TSkinGroupBox* box;
        TRect bounds;
        const char* caption;
    };
    for (const Group& g : {Group{dialog->SkinGroupBox1, TRect::FromSize(8, 8, 249, 129), "Beschriftung:"},
                           Group{dialog->SkinGroupBox2, TRect::FromSize(272, 8, 249, 161), "Schrift:"},
                           Group{dialog->SkinGroupBox3, TRect::FromSize(8, 144, 249, 121), "Farbgebung:"}}) {
        SCOPED_TRACE(g.caption);
        EXPECT_EQ(g.box->Parent(), dialog);
        EXPECT_EQ(g.box->BoundsRect(), g.bounds);
        EXPECT_EQ(g.box->Caption(), g.caption);
        EXPECT_TRUE(g.box->CaptionMode());
        // Every group shares the main window's SkinData1 object.
        EXPECT_EQ(g.box->SkinData(), &form->SkinData1);
    }
    ASSERT_EQ(dialog->SkinPopupMenu1->Items()->Count(), 1);
    EXPECT_EQ(dialog->Schliessen1->Caption(), "Schliessen");
}

TEST_F(ChartOptionsFormTest, ControlsSitInTheirGroupsWithTheirDesignValues) {
    TForm3* d = dialog;
    struct Placed {
        vcl::TControl* control;
        vcl::TWinControl* parent;
        TPoint at;
        int width, height;  // 0: not checked (labels size to their text, the skin sets some heights)
        const char* caption;
    };
    // Positions are within the parent: group children against their box, the two wide buttons
    // against the dialog.
    const Placed placed[] = {
        {d->Label1, d->SkinGroupBox1, {8, 32}, 0, 0, "Top-Titel:"},
        {d->SkinEdit1, d->SkinGroupBox1, {8, 48}, 233, 0, ""},
        {d->SkinButton2, d->SkinGroupBox1, {8, 72}, 233, 25, "Titel hinzufügen"},
        {d->SkinCheckRadioBox1, d->SkinGroupBox1, {8, 104}, 233, 0, "Fuß-Titel (Laufwerksbezeichnung)"},
        {d->Label3, d->SkinGroupBox2, {8, 32}, 0, 0, "Schriftart:"},
        {d->SkinFontComboBox1, d->SkinGroupBox2, {8, 48}, 233, 0, "Arial"},
        {d->Label4, d->SkinGroupBox2, {8, 72}, 0, 0, "Schriftfarbe:"},
        {d->SkinColorComboBox1, d->SkinGroupBox2, {8, 88}, 233, 0, nullptr},
        {d->Label2, d->SkinGroupBox2, {8, 112}, 0, 0, "Schriftgröße:"},
        {d->SkinComboBox1, d->SkinGroupBox2, {8, 128}, 233, 0, "8"},
        {d->Label6, d->SkinGroupBox3, {8, 32}, 0, 0, "Hintergrundfarbe Diagramm:"},
        {d->SkinColorComboBox2, d->SkinGroupBox3, {8, 48}, 233, 0, nullptr},
        {d->Label7, d->SkinGroupBox3, {8, 72}, 0, 0, "Hintergrundfarbe Legende:"},
        {d->SkinColorComboBox3, d->SkinGroupBox3, {8, 88}, 233, 0, nullptr},
        {d->SkinButton3, d, {272, 176}, 249, 25, "Optionen auf Standard zurückstellen"},
        {d->SkinButton1, d, {272, 232}, 249, 0, "Schliessen"},
    };
    for (const Placed& p : placed) {
        // The trace names the control, and its caption when given, so a failing row can be found.
        SCOPED_TRACE(p.control->Name() + " " + (p.caption ? p.caption : ""));
        EXPECT_EQ(p.control->Parent(), p.parent);
        EXPECT_EQ(p.control->BoundsRect().TopLeft(), p.at);
        // A width or height of 0 skips that check; a null caption, used for the colour pickers,
        // skips the caption check.
        if (p.width) { EXPECT_EQ(p.control->Width(), p.width); }
        if (p.height) { EXPECT_EQ(p.control->Height(), p.height); }
        if (p.caption) { EXPECT_EQ(p.control->Caption(), p.caption); }
    }
    EXPECT_TRUE(d->SkinCheckRadioBox1->Checked());
    EXPECT_EQ(d->SkinFontComboBox1->Items(),
              (std::vector<std::string>{"Arial", "Courier", "MS Sans Serif", "System", "Tahoma", "Times New Roman",
                                        "Verdana"}));
    EXPECT_EQ(d->SkinComboBox1->Items(), (std::vector<std::string>{"8", "9", "10", "11", "12", "13", "14"}));
    // The pickers hold the 16 standard, 4 extended and the system colours, no names shown.
    for (skin::TSkinColorComboBox* picker : {d->SkinColorComboBox1, d->SkinColorComboBox2, d->SkinColorComboBox3}) {
        EXPECT_EQ(picker->ItemCount(), 47);
        EXPECT_FALSE(picker->ShowNames());
    }
    // Design selections: index 0 in the font colour picker and 15 in both background pickers.
    EXPECT_EQ(d->SkinColorComboBox1->ItemIndex(), 0);
    EXPECT_EQ(d->SkinColorComboBox2->ItemIndex(), 15);
    EXPECT_EQ(d->SkinColorComboBox3->ItemIndex(), 15);
    EXPECT_EQ(d->SkinButton3->SkinDataName(), "resizebutton");
    EXPECT_EQ(d->SkinButton1->SkinDataName(), "resizebutton");
    EXPECT_TRUE(d->SkinButton1->DefaultFont()->Style().Contains(vcl::fsBold));
}

TEST_F(ChartOptionsFormTest, FirstRunKeepsTheChartsOwnColoursAndWritesTheSixSettingsInOrder) {
    // No file: the design values apply, and the pickers report nothing, so the chart keeps
    // the window colours it starts with.
    EXPECT_EQ(Pie().BackColor(), clWindow);
    EXPECT_EQ(Pie().Legend().Color(), clWindow);
    EXPECT_EQ(ChartFont()->Name(), "Arial");
    EXPECT_EQ(ChartFont()->Size(), 8);
    // Without a file the bottom title is on, reading "Laufwerk: " followed by the drive combo's
    // text.
    EXPECT_EQ(Pie().BottomCaption(), "Laufwerk: " + form->SkinDriveComboBox1->Text());
    EndProgram();

    std::string text = SettingsText();
    const std::string sections[] = {"BottomTitel", "Schriftart", kFontSizeSection, "Schriftfarbe", "HintergrundD",
                                    "HintergrundL"};
    // The values as written: bottom title 1, both list indexes 0, font colour 0, both backgrounds
    // 16777215. The pickers' design entries are stored even though the chart shows clWindow.
    const std::string values[] = {"1", "0", "0", "0", "16777215", "16777215"};
    size_t previous = 0;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(sections[i]);
        size_t at = SectionAt(text, sections[i]);
        ASSERT_NE(at, std::string::npos) << text;
        EXPECT_EQ(StatusOf(text, sections[i]), values[i]);
        // Each section must start after the previous one, so the file keeps the listed order.
        if (i > 0) { EXPECT_GT(at, previous) << "out of order"; }
        previous = at;
    }
    // The dialog goes before the main window, so its sections come first.
    EXPECT_EQ(SectionAt(text, "BottomTitel"), 0u);
}

TEST_F(StoredSettings, StoredValuesReachTheChartAtStartUp) {
    EXPECT_FALSE(dialog->SkinCheckRadioBox1->Checked());
    EXPECT_EQ(Pie().BottomCaption(), "");
    // Index 6 is Verdana, the seventh font in the list.
    EXPECT_EQ(dialog->SkinFontComboBox1->ItemIndex(), 6);
    EXPECT_EQ(ChartFont()->Name(), "Verdana");
    // Index 3 is size 11.
    EXPECT_EQ(dialog->SkinComboBox1->ItemIndex(), 3);
    EXPECT_EQ(ChartFont()->Size(), 11);
    // 16711680 in the file reaches the chart as clBlue; 255 below arrives as clRed.
    EXPECT_EQ(ChartFont()->Color(), clBlue);
    EXPECT_EQ(Pie().BackColor(), clRed);
    EXPECT_EQ(Pie().Legend().Color(), clYellow);  // written as $FFFF by hand

    EndProgram();
    std::string text = SettingsText();
    EXPECT_EQ(StatusOf(text, "BottomTitel"), "0");
    EXPECT_EQ(StatusOf(text, kFontSizeSection), "3");
    EXPECT_EQ(StatusOf(text, "HintergrundD"), "255");
    // The hand-written $FFFF is written back in decimal, 65535.
    EXPECT_EQ(StatusOf(text, "HintergrundL"), "65535");
}

TEST_F(OutOfRangeIndexes, ListsSelectNothingAndTheChartKeepsItsFont) {
    // Out-of-range indexes leave both lists with no selection instead of clamping, and the font
    // keeps its design values.
    EXPECT_EQ(dialog->SkinFontComboBox1->ItemIndex(), -1);
    EXPECT_EQ(dialog->SkinComboBox1->ItemIndex(), -1);
    EXPECT_EQ(ChartFont()->Name(), "Arial");
    EXPECT_EQ(ChartFont()->Size(), 8);
    // What the lists hold is written back: no entry.
    EndProgram();
    EXPECT_EQ(StatusOf(SettingsText(), "Schriftart"), "-1");
    EXPECT_EQ(StatusOf(SettingsText(), kFontSizeSection), "-1");
}

TEST_F(StoredDesignColours, AStoredDesignColourCausesNoReport) {
    // A stored colour equal to the design entry leaves the chart's own window colours untouched,
    // as on a first run.
    EXPECT_EQ(Pie().BackColor(), clWindow);
    EXPECT_EQ(ChartFont()->Color(), clWindowText);
}

TEST_F(ChartOptionsFormTest, TitleButtonSetsTheTopTitleAndAnEmptyEditRemovesIt) {
    ShowBoth();
    // The click focuses the edit so the typed text goes into it.
    ClickOn(dialog->SkinEdit1);
    // Markup-like text is kept as typed, tags included.
    h.TypeText("Mein <b>laufwerk</b>");
    EXPECT_EQ(Pie().TopCaption(), "") << "typing alone changes nothing";
    ClickOn(dialog->SkinButton2);
    EXPECT_EQ(Pie().TopCaption(), "Mein <b>laufwerk</b>");
    // The title takes room above the pie.
    int plotTopWithTitle = Pie().PlotRect().Top;

    // Set directly, not typed; the button reads the edit's text when clicked.
    dialog->SkinEdit1->SetEditText("");
    ClickOn(dialog->SkinButton2);
    EXPECT_EQ(Pie().TopCaption(), "");
    // Removing the title gives its room back, so the plot starts higher.
    EXPECT_LT(Pie().PlotRect().Top, plotTopWithTitle);
}

TEST_F(ChartOptionsFormTest, BottomTitleFollowsTheCheckBoxUntilTheNextRefresh) {
    ShowBoth();
    // Taken before the click, because the refresh below sets exactly this text.
    const std::string title = "Laufwerk: " + form->SkinDriveComboBox1->Text();
    ClickOn(dialog->SkinCheckRadioBox1);
    EXPECT_FALSE(dialog->SkinCheckRadioBox1->Checked());
    EXPECT_EQ(Pie().BottomCaption(), "");
    // A refresh of the main window sets it whatever the box says.
    form->RefreshDrive();
    EXPECT_EQ(Pie().BottomCaption(), title);
    // Cleared by hand, so ticking the box again must set the title again.
    Pie().SetBottomCaption("");
    ClickOn(dialog->SkinCheckRadioBox1);
    EXPECT_EQ(Pie().BottomCaption(), title);
}

TEST_F(ChartOptionsFormTest, FontListsAndColourPickersChangeTheChartAtOnce) {
    ShowBoth();
    // Index 4 of 8..14 is 12; font index 5 is Times New Roman.
    dialog->SkinComboBox1->SetItemIndex(4);
    EXPECT_EQ(ChartFont()->Size(), 12);
    dialog->SkinFontComboBox1->SetItemIndex(5);
    EXPECT_EQ(ChartFont()->Name(), "Times New Roman");
    // In these pickers index 9 is clRed, 12 is clBlue and 10 is clLime, as the checks show.
    dialog->SkinColorComboBox1->SetItemIndex(9);
    EXPECT_EQ(ChartFont()->Color(), clRed);
    dialog->SkinColorComboBox2->SetItemIndex(12);
    EXPECT_EQ(Pie().BackColor(), clBlue);
    dialog->SkinColorComboBox3->SetItemIndex(10);
    EXPECT_EQ(Pie().Legend().Color(), clLime);

    // By keyboard: the size list one step down.
    dialog->SkinComboBox1->SetFocus();
    // From index 4, one step down selects 13, and the chart follows the keyboard change as it does
    // SetItemIndex.
    h.Key(base::VK_DOWN);
    EXPECT_EQ(dialog->SkinComboBox1->Text(), "13");
    EXPECT_EQ(ChartFont()->Size(), 13);
}

TEST_F(ChartOptionsFormTest, SizeTwelveMakesTheLegendTextTaller) {
    form->Show();
    h.ProcessPending();
    // Counts chart rows holding at least one pure black pixel, a measure of how tall the legend
    // text is.
    auto textRows = [&] {
        // Rows of the chart holding dark text pixels.
        gfx::Bitmap shown = h.WindowImage(form->Handle());
        TPoint origin = form->PieChart1->ClientToScreen({0, 0}) - form->BoundsRect().TopLeft();
        int rows = 0;
        for (int y = 0; y < form->PieChart1->Height(); ++y) {
            bool dark = false;
            for (int x = 0; x < form->PieChart1->Width() && !dark; ++x)
                dark = shown.Pixel(origin.X + x, origin.Y + y) == clBlack;
            rows += dark;
        }
        return rows;
    };
    int before = textRows();
    dialog->SkinComboBox1->SetItemIndex(4);
    h.ProcessPending();
    // Going from size 8 to 12 must add more than four such rows.
    EXPECT_GT(textRows(), before + 4);
}

TEST_F(ChartOptionsFormTest, ResetRestoresTheDefaultsButKeepsTheTopTitle) {
    ShowBoth();
    dialog->SkinEdit1->SetEditText("Titel");
    // The click handler is called directly to set the top title without the mouse.
    dialog->SkinButton2Click(nullptr);
    dialog->SkinCheckRadioBox1->SetChecked(false);
    dialog->SkinColorComboBox2->SetItemIndex(9);
    dialog->SkinColorComboBox3->SetItemIndex(9);
    dialog->SkinFontComboBox1->SetItemIndex(6);
    dialog->SkinColorComboBox1->SetItemIndex(12);
    dialog->SkinComboBox1->SetItemIndex(6);
    // Index 6 is size 14; the ASSERT confirms the changes reached the chart before the reset.
    ASSERT_EQ(ChartFont()->Size(), 14);

    // After the reset the colours are white and black, not the first-run clWindow; the top title
    // stays and the title edit has focus.
    ClickOn(dialog->SkinButton3);
    EXPECT_TRUE(dialog->SkinCheckRadioBox1->Checked());
    EXPECT_EQ(Pie().BottomCaption(), "Laufwerk: " + form->SkinDriveComboBox1->Text());
    EXPECT_EQ(Pie().BackColor(), clWhite);
    EXPECT_EQ(Pie().Legend().Color(), clWhite);
    EXPECT_EQ(ChartFont()->Name(), "Arial");
    EXPECT_EQ(ChartFont()->Color(), clBlack);
    EXPECT_EQ(ChartFont()->Size(), 8);
    EXPECT_EQ(Pie().TopCaption(), "Titel");
    EXPECT_EQ(dialog->SkinEdit1->EditText(), "Titel");
    EXPECT_TRUE(dialog->SkinEdit1->Focused());
}

TEST_F(ChartOptionsFormTest, HintsGoToTheMainWindowsStatusBar) {
    ShowBoth();
    // Each control pointed at must set the hint panel. The groups and the close button have no
    // hint, so they clear it.
    struct Expected {
        vcl::TControl* control;
        const char* hint;
    };
    // The edit comes first and last, so the last step shows its hint returns after the empty ones.
    for (const Expected& e :
         {Expected{dialog->SkinEdit1, "Eingabefeld für Diagramm-Titel..."},
          Expected{dialog->SkinGroupBox1, ""},
          Expected{dialog->SkinButton2, "Diagramm-Titel hinzufügen..."},
          Expected{dialog->SkinButton1, ""},
          Expected{dialog->SkinCheckRadioBox1, "Fuß-Titel (Laufwerksbezeichnung) einblenden / ausblenden..."},
          Expected{dialog->SkinGroupBox2, ""},
          Expected{dialog->SkinButton3, "Diagramm-Optionen auf Standard-Einstellung zurücksetzen..."},
          Expected{dialog->SkinGroupBox3, ""},
          Expected{dialog->SkinEdit1, "Eingabefeld für Diagramm-Titel..."}}) {
        SCOPED_TRACE(e.control->Name());
        if (auto* group = dynamic_cast<skin::TSkinGroupBox*>(e.control)) {
            // An empty spot of the group, below its controls.
            TPoint p = group->ClientToScreen({group->Width() - 6, group->Height() - 6});
            // A point 6 pixels in from the group's lower right corner, moved to from one pixel
            // left.
            h.MoveTo(p.X - 1, p.Y);
            h.MoveTo(p.X, p.Y);
        } else {
            PointAt(e.control);
        }
        EXPECT_EQ(HintPanel(), e.hint);
    }
    // The dialog's own surface, between the groups.
    PointAt(dialog->SkinEdit1);
    // Pointing at the edit first sets a hint. x = 264 lies between the first group's right edge (8
    // + 249 = 257) and the second group at 272, so the empty panel comes from the dialog itself.
    TPoint surface = dialog->ClientToScreen({264, 100});
    h.MoveTo(surface.X, surface.Y);
    EXPECT_EQ(HintPanel(), "");
}

TEST_F(ChartOptionsFormTest, SchliessenAndTheSystemMenuEndTheModalDialogWhichKeepsItsChanges) {
    form->Show();
    h.ProcessPending();
    vcl::TTimer timer(nullptr);
    timer.SetInterval(100);
    // Set inside the modal loop, where IsModal and Visible must both hold.
    bool wasModal = false;
    timer.SetOnTimer([&](vcl::TObject*) {
        timer.SetEnabled(false);
        wasModal = dialog->IsModal() && dialog->Visible();
        // Index 2 is size 10, checked after the dialog closes.
        dialog->SkinComboBox1->SetItemIndex(2);
        // (20, 10) lies inside the close button; the press and release are queued for the modal
        // loop to handle.
        TPoint p = dialog->SkinButton1->ClientToScreen({20, 10});
        h.QueueMove(p.X, p.Y);
        h.QueueButton(wm::MouseButton::Left, true);
        h.QueueButton(wm::MouseButton::Left, false);
    });
    h.QueueAdvance(150);
    dialog->ShowModal();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_EQ(ChartFont()->Size(), 10);

    // Shown again; this time the system menu's item closes it.
    timer.SetOnTimer([&](vcl::TObject*) {
        timer.SetEnabled(false);
        dialog->Schliessen1->Click();
    });
    timer.SetEnabled(true);
    h.QueueAdvance(150);
    dialog->ShowModal();
    EXPECT_FALSE(dialog->Visible());
    // The selection survives hiding and showing again.
    EXPECT_EQ(dialog->SkinComboBox1->ItemIndex(), 2);
}

TEST_F(ChartOptionsFormTest, ShowingTheVisibleDialogModallyAgainFailsWithTheClassicText) {
    vcl::TTimer timer(nullptr);
    timer.SetInterval(100);
    std::string error;
    // Inside the running modal loop a second ShowModal must throw. Its text is kept and the dialog
    // closed, so the outer ShowModal returns.
    timer.SetOnTimer([&](vcl::TObject*) {
        timer.SetEnabled(false);
        try {
            dialog->ShowModal();  // what a second Ctrl+O does
        } catch (const std::exception& e) {
            error = vcl::ErrorText(e);
        }
        dialog->Close();
    });
    h.QueueAdvance(150);
    dialog->ShowModal();
    EXPECT_EQ(error, "Aus einem sichtbaren Fenster kann kein modales gemacht werden.");
}

TEST_F(ChartOptionsFormTest, EndOfSessionWritesTheCurrentValuesAtOnce) {
    dialog->SkinComboBox1->SetItemIndex(5);
    dialog->SkinColorComboBox2->SetItemIndex(9);
    // WM_ENDSESSION with wParam 1 makes the dialog write its values at once, while the forms still
    // exist.
    dialog->Perform(wm::WM_ENDSESSION, 1, 0);
    std::string text = SettingsText();
    EXPECT_EQ(StatusOf(text, kFontSizeSection), "5");
    // Background index 9 is stored as 255, the number that arrives as clRed in the stored-settings
    // test.
    EXPECT_EQ(StatusOf(text, "HintergrundD"), "255");
    EXPECT_EQ(StatusOf(text, "Panel2"), "<missing>") << "the main window writes its own";
}

TEST(ChartOptionsFormSettings, ARefusedWriteIsShownOnceAndTheDialogStillGoes) {
    apptest::ScopedEnv drives{"VELMORA_DRIVES", "c=/;d=/tmp"};
    apptest::ScopedSettingsFolder settings;
    // A folder that does not exist cannot take the file.
    const std::string path = (settings.folder.Path() / "fehlt" / "Velmora.ini").string();
    // The static override sends the main window's settings to the path that cannot be written.
    TForm1::SettingsPathOverride = path;
    wm::headless::HeadlessSession h{1280, 1024};
    auto application = std::make_unique<vcl::TApplication>();
    application->SetTitle("Velmora");
    std::vector<std::string> shown;
    // OnException collects the texts the application would show in its error boxes.
    application->OnException = [&](vcl::TObject*, const std::exception& e) { shown.push_back(vcl::ErrorText(e)); };
    application->CreateForm<TForm1>();
    TForm3* dialog = application->CreateForm<TForm3>();
    // The session's end has no box to show the error in: it goes to the caller.
    EXPECT_THROW(dialog->Perform(wm::WM_ENDSESSION, 1, 0), os::IniWriteError);
    application.reset();
    // One box for the dialog's batch and one for the main window's.
    ASSERT_EQ(shown.size(), 2u);
    // The message names the path that could not be written.
    EXPECT_EQ(shown[0], "In " + path + " kann nicht geschrieben werden.");
    // Both globals are cleared even though writing failed.
    EXPECT_EQ(Form3, nullptr);
    EXPECT_EQ(Form1, nullptr);
}

// Not a check: with VELMORA_SCREENSHOTS set to a folder, writes the dialog as shown.
TEST_F(ChartOptionsFormTest, ScreenshotWhenAsked) {
    const char* folder = std::getenv("VELMORA_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VELMORA_SCREENSHOTS not set";
    ShowBoth();
    std::vector<uint8_t> png = gfx::EncodePng(h.WindowImage(dialog->Handle()));
    // Writes dialog-chart-options.png into the given folder; nothing is asserted.
    testing_support::WriteBytes(std::string(folder) + "/dialog-chart-options.png", std::string(png.begin(), png.end()));
}
