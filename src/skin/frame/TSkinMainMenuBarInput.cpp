// The main menu bar's mouse and keyboard: hover, entering and leaving items, pressing
// them (a drop-down or a command), the overflow menu, and the calls the frame makes while
// the keyboard is in the bar.

#include "skin/frame/TSkinMainMenuBar.h"

#include "skin/menus/TSkinMenu.h"
#include "vcl/Accelerators.h"
#include "vcl/TMenu.h"
#include "wm/Input.h"

namespace skin {

// --- hover ----------------------------------------------------------------------------------

int TSkinMainMenuBar::ItemAt(TPoint client) const {
    // Returns the first item that is enabled and whose object rectangle holds the client point, or
    // -1. A disabled item is never hit, so the pointer over it counts as being between items.
    for (int i = 0; i < ItemCount(); ++i) {
        const TSkinMainMenuBarItem& item = *items_[static_cast<size_t>(i)];
        if (item.IsEnabled() && item.ObjectRect.Contains(client)) return i;
    }
    return -1;
}

void TSkinMainMenuBar::UpdateHover(TPoint client) {
    // While the keyboard drives the bar, a miss (-1) keeps the current item instead of clearing
    // it.
    int index = ItemAt(client);
    // Driven by the keyboard, the bar keeps its item while the pointer is between items.
    if (index < 0 && keyboardMode_) index = hoverIndex_;
    // Leave and enter run only when the item changes, so repeated moves over one item do nothing.
    // The old index is checked against ItemCount because the items may have been rebuilt since it
    // was stored.
    if (index != hoverIndex_) {
        const int old = hoverIndex_;
        hoverIndex_ = index;
        if (old >= 0 && old < ItemCount()) ItemLeft(old);
        if (index >= 0) ItemEntered(index);
    }
    // The overflow mark's hot state is tracked apart from the items and repaints only when it
    // flips.
    const bool hot = overflow_ && OverflowMarkRect().Contains(client);
    if (hot != markHot_) {
        markHot_ = hot;
        Repaint();
    }
}

// Called while the hover timer runs; it reads the cursor itself, so hover follows the pointer even
// without a mouse-move message. It does nothing until the window handle exists.
void TSkinMainMenuBar::HoverTick() {
    if (!HandleAllocated()) return;
    UpdateHover(ScreenToClient(wm::GetCursorPos()));
}

void TSkinMainMenuBar::MouseEnter() {
    TSkinControl::MouseEnter();
    // The timer runs only between enter and leave; the immediate tick sets the hover without
    // waiting a full interval.
    hoverTimer_->SetEnabled(true);
    HoverTick();
}

void TSkinMainMenuBar::MouseLeave() {
    TSkinControl::MouseLeave();
    hoverTimer_->SetEnabled(false);
    // Leaving the bar clears only the hover: a down item keeps IsDown, so an open drop-down stays
    // open.
    const int old = hoverIndex_;
    hoverIndex_ = -1;
    if (old >= 0 && old < ItemCount()) ItemLeft(old);
    if (markHot_) {
        markHot_ = false;
        Repaint();
    }
}

void TSkinMainMenuBar::MouseMove(vcl::TShiftState shift, int x, int y) {
    TSkinControl::MouseMove(shift, x, y);
    UpdateHover({x, y});
}

void TSkinMainMenuBar::ItemEntered(int index) {
    // MouseIn marks the pointer; the rest is shared with keyboard entry through EnterItem.
    Item(index).MouseIn = true;
    EnterItem(index);
}

void TSkinMainMenuBar::ItemLeft(int index) {
    TSkinMainMenuBarItem& item = Item(index);
    // A down item stays down; its morph restarts at 0 so StartMorph animates it again.
    item.MouseIn = false;
    item.Highlighted = false;
    if (item.IsDown) item.MorphProgress = 0;
    StartMorph();
    Repaint();
}

void TSkinMainMenuBar::EnterItem(int index) {
    // Every other item loses its highlight; a down one among them is remembered (the last one
    // found).
    int down = -1;
    for (int i = 0; i < ItemCount(); ++i) {
        if (i == index) continue;
        if (Item(i).IsDown) down = i;
        Item(i).Highlighted = false;
    }
    TSkinMainMenuBarItem& item = Item(index);
    if (down >= 0) {
        // The open drop-down follows to this item; a command item just closes it.
        ReleaseItem(down);
        // Example: item 1 is down and the pointer enters item 3. Item 1 is released and item 3
        // highlighted; if item 3 has sub-items, PutItemDown opens its drop-down in place of the
        // old one, otherwise the engine closes all levels and the frame's menu state is reset.
        item.Highlighted = true;
        if (item.HasSubItems()) {
            PutItemDown(index);
        } else if (frame_ && frame_->MenuEngine()) {
            frame_->MenuEngine()->CloseFrom(0);
            frame_->ResetMenuState();
        }
        Repaint();
        return;
    }
    // With no drop-down open, entering only highlights the item, and StartMorph animates it.
    item.Highlighted = true;
    StartMorph();
    Repaint();
}

// --- pressing -------------------------------------------------------------------------------

void TSkinMainMenuBar::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
    TSkinControl::MouseDown(button, shift, x, y);
    if (button != vcl::mbLeft) return;
    // Updating the hover first makes the pressed item the entered one before PressItem acts on it.
    UpdateHover({x, y});
    if (const int index = ItemAt({x, y}); index >= 0) {
        PressItem(index);
        return;
    }
    // The mark is tested only when no item was hit.
    if (overflow_ && OverflowMarkRect().Contains({x, y})) OpenOverflowMenu();
}

void TSkinMainMenuBar::PressItem(int index) {
    // The guards let the keyboard paths pass any index.
    if (index < 0 || index >= ItemCount() || !Item(index).IsEnabled()) return;
    if (Item(index).HasSubItems()) PutItemDown(index);
    else RunItemCommand(index);
}

void TSkinMainMenuBar::PutItemDown(int index) {
    // Without a frame there is nothing to open the drop-down with.
    if (!frame_ || !frame_->MenuEngine()) return;
    // Only one item is down at a time.
    for (int i = 0; i < ItemCount(); ++i)
        if (i != index && Item(i).IsDown) ReleaseItem(i);
    TSkinMainMenuBarItem& item = Item(index);
    item.Highlighted = true;
    item.IsDown = true;
    // Progress 1 shows the item fully in its hot state at once.
    item.MorphProgress = 1;
    // Keyboard mode keeps the item while the pointer is between items and lets arrow keys continue
    // from it.
    keyboardMode_ = true;
    Repaint();
    frame_->BeginMenuMode();
    frame_->BarMenuOpening();
    // The item's screen rectangle anchors the drop-down, and a firstChild of 0 lists all of its
    // sub-items.
    frame_->MenuEngine()->ShowMenu(nullptr, SkinData(), popupToUp_, item.MenuItem(),
                                   ItemScreenRect(index), 0);
}

void TSkinMainMenuBar::ReleaseItem(int index) {
    // This only resets the item's look; closing the drop-down is left to the caller or to the next
    // ShowMenu.
    TSkinMainMenuBarItem& item = Item(index);
    item.IsDown = false;
    item.Highlighted = false;
    item.MorphProgress = 0;
    Repaint();
}

void TSkinMainMenuBar::RunItemCommand(int index) {
    // Menu mode ends and the menu state is reset before Click, so the command runs with the bar
    // out of menu mode.
    vcl::TMenuItem* menuItem = Item(index).MenuItem();
    if (frame_) {
        frame_->EndMenuMode();
        frame_->ResetMenuState();
    }
    keyboardMode_ = false;
    menuItem->Click();
}

void TSkinMainMenuBar::OpenOverflowMenu() {
    if (!frame_ || !frame_->MenuEngine() || !mainMenu_) return;
    // The hidden items are the last ones; the menu lists the root's items from the first
    // of them on (counted in the root, where invisible items also have a place).
    vcl::TMenuItem* root = mainMenu_->Items();
    // Example: the root holds A, an invisible B, then C, D and E, so the bar shows A, C, D and E.
    // If D and E do not fit, D is the first hidden item, firstChild = IndexOf(D) = 3, and the menu
    // lists the root's items from 3 on.
    int firstChild = -1;
    for (const auto& item : items_) {
        if (!item->Shown) {
            firstChild = root->IndexOf(item->MenuItem());
            break;
        }
    }
    // Without a hidden item there is nothing to list.
    if (firstChild < 0) return;
    const TRect mark = OverflowMarkRect();
    // The mark's client rectangle, shifted by the client origin, is its screen rectangle.
    const TPoint origin = ClientOrigin();
    // Unlike PutItemDown, this neither begins menu mode nor puts an item down.
    frame_->BarMenuOpening();
    frame_->MenuEngine()->ShowMenu(nullptr, SkinData(), popupToUp_, root,
                                   mark.Offset(origin.X, origin.Y), firstChild);
}

// --- keyboard (through the frame) ------------------------------------------------------------

bool TSkinMainMenuBar::Selectable(int index) const {
    return index >= 0 && index < ItemCount() && items_[static_cast<size_t>(index)]->IsEnabled();
}

int TSkinMainMenuBar::CurrentIndex() const {
    // A down item outranks a highlighted one, so while a drop-down is open the current item is the
    // one that owns it.
    for (int i = 0; i < ItemCount(); ++i)
        if (Selectable(i) && items_[static_cast<size_t>(i)]->IsDown) return i;
    for (int i = 0; i < ItemCount(); ++i)
        if (Selectable(i) && items_[static_cast<size_t>(i)]->Highlighted) return i;
    return -1;
}

bool TSkinMainMenuBar::HasDownItem() const {
    for (const auto& item : items_)
        if (item->IsDown) return true;
    return false;
}

void TSkinMainMenuBar::EnterKeyboardMode() {
    if (!frame_) return;
    keyboardMode_ = true;
    // With no current item, the loop stops at the first selectable item; if there is none, only
    // menu mode begins.
    int index = CurrentIndex();
    for (int i = 0; index < 0 && i < ItemCount(); ++i)
        if (Selectable(i)) index = i;
    if (index >= 0) EnterItem(index);
    frame_->BeginMenuMode();
}

void TSkinMainMenuBar::LeaveMenuMode() {
    keyboardMode_ = false;
    for (const auto& item : items_) {
        item->IsDown = false;
        item->Highlighted = false;
        item->MouseIn = false;
        // Items that morph keep their progress so StartMorph can fade them back; the others return
        // to plain at once.
        if (!item->Morphs()) item->MorphProgress = 0;
    }
    // The pointer may still be over an item: the next hover step highlights it again.
    hoverIndex_ = -1;
    StartMorph();
    Repaint();
}

bool TSkinMainMenuBar::SelectAccelerator(uint16_t key) {
    if (!frame_) return false;
    for (int i = 0; i < ItemCount(); ++i) {
        // The first selectable item whose caption has the key as accelerator wins.
        if (!Selectable(i) || !vcl::IsAccel(static_cast<char32_t>(key), Item(i).MenuItem()->Caption()))
            continue;
        // This is read before EnterItem, which may already move an open drop-down to this item. In
        // that case an item with sub-items is not pressed again, while a command item is pressed
        // after EnterItem has closed the drop-down.
        const bool dropDownOpen = HasDownItem();
        keyboardMode_ = true;
        EnterItem(i);
        if (!dropDownOpen || !Item(i).HasSubItems()) PressItem(i);
        return true;
    }
    return false;
}

void TSkinMainMenuBar::EnterNeighbour(bool forward) {
    if (!frame_) return;
    const int n = ItemCount();
    const int current = CurrentIndex();
    int next = -1;
    for (int step = 1; step <= n && next < 0; ++step) {
        // The double modulo keeps negative sums in range. With n = 4: current 3 forward gives 0;
        // current 0 backward gives (-1 % 4 + 4) % 4 = 3; with no current item, backward starts
        // from n and lands on 3. When n is 0 the loop does not run.
        const int start = current >= 0 ? current : (forward ? -1 : n);
        const int i = ((start + (forward ? step : -step)) % n + n) % n;
        if (Selectable(i)) next = i;
    }
    // When the current item is the only selectable one, nothing changes.
    if (next < 0 || next == current) return;
    keyboardMode_ = true;
    EnterItem(next);
}

void TSkinMainMenuBar::EnterNextItem() { EnterNeighbour(true); }
void TSkinMainMenuBar::EnterPreviousItem() { EnterNeighbour(false); }

bool TSkinMainMenuBar::ActOnCurrentItem() {
    if (!frame_) return false;
    const bool dropDownOpen = HasDownItem();
    for (int i = 0; i < ItemCount(); ++i) {
        if (!Selectable(i)) continue;
        const TSkinMainMenuBarItem& item = Item(i);
        // A command item that is down runs, and so does a highlighted item while no drop-down is
        // open. A down item with sub-items already shows its drop-down, so the result is false.
        if ((item.IsDown && !item.HasSubItems()) || (item.Highlighted && !dropDownOpen)) {
            PressItem(i);
            return true;
        }
    }
    return false;
}

void TSkinMainMenuBar::DropDownClosedByEscape() {
    for (const auto& item : items_) {
        if (!item->IsDown) continue;
        // Only the drop-down closes: its item goes back to highlighted, and keyboard mode stays
        // on.
        item->IsDown = false;
        item->Highlighted = true;
    }
    Repaint();
}

}  // namespace skin
