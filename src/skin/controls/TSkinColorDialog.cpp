/*
 * Builds a new skinned colour form on each Execute, lets OnShowForm adjust it and shows it
 * modally; the form is freed both on return and when an exception passes through.
 */
#include "skin/controls/TSkinColorDialog.h"

#include "skin/controls/TColorDialogForm.h"

namespace skin {

bool TSkinColorDialog::Execute() {
    auto* form = vcl::New<TColorDialogForm>(nullptr, skinData_);
    form->SetCaption(title_);
    form->SetSelectedColor(color_);
    bool confirmed = false;
    try {
        if (OnShowForm) OnShowForm(*form);
        confirmed = form->ShowModal() == vcl::mrOk;
    } catch (...) {
        vcl::TObject::Free(form);
        throw;
    }
    if (confirmed) color_ = form->SelectedColor();
    vcl::TObject::Free(form);
    return confirmed;
}

}  // namespace skin
