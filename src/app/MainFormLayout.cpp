// The main window's controls: the left panel with the drive selector, the capacity and
// detail panels, the chart panel and the status bar, at the places of the description.

#include "app/MainForm.h"
#include "app/MenuPictures.h"
#include "app/MainWindowChart.h"

namespace app {

namespace {

// Skinned captions in a font of our own, 8 point, instead of the skin's: the side panel
// and the buttons in bold Verdana, the detail panels in a narrower face, as their
// captions are long for the room beside their buttons.
void UseCaptionFont(skin::TSkinCustomControl* control, const char* name, bool bold) {
    // The style is assigned on both paths, so a control whose default font already carried bold
    // loses it when `bold` is false; turning the skin font off first is what makes DefaultFont
    // count.
    control->SetUseSkinFont(false);
    control->DefaultFont()->SetName(name);
    control->DefaultFont()->SetHeight(-11);
    control->DefaultFont()->SetStyle(bold ? TFontStyles{fsBold} : TFontStyles{});
}

// One 16 x 16 menu picture as a button glyph; the bottom-left pixel is the background
// colour the button leaves out.
gfx::Bitmap MenuPicture(int index) {
    // The strip holds the pictures side by side, 16 pixels wide each, so picture 4 is columns 64
    // to 79 of rows 0 to 15; the whole strip is fetched again for every picture made.
    const gfx::Bitmap strip = MenuPictureStrip();
    gfx::Bitmap picture(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) picture.SetPixel(x, y, strip.Pixel(index * 16 + x, y));
    return picture;
}

}  // namespace

// Order matters here: MakeButton always parents to SkinExPanel1, so the panel must exist first,
// and the scroll box must exist before the capacity and detail panels that go into it.
void TForm1::BuildLeftPanel() {
    SkinExPanel1 = MakeExPanel(this, "SkinExPanel1", "Laufwerk wählen:");
    SkinExPanel1->SetBoundsRect(kLeftPanelBounds);
    SkinExPanel1->SetRollKind(skin::rkRollHorizontal);
    SkinExPanel1->SetShowCloseButton(false);
    // Rolling the panel sideways changes its width, and LayOutPanels starts the chart panel at
    // that width, so the chart widens or narrows with it.
    SkinExPanel1->OnChangeRollState = [this](TObject*) { LayOutPanels(); };
    UseCaptionFont(SkinExPanel1, "Verdana", true);

    Label2 = MakeLabel(SkinExPanel1, 8, 32, "Laufwerk wählen:", true, clWindowText);
    Label2->SetTransparent(true);

    SkinDriveComboBox1 = new skin::TSkinDriveComboBox(this);
    SkinDriveComboBox1->SetName("SkinDriveComboBox1");
    SkinDriveComboBox1->SetSkinData(&SkinData1);
    // Same left and width as the buttons MakeButton places (x 8, 161 wide); the selector ends at
    // 68, above the first button at 80.
    SkinDriveComboBox1->SetBounds(8, 48, 161, 20);
    SkinDriveComboBox1->SetParent(SkinExPanel1);
    SkinDriveComboBox1->OnChange = [this](TObject* s) { SkinDriveComboBox1Change(s); };
    SkinDriveComboBox1->OnClick = [this](TObject* s) { SkinDriveComboBox1Click(s); };

    // Picture 0 is also the picture of the Aktualisieren menu item, so button and menu command
    // look alike.
    SkinButton1 = MakeButton("SkinButton1", "Aktualisieren", 0, 80);
    SkinButton1->OnClick = [this](TObject* s) { SkinButton1Click(s); };

    SkinScrollBox1 = new skin::TSkinScrollBox(this);
    SkinScrollBox1->SetName("SkinScrollBox1");
    SkinScrollBox1->SetSkinData(&SkinData1);
    SkinScrollBox1->SetBorderStyle(skin::bvRaised);
    // The capacity and detail panels stack inside it with alTop, 113 and 222 pixels high, 335 of
    // its 337; it ends at 449, above the Beenden button at 456.
    SkinScrollBox1->SetBounds(8, 112, 161, 337);
    SkinScrollBox1->SetParent(SkinExPanel1);
    BuildCapacityPanel();
    BuildDetailsPanel();

    // Picture 4 is the one both Beenden menu items show.
    SkinButton2 = MakeButton("SkinButton2", " Beenden", 4, 456);
    SkinButton2->OnClick = [this](TObject* s) { SkinButton2Click(s); };
}

// Called on every resize, including those in the constructor (SetClientSize) before the panels
// exist, which LayOutPanels' guard skips.
void TForm1::Resize() {
    LayOutPanels();
    TForm::Resize();
}

void TForm1::LayOutPanels() {
    // Both pointers start null by their initialisers and are set only by BuildLeftPanel and
    // BuildChartPanel, so a resize earlier than either must do nothing.
    if (!SkinExPanel1 || !SkinPanel1) return;  // while the window is being described
    // At the designed client height: 534 - 19 - 22 = 493, the height in kChartPanelBounds; with
    // the left panel at 177, the chart gets 742 - 177 = 565.
    const int height = ClientHeight() - kStatusBarHeight - kMenuBarHeight;
    SkinExPanel1->SetBounds(0, kMenuBarHeight, SkinExPanel1->Width(), height);
    const int left = SkinExPanel1->Width();
    SkinPanel1->SetBounds(left, kMenuBarHeight, ClientWidth() - left, height);
}

void TForm1::BuildCapacityPanel() {
    SkinExPanel2 = MakeExPanel(SkinScrollBox1, "SkinExPanel2", "Speicherkapazität:");
    // alTop makes the scroll box place it at its top edge; only its height, 113, decides where
    // SkinExPanel3 starts below it.
    SkinExPanel2->SetBounds(0, 0, 159, 113);
    SkinExPanel2->SetAlign(alTop);
    UseCaptionFont(SkinExPanel2, "Arial", false);

    TWinControl* p = SkinExPanel2;
    // Each row is a bold name at x 8 and its value at x 72, rows 16 pixels apart; the value
    // captions are overwritten when the capacity is shown.
    Label8 = MakeLabel(p, 8, 32, "Frei:", true, clBlue);
    Label14 = MakeLabel(p, 72, 32, "Frei", false, clBlue);
    Label3 = MakeLabel(p, 8, 48, "Belegt:", true, clRed);
    Label1 = MakeLabel(p, 72, 48, "Belegt", false, clRed);
    Label16 = MakeLabel(p, 8, 64, "Gesamt:", true, clGreen);
    Label17 = MakeLabel(p, 72, 64, "Gesamt", false, clGreen);

    // Both boxes share group index 1, so checking one unchecks the other; the component name
    // doubles as the caption, "MB" or "KB".
    auto makeUnit = [this](const char* name, int x, bool checked) {
        auto* box = new skin::TSkinCheckRadioBox(this);
        box->SetName(name);
        box->SetSkinData(&SkinData1);
        // The record is named here: setting Radio chooses it only in the designer.
        box->SetSkinDataName("radiobox");
        box->SetRadio(true);
        box->SetGroupIndex(1);
        box->SetCaption(name);
        box->SetChecked(checked);
        box->SetBounds(x, 88, 49, 25);
        box->SetParent(SkinExPanel2);
        return box;
    };
    // MB starts checked, so the first refresh shows the capacity in megabytes.
    MB = makeUnit("MB", 8, true);
    KB = makeUnit("KB", 72, false);
    // Bound after the start state is set: the description's checked MB reports nothing.
    MB->OnClick = [this](TObject* s) { MBClick(s); };
    KB->OnClick = [this](TObject* s) { KBClick(s); };
}

void TForm1::BuildDetailsPanel() {
    SkinExPanel3 = MakeExPanel(SkinScrollBox1, "SkinExPanel3", "Laufwerksinformation:");
    SkinExPanel3->SetBounds(0, 113, 159, 222);
    SkinExPanel3->SetAlign(alTop);
    UseCaptionFont(SkinExPanel3, "Arial", false);

    TWinControl* p = SkinExPanel3;
    // Rows run 16 pixels apart from y 24, below the panel caption of 21 pixels set in MakeExPanel.
    Label7 = MakeLabel(p, 8, 24, "Laufwerk:", true, clWindowText);
    Label13 = MakeLabel(p, 8, 40, "Laufwerk", false, clWindowText);
    // kDrivePlaceWidth is 159 - 22 - 4 = 133 pixels; AutoSize is turned off before SetBounds so
    // that width stays fixed and longer text is cut to it, with the full text in the hint.
    DrivePlace1 = MakeLabel(p, kDrivePlaceLeft, 40, "", false, clGrayText);
    DrivePlace1->SetAutoSize(false);
    DrivePlace1->SetBounds(kDrivePlaceLeft, 40, kDrivePlaceWidth, 14);
    DrivePlace1->SetShowHint(true);
    Label4 = MakeLabel(p, 8, 56, "Typ:", true, clWindowText);
    Label10 = MakeLabel(p, 8, 72, "Typ", false, clWindowText);
    Label5 = MakeLabel(p, 8, 88, "Dateisystem:", true, clWindowText);
    Label11 = MakeLabel(p, 8, 104, "Dateisystem", false, clWindowText);
    Label6 = MakeLabel(p, 8, 120, "Serienummer:", true, clWindowText);
    Label12 = MakeLabel(p, 8, 136, "Serienummer", false, clWindowText);
    Label18 = MakeLabel(p, 8, 152, "Sektoren pro Cluster:", true, clWindowText);
    Label19 = MakeLabel(p, 8, 168, "Sektoren pro Cluster", false, clWindowText);
    Label9 = MakeLabel(p, 8, 184, "Bytes pro Sektor:", true, clWindowText);
    Label15 = MakeLabel(p, 8, 200, "Bytes pro Sektor", false, clWindowText);
}

void TForm1::BuildChartPanel() {
    // kChartPanelBounds gives 177 to 742 across and 22 to 515 down, right of the left panel and
    // above the status bar.
    SkinPanel1 = new skin::TSkinPanel(this);
    SkinPanel1->SetName("SkinPanel1");
    SkinPanel1->SetSkinData(&SkinData1);
    SkinPanel1->SetBoundsRect(kChartPanelBounds);
    SkinPanel1->SetBorderStyle(skin::bvFrame);
    SkinPanel1->SetParent(this);

    // The export picture: invisible, rendered into by save, print and copy.
    Image2 = new TImage(this);
    Image2->SetName("Image2");
    Image2->SetParent(SkinPanel1);
    Image2->SetAlign(alClient);
    Image2->SetVisible(false);

    PieChart1 = new chart::TPieChartControl(this);
    PieChart1->SetName("PieChart1");
    PieChart1->SetParent(SkinPanel1);
    PieChart1->SetAlign(alClient);
    SetUpMainWindowChart(*PieChart1);
    // SkinPopupMenu2 already exists: the constructor runs BuildChartPopupMenu before this.
    PieChart1->SetPopupMenu(SkinPopupMenu2);
    // Only the series and legend indices are passed on; the chart, shift state and the fourth
    // argument are dropped.
    PieChart1->Chart().OnClickOnChart = [this](chart::TChartBase&, chart::TShiftState, int aSeries, int, int aLegend) {
        PieChart1ClickOnChart(aSeries, aLegend);
    };
}

void TForm1::BuildStatusBar() {
    StatusBar1 = new TStatusBar(this);
    StatusBar1->SetName("StatusBar1");
    StatusBar1->SetParent(this);
    StatusBar1->SetAlign(alBottom);
    StatusBar1->SetHeight(kStatusBarHeight);
    StatusBar1->SetColor(static_cast<TColor>(14076870));
    StatusBar1->Font()->SetName("Verdana");
    StatusBar1->Font()->SetHeight(-11);
    StatusBar1->SetSizeGrip(false);
    // With kLeftPanelWidth, the line between clock and hints lines up with the left panel's right
    // edge at the designed size.
    StatusBar1->AddPanel()->SetWidth(kLeftPanelWidth);  // the clock
    StatusBar1->AddPanel()->SetWidth(50);               // hints; the last panel reaches the end
}

void TForm1::BindStatusHints() {
    // The closure keeps the text pointer; the string literals below last for the whole program.
    // The three panels get an empty hint, so moving onto them clears the last control's hint and
    // brings back a silent drive's notice.
    auto hint = [this](const char* text) {
        return [this, text](TObject*, TShiftState, int, int) { ShowStatusHint(text); };
    };
    PieChart1->OnMouseMove = hint("Rechtsklick um Anzeigeoptionen aufzurufen...");
    SkinButton1->OnMouseMove = hint("Anzeige aktualisieren...");
    SkinButton2->OnMouseMove = hint("Velmora beenden...");
    MB->OnMouseMove = hint("Anzeige in MB...");
    KB->OnMouseMove = hint("Anzeige in KB...");
    SkinExPanel1->OnMouseMove = hint("");
    SkinExPanel2->OnMouseMove = hint("");
    SkinExPanel3->OnMouseMove = hint("");
}

// Panel 1 is the hint panel; ShowDriveAnswering compares its text with the old notice before
// clearing it.
void TForm1::ShowStatusHint(const std::string& text) {
    // A hint shows while the pointer is on its control; elsewhere a silent drive stays named.
    StatusBar1->Panels(1)->SetText(text.empty() ? silentDriveNotice_ : text);
}

// The parent is passed in because the left panel goes into the form and the other two into the
// scroll box; the owner is always the form, whose DestroyComponents frees them.
skin::TSkinExPanel* TForm1::MakeExPanel(TWinControl* parent, const char* name, const char* caption) {
    auto* panel = new skin::TSkinExPanel(this);
    panel->SetName(name);
    panel->SetSkinData(&SkinData1);
    panel->SetCaption(caption);
    panel->SetDefaultCaptionHeight(21);
    panel->SetParent(parent);
    return panel;
}

// Every button lands in SkinExPanel1 at x 8, 161 wide like the drive selector; only the top
// differs. One glyph serves every button state.
skin::TSkinButton* TForm1::MakeButton(const char* name, const char* caption, int pictureIndex, int top) {
    auto* button = new skin::TSkinButton(this);
    button->SetName(name);
    button->SetSkinData(&SkinData1);
    button->SetCaption(caption);
    UseCaptionFont(button, "Verdana", true);
    button->SetGlyph(MenuPicture(pictureIndex));
    button->SetNumGlyphs(1);
    button->SetBounds(8, top, 161, 25);
    button->SetParent(SkinExPanel1);
    return button;
}

// Labels are left unnamed, unlike the other components; only bold true touches the style, the rest
// keep the font's default.
TLabel* TForm1::MakeLabel(TWinControl* parent, int x, int y, const char* caption, bool bold, TColor color) {
    auto* label = new TLabel(this);
    label->SetParent(parent);
    label->SetLeft(x);
    label->SetTop(y);
    label->SetCaption(caption);
    label->Font()->SetColor(color);
    if (bold) label->Font()->SetStyle({fsBold});
    return label;
}

}  // namespace app
