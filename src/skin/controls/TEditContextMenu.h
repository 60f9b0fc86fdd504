#pragma once
// The edit's own context menu: "Rückgängig", "Ausschneiden", "Kopieren", "Einfügen",
// "Löschen", "Alles markieren", shown by the skinned frame of the edit's form like every
// other popup menu. Each item is enabled only where it can act (something to undo, a
// selection, text on the clipboard, a writable edit, no password to give away).

#include "skin/menus/TSkinPopupMenu.h"
#include "vcl/TControl.h"

namespace vcl {
class TMenuItem;
}

namespace skin {

class TSkinEdit;

class TEditContextMenu : public TSkinPopupMenu {
public:
    explicit TEditContextMenu(TSkinEdit* edit);
    ~TEditContextMenu() override;

    // Sets the items' states from the edit and the clipboard and opens the menu at the
    // screen point (nothing opens on a form without a skinned frame).
    void PopupFor(TPoint screen);
    // Brings the items' enabled states up to date.
    void UpdateItems();

    vcl::TMenuItem* UndoItem() const { return undo_; }
    vcl::TMenuItem* CutItem() const { return cut_; }
    vcl::TMenuItem* CopyItem() const { return copy_; }
    vcl::TMenuItem* PasteItem() const { return paste_; }
    vcl::TMenuItem* DeleteItem() const { return delete_; }
    vcl::TMenuItem* SelectAllItem() const { return selectAll_; }
    // Whether a level of the form's menu controller shows this menu.
    bool IsShown() const;

private:
    vcl::TMenuItem* AddItem(const char* caption, vcl::TNotifyEvent onClick);

    TSkinEdit* edit_;
    vcl::TMenuItem* undo_;
    vcl::TMenuItem* cut_;
    vcl::TMenuItem* copy_;
    vcl::TMenuItem* paste_;
    vcl::TMenuItem* delete_;
    vcl::TMenuItem* selectAll_;
};

}  // namespace skin
