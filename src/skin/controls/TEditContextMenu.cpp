/*
 * Builds a popup menu of editing commands for one skinned edit, and each item's click calls the
 * matching edit method. PopupFor refreshes which items are enabled, from the edit's buffer and the
 * clipboard, just before opening. IsShown asks the form's skin menu engine whether its first level
 * holds this menu's items. When that is the case, the destructor closes all levels through the
 * same engine so none keeps items that go away with this menu.
 */
#include "skin/controls/TEditContextMenu.h"

#include "skin/controls/TSkinEdit.h"
#include "skin/menus/SkinMenuHost.h"
#include "skin/menus/TSkinMenu.h"
#include "skin/menus/TSkinPopupWindow.h"
#include "vcl/TForm.h"
#include "vcl/TMenuItem.h"
#include "wm/Services.h"

namespace skin {

TEditContextMenu::TEditContextMenu(TSkinEdit* edit) : TSkinPopupMenu(edit), edit_(edit) {
    undo_ = AddItem("R\xC3\xBC" "ckg\xC3\xA4ngig", [this](vcl::TObject*) { edit_->Undo(); });
    // An item captioned "-" with no click handler; it is not stored because UpdateItems never
    // changes it.
    AddItem("-", nullptr);
    cut_ = AddItem("Ausschneiden", [this](vcl::TObject*) { edit_->CutToClipboard(); });
    copy_ = AddItem("Kopieren", [this](vcl::TObject*) { edit_->CopyToClipboard(); });
    paste_ = AddItem("Einf\xC3\xBCgen", [this](vcl::TObject*) { edit_->PasteFromClipboard(); });
    delete_ = AddItem("L\xC3\xB6schen", [this](vcl::TObject*) { edit_->ClearSelection(); });
    AddItem("-", nullptr);
    selectAll_ = AddItem("Alles markieren", [this](vcl::TObject*) { edit_->SelectAll(); });
}

TEditContextMenu::~TEditContextMenu() {
    // A level still showing these items would outlive them.
    if (IsShown())
        if (SkinMenuHost* host = FindSkinMenuHost(HostForm())) host->SkinMenuEngine()->CloseAll();
}

// Creates an item with this menu as owner, moves the handler in and appends it to Items(). The
// returned pointer lets the constructor keep the items whose enabled state changes.
vcl::TMenuItem* TEditContextMenu::AddItem(const char* caption, vcl::TNotifyEvent onClick) {
    auto* item = new vcl::TMenuItem(this);
    item->SetCaption(caption);
    item->OnClick = std::move(onClick);
    Items()->Add(item);
    return item;
}

// Every flag is recomputed on each call. Example: a read-only edit with a selection and text on
// the clipboard leaves only copy enabled, plus select-all if not everything is selected already.
void TEditContextMenu::UpdateItems() {
    const TEditBuffer& b = edit_->Buffer();
    bool writable = !b.ReadOnly();
    // A non-zero password character masks the text, so cut and copy stay disabled and the hidden
    // text never reaches the clipboard.
    bool revealable = edit_->EditPasswordChar() == 0;
    undo_->SetEnabled(writable && b.CanUndo());
    cut_->SetEnabled(writable && revealable && b.HasSelection());
    copy_->SetEnabled(revealable && b.HasSelection());
    // An absent clipboard (nullopt) and an empty string both disable paste.
    std::optional<std::string> clip = wm::ClipboardText();
    paste_->SetEnabled(writable && clip && !clip->empty());
    delete_->SetEnabled(writable && b.HasSelection());
    selectAll_->SetEnabled(b.Length() > 0 && !b.AllSelected());
}

// UpdateItems runs before Popup so the item states match the moment of opening.
void TEditContextMenu::PopupFor(TPoint screen) {
    SetComponentForm(vcl::GetParentForm(edit_));
    UpdateItems();
    SetPopupComponent(edit_);
    Popup(screen.X, screen.Y);
}

// False when there is no host, no engine, no open menu or no level. The menu is recognised by the
// parent of level 0's first item, so a level with no items counts as not shown.
bool TEditContextMenu::IsShown() const {
    SkinMenuHost* host = FindSkinMenuHost(HostForm());
    TSkinMenu* engine = host ? host->SkinMenuEngine() : nullptr;
    if (!engine || !engine->MenuOpen() || engine->LevelCount() == 0) return false;
    TSkinPopupWindow* level = engine->Levels(0);
    return level->ItemCount() > 0 && level->Item(0).MenuItem()->GetParentMenu() == this;
}

}  // namespace skin
