#include "skin/controls/TSavePictureDialog.h"

#include "skin/controls/TSavePictureForm.h"

namespace skin {

TSavePictureDialog::TSavePictureDialog(vcl::TComponent* owner) : vcl::TComponent(owner) {}

bool TSavePictureDialog::Execute() {
    auto* form = vcl::New<TSavePictureForm>(nullptr, skinData_);
    form->SetCaption(title_);
    if (!initialDir_.empty()) form->SetFolder(initialDir_);
    if (OnShowForm) OnShowForm(*form);
    bool chosen = false;
    try {
        chosen = form->ShowModal() == vcl::mrOk && !form->ChosenPath().empty();
    } catch (...) {
        vcl::TObject::Free(form);
        throw;
    }
    if (chosen) fileName_ = form->ChosenPath();
    vcl::TObject::Free(form);
    return chosen;
}

}  // namespace skin
