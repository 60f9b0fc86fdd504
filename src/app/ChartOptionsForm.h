#pragma once
// Form3, "Diagramm-Optionen": edits the main window's chart directly (top title, bottom
// title switch, font name, colour and size, chart and legend backgrounds). Every change
// reaches Form1->PieChart1 at once through the control's handler; there is no OK or Cancel.
// Created hidden right after the main window, shown modally from the menus and Ctrl+O.
//
// Settings: FormCreate reads BottomTitel, Schriftart, Schriftgröße, Schriftfarbe,
// HintergrundD and HintergrundL into the controls (their handlers apply them to the
// chart); destruction and the session's end write them back in the same order.

#include "app/OptionsSettings.h"
#include "os/IniFile.h"
#include "skin/controls/TSkinButton.h"
#include "skin/controls/TSkinCheckRadioBox.h"
#include "skin/controls/TSkinColorComboBox.h"
#include "skin/controls/TSkinComboBox.h"
#include "skin/controls/TSkinEdit.h"
#include "skin/controls/TSkinGroupBox.h"
#include "skin/frame/TSkinForm.h"
#include "skin/menus/TSkinPopupMenu.h"
#include "vcl/TForm.h"
#include "vcl/TLabel.h"

namespace app {

class TForm3 : public vcl::TForm {
public:
    // The six chart settings live in the main window's settings file.
    explicit TForm3(vcl::TComponent* owner);
    // ... or in `settings` (tests).
    TForm3(vcl::TComponent* owner, os::IniFile settings);
    ~TForm3() override;

    static constexpr int kClientWidth = 533;
    static constexpr int kClientHeight = 276;

    skin::TSkinGroupBox *SkinGroupBox1, *SkinGroupBox2, *SkinGroupBox3;
    vcl::TLabel *Label1, *Label2, *Label3, *Label4, *Label6, *Label7;
    skin::TSkinEdit* SkinEdit1;
    skin::TSkinButton *SkinButton1, *SkinButton2, *SkinButton3;
    skin::TSkinCheckRadioBox* SkinCheckRadioBox1;
    skin::TSkinComboBox* SkinFontComboBox1;
    skin::TSkinComboBox* SkinComboBox1;
    skin::TSkinColorComboBox *SkinColorComboBox1, *SkinColorComboBox2, *SkinColorComboBox3;
    // The frame's system menu: "Schliessen".
    skin::TSkinPopupMenu* SkinPopupMenu1;
    skin::TSkinForm* SkinForm1;
    vcl::TMenuItem* Schliessen1;

    void SkinButton2Click(vcl::TObject* sender);
    void SkinCheckRadioBox1Click(vcl::TObject* sender);
    void SkinFontComboBox1Change(vcl::TObject* sender);
    void SkinComboBox1Click(vcl::TObject* sender);
    void SkinColorComboBox1Change(vcl::TObject* sender);
    void SkinColorComboBox2Change(vcl::TObject* sender);
    void SkinColorComboBox3Change(vcl::TObject* sender);
    void SkinButton3Click(vcl::TObject* sender);
    void SkinButton1Click(vcl::TObject* sender);
    void Schliessen1Click(vcl::TObject* sender);
    void FormCreate(vcl::TObject* sender);
    void FormDestroy(vcl::TObject* sender);

    const os::IniFile& Settings() const { return settings_; }

protected:
    // WM_ENDSESSION: the settings are written at once; an error goes to the caller.
    void EndSession(bool ending) override;

private:
    vcl::TLabel* MakeLabel(vcl::TWinControl* group, int x, int y, const char* caption);
    skin::TSkinGroupBox* MakeGroupBox(const char* name, TRect bounds, const char* caption);
    skin::TSkinColorComboBox* MakeColorBox(const char* name, vcl::TWinControl* group, int y, TColor design);
    skin::TSkinComboBox* MakeListBox(const char* name, vcl::TWinControl* group, int y,
                                       const std::vector<std::string>& items);
    skin::TSkinButton* MakeButton(const char* name, vcl::TWinControl* parent, TRect bounds,
                                    const char* caption);
    void BindHandlers();
    // Writes a hint into the main window's status bar (its second panel).
    void ShowHintText(const char* text);
    // The six values as the controls hold them now.
    ChartOptionValues CurrentChartOptions() const;
    void ReadSettings();
    // Throws os::IniWriteError when the file refuses a write; the rest of the batch is skipped.
    void WriteSettings();

    os::IniFile settings_;
};

extern TForm3* Form3;

}  // namespace app
