/*
 * Builds the chart options dialog: three group boxes filled by small factory helpers, then one
 * place that binds every handler, then the skinned frame, and finally the form registers itself in
 * Form3. Each handler checks Form1 and pushes one control's value straight to Form1's pie chart.
 * Settings pass through settings_: OnCreate calls ReadSettings to set the controls, and OnDestroy
 * and EndSession write CurrentChartOptions back. Handlers are bound only after the colour pickers
 * have their windows and design colours, so building the form leaves the chart untouched.
 */
#include "app/ChartOptionsForm.h"
#include "app/SkinnedFrame.h"

#include <charconv>

#include "app/MainForm.h"
#include "vcl/TApplication.h"

namespace app {

TForm3* Form3 = nullptr;

namespace {

// ItemIndex into this list is what gets saved, so reordering or inserting names changes which font
// a stored index picks.
const std::vector<std::string> kFontNames{"Arial", "Courier", "MS Sans Serif", "System",
                                          "Tahoma", "Times New Roman", "Verdana"};
// Also saved by index, and SkinComboBox1Click parses these texts, so entries must stay plain
// positive whole numbers.
const std::vector<std::string> kFontSizes{"8", "9", "10", "11", "12", "13", "14"};

// 233 is the group width 249 less 8 pixels of margin on each side.
constexpr int kFieldWidth = 233;
constexpr int kFieldHeight = 20;

skin::TSkinData* MainSkin() { return Form1 ? &Form1->SkinData1 : nullptr; }

}  // namespace

// Delegates to the two-argument constructor with the main window's settings file.
TForm3::TForm3(vcl::TComponent* owner) : TForm3(owner, os::IniFile(TForm1::SettingsPath())) {}

TForm3::TForm3(vcl::TComponent* owner, os::IniFile settings) : vcl::TForm(owner), settings_(std::move(settings)) {
    BeginLoading();
    SetName("Form3");
    SetCaption("Diagramm-Optionen");
    SetBorderStyle(vcl::bsSingle);
    SetBorderIcons({});
    SetPosition(vcl::poDesktopCenter);
    SetClientSize(kClientWidth, kClientHeight);
    Font()->SetName("Verdana");
    Font()->SetHeight(-11);

    SkinGroupBox1 = MakeGroupBox("SkinGroupBox1", TRect::FromSize(8, 8, 249, 129), "Beschriftung:");
    SkinGroupBox2 = MakeGroupBox("SkinGroupBox2", TRect::FromSize(272, 8, 249, 161), "Schrift:");
    SkinGroupBox3 = MakeGroupBox("SkinGroupBox3", TRect::FromSize(8, 144, 249, 121), "Farbgebung:");

    Label1 = MakeLabel(SkinGroupBox1, 8, 32, "Top-Titel:");
    SkinEdit1 = new skin::TSkinEdit(this);
    SkinEdit1->SetName("SkinEdit1");
    SkinEdit1->SetSkinData(MainSkin());
    SkinEdit1->SetBounds(8, 48, kFieldWidth, kFieldHeight);
    SkinEdit1->SetParent(SkinGroupBox1);
    SkinEdit1->SetTabStop(true);
    SkinButton2 = MakeButton("SkinButton2", SkinGroupBox1, TRect::FromSize(8, 72, kFieldWidth, 25),
                               "Titel hinzufügen");
    SkinCheckRadioBox1 = new skin::TSkinCheckRadioBox(this);
    SkinCheckRadioBox1->SetName("SkinCheckRadioBox1");
    SkinCheckRadioBox1->SetSkinData(MainSkin());
    SkinCheckRadioBox1->SetBounds(8, 104, kFieldWidth, 25);
    SkinCheckRadioBox1->SetCaption("Fuß-Titel (Laufwerksbezeichnung)");
    // Checked before any handler is bound, so no bottom caption reaches the chart here.
    SkinCheckRadioBox1->SetChecked(true);
    SkinCheckRadioBox1->SetParent(SkinGroupBox1);

    Label3 = MakeLabel(SkinGroupBox2, 8, 32, "Schriftart:");
    SkinFontComboBox1 = MakeListBox("SkinFontComboBox1", SkinGroupBox2, 48, kFontNames);
    Label4 = MakeLabel(SkinGroupBox2, 8, 72, "Schriftfarbe:");
    // Design colours black and white; SkinButton3Click resets to kBlackColorIndex and
    // kWhiteColorIndex, which should match these.
    SkinColorComboBox1 = MakeColorBox("SkinColorComboBox1", SkinGroupBox2, 88, clBlack);
    Label2 = MakeLabel(SkinGroupBox2, 8, 112, "Schriftgröße:");
    SkinComboBox1 = MakeListBox("SkinComboBox1", SkinGroupBox2, 128, kFontSizes);

    Label6 = MakeLabel(SkinGroupBox3, 8, 32, "Hintergrundfarbe Diagramm:");
    SkinColorComboBox2 = MakeColorBox("SkinColorComboBox2", SkinGroupBox3, 48, clWhite);
    Label7 = MakeLabel(SkinGroupBox3, 8, 72, "Hintergrundfarbe Legende:");
    SkinColorComboBox3 = MakeColorBox("SkinColorComboBox3", SkinGroupBox3, 88, clWhite);

    SkinButton3 = MakeButton("SkinButton3", this, TRect::FromSize(272, 176, 249, 25),
                               "Optionen auf Standard zurückstellen");
    SkinButton3->SetSkinDataName("resizebutton");
    SkinButton1 = MakeButton("SkinButton1", this, TRect::FromSize(272, 232, 249, 33), "Schliessen");
    SkinButton1->SetSkinDataName("resizebutton");
    SkinButton1->DefaultFont()->SetStyle({vcl::fsBold});

    SkinPopupMenu1 = new skin::TSkinPopupMenu(this);
    SkinPopupMenu1->SetName("SkinPopupMenu1");
    SkinPopupMenu1->SetSkinData(MainSkin());
    Schliessen1 = new vcl::TMenuItem(this);
    Schliessen1->SetName("Schliessen1");
    Schliessen1->SetCaption("Schliessen");
    SkinPopupMenu1->Items()->Add(Schliessen1);

    // The colour pickers build their colour lists with their windows, which they get here
    // as they take the skin; their design colours are chosen before any handler is bound,
    // so only a later change of colour reaches the chart.
    for (skin::TSkinColorComboBox* picker : {SkinColorComboBox1, SkinColorComboBox2, SkinColorComboBox3})
        picker->HandleNeeded();
    // Must follow the HandleNeeded loop; binding earlier would let the pickers' initial colour
    // setup reach the chart.
    BindHandlers();
    SkinForm1 = AttachSkinnedFrame(this, MainSkin(), {skin::biSystemMenu}, SkinPopupMenu1);
    SetClientSizeInFrame(this, *SkinForm1, kClientWidth, kClientHeight);
    Form3 = this;
}

TForm3::~TForm3() {
    // Deleted without Free: the settings are still written while the form is whole.
    if (!IsDestroying()) BeforeDestruction();
    // Same guard as the about form: only clear the global if it still names this form.
    if (Form3 == this) Form3 = nullptr;
}

skin::TSkinGroupBox* TForm3::MakeGroupBox(const char* name, TRect bounds, const char* caption) {
    auto* group = new skin::TSkinGroupBox(this);
    group->SetName(name);
    group->SetSkinData(MainSkin());
    group->SetBoundsRect(bounds);
    group->SetCaption(caption);
    group->DefaultFont()->SetName("Verdana");
    group->DefaultFont()->SetHeight(-11);
    group->DefaultFont()->SetStyle({vcl::fsBold});
    group->SetParent(this);
    return group;
}

vcl::TLabel* TForm3::MakeLabel(vcl::TWinControl* group, int x, int y, const char* caption) {
    auto* label = new vcl::TLabel(this);
    label->SetParent(group);
    label->SetLeft(x);
    label->SetTop(y);
    label->SetCaption(caption);
    label->SetTransparent(true);
    return label;
}

skin::TSkinButton* TForm3::MakeButton(const char* name, vcl::TWinControl* parent, TRect bounds,
                                        const char* caption) {
    auto* button = new skin::TSkinButton(this);
    button->SetName(name);
    button->SetSkinData(MainSkin());
    button->SetBoundsRect(bounds);
    button->SetCaption(caption);
    // The dialog's own font on every button, so "Schliessen" can be bold like its description.
    button->SetUseSkinFont(false);
    button->DefaultFont()->SetName("Verdana");
    button->DefaultFont()->SetHeight(-11);
    button->SetParent(parent);
    button->SetTabStop(true);
    return button;
}

skin::TSkinComboBox* TForm3::MakeListBox(const char* name, vcl::TWinControl* group, int y,
                                           const std::vector<std::string>& items) {
    auto* box = new skin::TSkinComboBox(this);
    box->SetName(name);
    box->SetSkinData(MainSkin());
    box->SetBounds(8, y, kFieldWidth, kFieldHeight);
    box->SetItems(items);
    // Every list starts on its first entry, so Arial and 8 until the settings are read.
    box->SetItemIndex(0);
    box->SetParent(group);
    box->SetTabStop(true);
    return box;
}

skin::TSkinColorComboBox* TForm3::MakeColorBox(const char* name, vcl::TWinControl* group, int y,
                                                 TColor design) {
    auto* box = new skin::TSkinColorComboBox(this);
    box->SetName(name);
    box->SetSkinData(MainSkin());
    box->SetBounds(8, y, kFieldWidth, kFieldHeight);
    box->SetShowNames(false);
    // Set while no OnChange is bound, so the chart keeps its own colours.
    box->SetSelected(design);
    box->SetParent(group);
    box->SetTabStop(true);
    return box;
}

void TForm3::BindHandlers() {
    SkinButton2->OnClick = [this](vcl::TObject* s) { SkinButton2Click(s); };
    SkinCheckRadioBox1->OnClick = [this](vcl::TObject* s) { SkinCheckRadioBox1Click(s); };
    SkinFontComboBox1->OnChange = [this](vcl::TObject* s) { SkinFontComboBox1Change(s); };
    SkinComboBox1->OnClick = [this](vcl::TObject* s) { SkinComboBox1Click(s); };
    SkinColorComboBox1->OnChange = [this](vcl::TObject* s) { SkinColorComboBox1Change(s); };
    SkinColorComboBox2->OnChange = [this](vcl::TObject* s) { SkinColorComboBox2Change(s); };
    SkinColorComboBox3->OnChange = [this](vcl::TObject* s) { SkinColorComboBox3Change(s); };
    SkinButton3->OnClick = [this](vcl::TObject* s) { SkinButton3Click(s); };
    SkinButton1->OnClick = [this](vcl::TObject* s) { SkinButton1Click(s); };
    Schliessen1->OnClick = [this](vcl::TObject* s) { Schliessen1Click(s); };
    OnCreate = [this](vcl::TObject* s) { FormCreate(s); };
    OnDestroy = [this](vcl::TObject* s) { FormDestroy(s); };

    // Hints in the main window's status bar: what the control under the mouse does, or
    // nothing over the dialog's surface, its groups and "Schliessen".
    auto hint = [this](const char* text) {
        // Keeps the raw text pointer; every caller passes a string literal, so it stays valid for
        // the form's life.
        return [this, text](vcl::TObject*, vcl::TShiftState, int, int) { ShowHintText(text); };
    };
    SkinEdit1->OnMouseMove = hint("Eingabefeld für Diagramm-Titel...");
    SkinButton2->OnMouseMove = hint("Diagramm-Titel hinzufügen...");
    SkinCheckRadioBox1->OnMouseMove = hint("Fuß-Titel (Laufwerksbezeichnung) einblenden / ausblenden...");
    SkinButton3->OnMouseMove = hint("Diagramm-Optionen auf Standard-Einstellung zurücksetzen...");
    // These surfaces show an empty hint, which clears the panel when the mouse leaves a described
    // control.
    for (vcl::TControl* quiet : std::initializer_list<vcl::TControl*>{this, SkinGroupBox1, SkinGroupBox2,
                                                                      SkinGroupBox3, SkinButton1})
        quiet->OnMouseMove = hint("");
}

void TForm3::ShowHintText(const char* text) {
    // Writes only when the status bar has at least two panels, into the one at index 1.
    if (Form1 && Form1->StatusBar1->PanelCount() > 1) Form1->StatusBar1->Panels(1)->SetText(text);
}

// --- the chart's settings ----------------------------------------------------------------

void TForm3::SkinButton2Click(vcl::TObject*) {
    // Applied only on the button, not while typing in the edit.
    if (Form1) Form1->PieChart1->Chart().SetTopCaption(SkinEdit1->EditText());
}

void TForm3::SkinCheckRadioBox1Click(vcl::TObject*) {
    if (!Form1) return;
    chart::TPieChart& pie = Form1->PieChart1->Chart();
    // The drive box's text is read at click time; a later drive change does not update the caption
    // through this handler.
    if (SkinCheckRadioBox1->Checked())
        pie.SetBottomCaption("Laufwerk: " + Form1->SkinDriveComboBox1->Text());
    else
        pie.SetBottomCaption("");
}

void TForm3::SkinFontComboBox1Change(vcl::TObject*) {
    if (Form1) Form1->PieChart1->Font()->SetName(SkinFontComboBox1->Text());
}

void TForm3::SkinComboBox1Click(vcl::TObject*) {
    if (!Form1) return;
    // The list holds only numbers; a text that is none (no entry ever chosen) changes nothing.
    const std::string& text = SkinComboBox1->Text();
    int size = 0;
    // For "12" the whole text parses and size 12 is set; "12a" stops early at 'a' and "" fails
    // outright, so both change nothing.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // Also rejects "0" and negatives through size > 0.
    if (error == std::errc() && end == text.data() + text.size() && size > 0) Form1->PieChart1->Font()->SetSize(size);
}

void TForm3::SkinColorComboBox1Change(vcl::TObject*) {
    if (Form1) Form1->PieChart1->Font()->SetColor(SkinColorComboBox1->Selected());
}

void TForm3::SkinColorComboBox2Change(vcl::TObject*) {
    if (Form1) Form1->PieChart1->Chart().SetBackColor(SkinColorComboBox2->Selected());
}

void TForm3::SkinColorComboBox3Change(vcl::TObject*) {
    if (Form1) Form1->PieChart1->Chart().Legend().SetColor(SkinColorComboBox3->Selected());
}

void TForm3::SkinButton3Click(vcl::TObject*) {
    // Each step reaches the chart through the control's own handler; the top title and
    // the title edit stay as they are.
    SkinCheckRadioBox1->SetChecked(true);
    SkinColorComboBox2->SetItemIndex(kWhiteColorIndex);
    SkinColorComboBox3->SetItemIndex(kWhiteColorIndex);
    // Back to the first entries, Arial and 8, like the constructor.
    SkinFontComboBox1->SetItemIndex(0);
    SkinColorComboBox1->SetItemIndex(kBlackColorIndex);
    SkinComboBox1->SetItemIndex(0);
    // SetFocus is tried only when CanFocus allows it.
    if (SkinEdit1->CanFocus()) SkinEdit1->SetFocus();
}

void TForm3::SkinButton1Click(vcl::TObject*) { Close(); }

void TForm3::Schliessen1Click(vcl::TObject*) { Close(); }

// --- settings file -----------------------------------------------------------------------

void TForm3::FormCreate(vcl::TObject*) { ReadSettings(); }

// Only os::IniWriteError is caught here; any other exception leaves this handler.
void TForm3::FormDestroy(vcl::TObject*) {
    // A refused write is shown; the form goes all the same.
    try {
        WriteSettings();
    } catch (const os::IniWriteError& error) {
        vcl::HandleException(this, error);
    }
}

void TForm3::EndSession(bool ending) {
    // The base handling runs first, then the write; unlike FormDestroy, a write error is not
    // caught.
    vcl::TForm::EndSession(ending);
    WriteSettings();
}

void TForm3::ReadSettings() {
    // The controls' present values go in alongside the file, so ReadChartOptions has their design
    // state to work from.
    ChartOptionValues v = ReadChartOptions(settings_, CurrentChartOptions());
    SkinCheckRadioBox1->SetChecked(v.bottomTitle);
    // An index outside a list selects no entry, and the chart keeps its font.
    SkinFontComboBox1->SetItemIndex(ListIndexOrNone(v.fontNameIndex, SkinFontComboBox1->ItemCount()));
    SkinComboBox1->SetItemIndex(ListIndexOrNone(v.fontSizeIndex, SkinComboBox1->ItemCount()));
    SkinColorComboBox1->SetSelected(v.fontColor);
    SkinColorComboBox2->SetSelected(v.chartBackground);
    SkinColorComboBox3->SetSelected(v.legendBackground);
}

void TForm3::WriteSettings() { WriteChartOptions(settings_, CurrentChartOptions()); }

ChartOptionValues TForm3::CurrentChartOptions() const {
    // Positional brace initialisation: the order must match ChartOptionValues' fields, the same
    // order ReadSettings reads them back.
    return {SkinCheckRadioBox1->Checked(),      SkinFontComboBox1->ItemIndex(),
            SkinComboBox1->ItemIndex(),         SkinColorComboBox1->Selected(),
            SkinColorComboBox2->Selected(),     SkinColorComboBox3->Selected()};
}

}  // namespace app
