/*
 * Builds the about dialog in code: a skinned group box with six labels and an icon, a close
 * button, and a skinned frame whose popup menu has one item that closes the form. Two labels act
 * as links and hand a text to OpenDocument, which starts as os::ShellOpen and can be swapped. The
 * constructor records itself in the global Form2, and the destructor clears it only if it still
 * points here.
 */
#include "app/AboutForm.h"
#include "app/SkinnedFrame.h"

#include "app/AppIcon.h"
#include "app/MainForm.h"
#include "os/ShellOpen.h"

namespace app {

// Each TForm2 constructor overwrites this, so it holds the most recently built about form.
TForm2* Form2 = nullptr;

namespace {

// Null until Form1 exists, so controls built before the main window get no skin data.
skin::TSkinData* MainSkin() { return Form1 ? &Form1->SkinData1 : nullptr; }

// The longest text a link hands to the desktop.
constexpr size_t kMaxLinkLength = 255;

}  // namespace

// OpenDocument starts as os::ShellOpen so the links work without setup; a test can replace it
// after construction.
TForm2::TForm2(vcl::TComponent* owner) : vcl::TForm(owner), OpenDocument(os::ShellOpen) {
    BeginLoading();
    SetName("Form2");
    SetCaption("Über...");
    SetBorderStyle(vcl::bsSizeable);
    SetBorderIcons({});
    SetPosition(vcl::poDesktopCenter);
    SetClientSize(kClientWidth, kClientHeight);
    Font()->SetName("Verdana");
    Font()->SetHeight(-11);

    SkinGroupBox1 = new skin::TSkinGroupBox(this);
    SkinGroupBox1->SetName("SkinGroupBox1");
    SkinGroupBox1->SetSkinData(MainSkin());
    SkinGroupBox1->SetBounds(8, 8, 257, 153);
    SkinGroupBox1->SetCaption("Über:");
    SkinGroupBox1->DefaultFont()->SetName("Verdana");
    SkinGroupBox1->DefaultFont()->SetHeight(-11);
    SkinGroupBox1->DefaultFont()->SetStyle({vcl::fsBold});
    SkinGroupBox1->SetParent(this);

    // MakeLabel parents every label to SkinGroupBox1, so the group box must already exist, as it
    // does from the lines above.
    Label1 = MakeLabel(8, 32, "Velmora V1.1");
    Label1->Font()->SetStyle({vcl::fsBold});
    Label2 = MakeLabel(8, 48, kCreditsLine);
    Label3 = MakeLabel(8, 72, "Kontakt:");
    Label4 = MakeLabel(8, 88, kContactAddress);
    Label5 = MakeLabel(8, 112, "Internet:");
    Label6 = MakeLabel(8, 128, kWebAddress);
    // Only the two contact lines get the link look: blue text and a hand cursor.
    for (vcl::TLabel* link : {Label4, Label6}) {
        link->Font()->SetColor(clBlue);
        link->SetCursor(vcl::crHandPoint);
    }
    // The mail link opens kContactMailLink, not Label4's caption; the web link opens whatever
    // Label6 shows.
    Label4->OnClick = [this](vcl::TObject* s) { Label4Click(s); };
    Label6->OnClick = [this](vcl::TObject* s) { Label6Click(s); };

    Image1 = new vcl::TImage(this);
    Image1->SetName("Image1");
    Image1->SetParent(SkinGroupBox1);
    Image1->SetBounds(200, 32, 48, 49);
    Image1->Picture()->Pixels() = AppIconOver(48, kAboutIconBackground);

    SkinButton1 = new skin::TSkinButton(this);
    SkinButton1->SetName("SkinButton1");
    SkinButton1->SetSkinData(MainSkin());
    SkinButton1->SetBounds(88, 168, 97, 25);
    SkinButton1->SetCaption("Schliessen");
    SkinButton1->DefaultFont()->SetName("Verdana");
    SkinButton1->DefaultFont()->SetHeight(-11);
    SkinButton1->SetParent(this);
    SkinButton1->SetTabStop(true);
    SkinButton1->OnClick = [this](vcl::TObject* s) { SkinButton1Click(s); };

    SkinPopupMenu1 = new skin::TSkinPopupMenu(this);
    SkinPopupMenu1->SetName("SkinPopupMenu1");
    SkinPopupMenu1->SetSkinData(MainSkin());
    Schliessen1 = new vcl::TMenuItem(this);
    Schliessen1->SetName("Schliessen1");
    Schliessen1->SetCaption("Schliessen");
    Schliessen1->OnClick = [this](vcl::TObject* s) { Schliessen1Click(s); };
    SkinPopupMenu1->Items()->Add(Schliessen1);
    SkinForm1 = AttachSkinnedFrame(this, MainSkin(), {skin::biSystemMenu}, SkinPopupMenu1);
    // Runs after the frame is attached, so the 277 by 204 client size is applied again with the
    // frame in place.
    SetClientSizeInFrame(this, *SkinForm1, kClientWidth, kClientHeight);
    Form2 = this;
}

vcl::TLabel* TForm2::MakeLabel(int x, int y, const std::string& caption) {
    auto* label = new vcl::TLabel(this);
    label->SetParent(SkinGroupBox1);
    label->SetLeft(x);
    label->SetTop(y);
    label->SetCaption(caption);
    label->SetTransparent(true);
    return label;
}

TForm2::~TForm2() {
    // The check keeps an older form being destroyed from clearing the pointer to a newer one.
    if (Form2 == this) Form2 = nullptr;
}

void TForm2::Label4Click(vcl::TObject*) {
    // Nothing happens when OpenDocument is empty, and its result is ignored.
    if (OpenDocument) OpenDocument(kContactMailLink);
}

void TForm2::Label6Click(vcl::TObject*) {
    std::string address = Label6->Caption();
    // A caption of 300 bytes hands on only its first 255.
    if (address.size() > kMaxLinkLength) address.resize(kMaxLinkLength);
    if (OpenDocument) OpenDocument(address);
}

void TForm2::SkinButton1Click(vcl::TObject*) { Close(); }

void TForm2::Schliessen1Click(vcl::TObject*) { Close(); }

}  // namespace app
