/*
 * Reports whether the entry's menu item has at least one visible child.
 */
#include "skin/menus/TSkinMenuItem.h"

namespace skin {

bool TSkinMenuItem::HasChildren() const {
    for (int i = 0; i < item_->Count(); ++i)
        if (item_->Items(i)->Visible()) return true;
    return false;
}

}  // namespace skin
