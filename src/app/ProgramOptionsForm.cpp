/*
 * Builds Form4 in code: a borderless window of fixed client size whose skinned frame's system menu
 * holds one item that closes it. The instance is published through the global Form4 until it is
 * destroyed.
 */
#include "app/ProgramOptionsForm.h"
#include "app/SkinnedFrame.h"

#include "app/MainForm.h"

namespace app {

TForm4* Form4 = nullptr;

TForm4::TForm4(vcl::TComponent* owner) : vcl::TForm(owner) {
    BeginLoading();
    SetName("Form4");
    SetCaption("Programm-Optionen");
    SetBorderStyle(vcl::bsNone);
    SetPosition(vcl::poDesktopCenter);
    SetClientSize(kClientWidth, kClientHeight);
    Font()->SetName("Verdana");
    Font()->SetHeight(-11);

    SkinPopupMenu1 = new skin::TSkinPopupMenu(this);
    SkinPopupMenu1->SetName("SkinPopupMenu1");
    // If Form1 does not exist yet, the menu goes without a skin.
    SkinPopupMenu1->SetSkinData(Form1 ? &Form1->SkinData1 : nullptr);
    Schliessen1 = new vcl::TMenuItem(this);
    Schliessen1->SetName("Schliessen1");
    Schliessen1->SetCaption("Schliessen");
    Schliessen1->OnClick = [this](vcl::TObject* s) { Schliessen1Click(s); };
    SkinPopupMenu1->Items()->Add(Schliessen1);
    SkinForm1 = AttachSkinnedFrame(this, (Form1 ? &Form1->SkinData1 : nullptr), {skin::biSystemMenu}, SkinPopupMenu1);
    SkinForm1->SetShowIcon(true);  // no border: no frame is drawn
    Form4 = this;
}

TForm4::~TForm4() {
    // The global is cleared only while it still points here, so a later instance that replaced it
    // stays published.
    if (Form4 == this) Form4 = nullptr;
}

void TForm4::Schliessen1Click(vcl::TObject*) { Close(); }

}  // namespace app
