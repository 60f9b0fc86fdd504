/*
 * Implements the main menu bar item's queries on its menu item and skin record, and sizes its
 * rectangle from the measured caption width.
 */
#include "skin/frame/MenuBarItem.h"

#include "skin/menus/AccelText.h"

namespace skin {

TSkinMainMenuBarItem::TSkinMainMenuBarItem(vcl::TMenuItem* menuItem,
                                               const TDataSkinMainMenuItem* record,
                                               const gfx::Bitmap* picture)
    : menuItem_(menuItem), record_(record), picture_(picture) {}

// Hidden sub-items do not count, so an item whose children are all invisible reports none.
bool TSkinMainMenuBarItem::HasSubItems() const {
    for (int i = 0; i < menuItem_->Count(); ++i)
        if (menuItem_->Items(i)->Visible()) return true;
    return false;
}

bool TSkinMainMenuBarItem::Skinned() const {
    return record_ && picture_ && !record_->skinrect.IsEmpty() && !record_->textrect.IsEmpty();
}

bool TSkinMainMenuBarItem::Morphs() const {
    return Skinned() && record_->morphing && !record_->activeskinrect.IsEmpty();
}

TRect TSkinMainMenuBarItem::DownRect() const {
    // An item without a record has an empty down face.
    if (!record_) return {};
    if (!record_->downrect.IsEmpty()) return record_->downrect;
    if (!record_->activeskinrect.IsEmpty()) return record_->activeskinrect;
    return record_->skinrect;
}

void TSkinMainMenuBarItem::Place(int left, const TRect& itemsArea, const gfx::Font& font) {
    const int captionWidth = AccelTextWidth(font, menuItem_->Caption());
    if (Skinned()) {
        // The skin object's width outside textrect stays fixed, and the text area becomes the
        // caption width plus 2: skinrect 60 wide, textrect 40 and caption 55 give 60 - 40 + 55 + 2
        // = 77.
        const int width = record_->skinrect.Width() - record_->textrect.Width() + captionWidth + 2;
        ObjectRect = {left, itemsArea.Top, left + width, itemsArea.Top + record_->skinrect.Height()};
    } else {
        ObjectRect = {left, itemsArea.Top, left + captionWidth + 12, itemsArea.Bottom};
    }
}

}  // namespace skin
