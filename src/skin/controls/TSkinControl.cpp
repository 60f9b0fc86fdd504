/*
 * Implements the skinned control base. It stores the skin and the record name, looks up the record
 * on every paint, and draws each frame into one off-screen bitmap that is then copied onto the
 * control; background erasing is answered as already done. Focus changes are passed to every
 * skinned control of the same form.
 */
#include "skin/controls/TSkinControl.h"

#include "vcl/TForm.h"
#include "wm/Messages.h"

namespace skin {

TSkinControl::TSkinControl(TComponent* owner) : vcl::TCustomControl(owner) {
    SetDoubleBuffered(true);
    // Each control decides itself when a press and release make a click.
    vcl::TControlStyle style = ControlStyle();
    SetControlStyle(style.Exclude(vcl::csClickEvents));
}

TSkinControl::~TSkinControl() = default;

void TSkinControl::SetSkinData(TSkinData* data) {
    skinData_ = data;
    // Without a loaded skin, or in the designer, the skin is only stored, and the record is looked
    // up at the next paint.
    if (data && !data->Empty() && !IsDesigning()) ApplySkinChange();
}

void TSkinControl::SetSkinDataName(const std::string& name) {
    skinDataName_ = name;
}

void TSkinControl::FetchSkinRecord() {
    // No skin or an empty one gives -1, so Paint then draws the look without skin.
    if (!skinData_ || skinData_->Empty())
        recordIndex_ = -1;
    else
        recordIndex_ = skinData_->FindControlRecord(skinDataName_);
}

const TDataSkinControl* TSkinControl::Record() const {
    if (recordIndex_ < 0 || !skinData_) return nullptr;
    return skinData_->ControlRecord(recordIndex_);
}

void TSkinControl::ApplySkinChange() {
    FetchSkinRecord();
    Invalidate();
}

void TSkinControl::PrepareSkinChange() { recordIndex_ = -1; }

void TSkinControl::DrawDefaultImage(gfx::Bitmap&) {}
void TSkinControl::DrawSkinImage(gfx::Bitmap&) {}

void TSkinControl::Paint() {
    // A zero-sized control draws nothing and skips the record lookup.
    if (Width() <= 0 || Height() <= 0) return;
    FetchSkinRecord();
    gfx::Bitmap bitmap(Width(), Height());
    if (recordIndex_ == -1)
        DrawDefaultImage(bitmap);
    else
        DrawSkinImage(bitmap);
    PutImage(bitmap);
}

void TSkinControl::PutImage(const gfx::Bitmap& bitmap) {
    // Nothing is drawn when the canvas has no native surface.
    if (gfx::Canvas* c = Canvas()->Native()) c->Draw(0, 0, bitmap);
}

void TSkinControl::WndProc(TMessage& m) {
    if (m.Msg == wm::WM_ERASEBKGND) {
        m.Result = 1;  // every pixel comes from the off-screen bitmap
        return;
    }
    vcl::TCustomControl::WndProc(m);
}

void TSkinControl::DoEnter() {
    vcl::TCustomControl::DoEnter();
    // After the base handling, every skinned control of the form is told where the focus went.
    AnnounceFocusMove(this);
}

namespace {
void AnnounceIn(TWinControl* parent, TWinControl* focused) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
        auto* child = dynamic_cast<TWinControl*>(parent->Controls(i));
        if (!child) continue;
        // Only windowed controls are visited, depth first, with a skinned one told before its
        // children; children of non-windowed controls are not reached.
        if (auto* skinned = dynamic_cast<TSkinControl*>(child)) skinned->FocusMovedInForm(focused);
        AnnounceIn(child, focused);
    }
}
}  // namespace

void AnnounceFocusMove(TWinControl* focused) {
    if (!focused) return;
    TWinControl* root = vcl::GetParentForm(focused);
    // Outside a form, the topmost parent is the root. A control with no parent tells only its own
    // descendants, not itself.
    if (!root) {
        root = focused;
        while (root->Parent()) root = root->Parent();
    }
    AnnounceIn(root, focused);
}

}  // namespace skin
