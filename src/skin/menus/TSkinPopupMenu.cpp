/*
 * Opens a popup menu through the skinned menu controller found from a host form: the set component
 * form, else an owner or owner's owner that is a form. Free notification clears the stored form
 * when it is destroyed.
 */
#include "skin/menus/TSkinPopupMenu.h"

#include "skin/menus/SkinMenuHost.h"
#include "skin/menus/TSkinMenu.h"
#include "vcl/TForm.h"

namespace skin {

TSkinPopupMenu::TSkinPopupMenu(vcl::TComponent* owner) : vcl::TPopupMenu(owner) {}
TSkinPopupMenu::~TSkinPopupMenu() = default;

void TSkinPopupMenu::SetComponentForm(vcl::TForm* form) {
    // Free notification moves from the old form to the new one, so Notification tracks only the
    // current form.
    if (componentForm_) RemoveFreeNotification(componentForm_);
    componentForm_ = form;
    if (form) FreeNotification(form);
}

vcl::TForm* TSkinPopupMenu::HostForm() const {
    if (componentForm_) return componentForm_;
    if (auto* form = dynamic_cast<vcl::TForm*>(Owner())) return form;
    if (Owner()) return dynamic_cast<vcl::TForm*>(Owner()->Owner());
    return nullptr;
}

void TSkinPopupMenu::ShowMenu(int x, int y) {
    SkinMenuHost* host = FindSkinMenuHost(HostForm());
    if (!host || !host->SkinMenuEngine()) return;
    TSkinData* skin = skinData_ ? skinData_ : host->MenuSkinData();
    host->SkinMenuOpening();
    // The point becomes an empty rectangle at x,y, and first child 0 shows every visible child of
    // the root.
    host->SkinMenuEngine()->ShowMenu(nullptr, skin, false, Items(), {x, y, x, y}, 0);
}

void TSkinPopupMenu::Notification(vcl::TComponent* component, vcl::TOperation operation) {
    vcl::TPopupMenu::Notification(component, operation);
    if (operation == vcl::opRemove && component == componentForm_) componentForm_ = nullptr;
}

}  // namespace skin
