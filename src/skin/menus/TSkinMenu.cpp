/*
 * Runs the cascade of popup menu levels as a stack of TSkinPopupWindow objects with level 0 first.
 * Opening a sub-menu first closes every level above its parent, and closing always pops from the
 * deepest. ShowMenu starts a cascade for an opener, OpenSubMenu adds a level at once, and
 * ScheduleSubMenu with SubMenuTimer adds one after kSubMenuDelay through the level's ExecuteItem.
 * Closing level 0 sends WM_SKIN_MENU_CLOSED to the opener, and keys go to the deepest level.
 */
#include "skin/menus/TSkinMenu.h"

#include <algorithm>

#include "skin/TSkinData.h"
#include "skin/menus/TSkinPopupWindow.h"
#include "vcl/TWinControl.h"
#include "vcl/VclMessages.h"
#include "wm/MessageLoop.h"
#include "wm/Windows.h"

namespace skin {

TSkinMenu::TSkinMenu(vcl::TComponent* owner) : vcl::TComponent(owner) {
    defMenuItemFont_.SetName("Arial");
    defMenuItemFont_.SetHeight(14);
    subMenuTimer_ = new vcl::TTimer(this);
    // The timer stays off until a sub-menu is scheduled.
    subMenuTimer_->SetEnabled(false);
    subMenuTimer_->SetInterval(kSubMenuDelay);
    subMenuTimer_->SetOnTimer([this](vcl::TObject*) { SubMenuTimer(); });
}

TSkinMenu::~TSkinMenu() {
    subMenuTimer_->SetEnabled(false);
    // The level windows are owned components and go with this object; nobody is told.
    levels_.clear();
}

TSkinPopupWindow* TSkinMenu::Levels(int level) const {
    // Out-of-range levels give null; SubMenuTimer relies on this when pendingLevel_ is -1.
    if (level < 0 || level >= LevelCount()) return nullptr;
    return levels_[static_cast<size_t>(level)];
}

TSkinPopupWindow* TSkinMenu::DeepestLevel() const {
    return levels_.empty() ? nullptr : levels_.back();
}

void TSkinMenu::ShowMenu(vcl::TControl* opener, TSkinData* skin, bool upward,
                           vcl::TMenuItem* item, const TRect& rect, int firstChild) {
    // Only a menu opened while none is open counts as a first level (it may fade in).
    firstLevel_ = !menuOpen_;
    // Any open cascade closes first, and because menuOpen_ is still set, the previous opener is
    // notified.
    CloseFrom(0);
    if (opener_) RemoveFreeNotification(opener_);
    opener_ = opener;
    // The free notification lets Notification clear opener_ if the opener is destroyed.
    if (opener_) FreeNotification(opener_);
    skin_ = skin;
    workArea_ = wm::GetWorkArea();
    // A null item, or one with no visible child from firstChild on, leaves no menu open; a
    // negative firstChild counts as 0.
    if (!item) return;
    bool hasChildren = false;
    for (int i = std::max(0, firstChild); i < item->Count(); ++i)
        if (item->Items(i)->Visible()) hasChildren = true;
    if (!hasChildren) return;
    menuOpen_ = true;
    OpenLevel(item, firstChild, rect, upward, false);
    // firstLevel_ holds only while the first level is being built.
    firstLevel_ = false;
}

void TSkinMenu::OpenLevel(vcl::TMenuItem* item, int firstChild, const TRect& rect,
                            bool upward, bool subMenu) {
    // The window's level number is its index in levels_ at creation.
    auto* window = new TSkinPopupWindow(this, LevelCount());
    levels_.push_back(window);
    window->OpenLevel(item, firstChild, rect, upward, subMenu);
}

void TSkinMenu::OpenSubMenu(TSkinPopupWindow* parent, int itemIndex) {
    if (!parent || itemIndex < 0 || itemIndex >= parent->ItemCount()) return;
    // Example: for a parent at level 1, levels 2 and above close and the new level becomes 2,
    // anchored at the parent item's screen rectangle and never opening upward.
    CloseFrom(parent->Level() + 1);
    TSkinMenuItem& item = parent->Item(itemIndex);
    OpenLevel(item.MenuItem(), 0, parent->ItemScreenRect(itemIndex), false, true);
}

void TSkinMenu::CloseAll() {
    CloseFrom(0);
    StopSubMenuTimer();
    // CloseAll also tells the frame window that the menu closed.
    if (frameWindow_) wm::SendMessage(frameWindow_, wm::WM_SKIN_MENU_CLOSED, 0, 0);
}

void TSkinMenu::CloseFrom(int level) {
    level = std::max(0, level);
    const bool closing = LevelCount() > level;
    while (LevelCount() > level) {
        TSkinPopupWindow* window = levels_.back();
        levels_.pop_back();
        // A delayed sub-menu pending for the closing level is cancelled.
        if (pendingLevel_ == window->Level()) StopSubMenuTimer();
        window->CloseLevel();
        // The window may be running one of its own handlers: it is freed once the loop
        // delivers the release, never here.
        if (window->HandleAllocated()) wm::PostMessage(window->Handle(), vcl::CM_RELEASE);
        else vcl::TObject::Free(window);
    }
    // The level that is now deepest hears that its sub-menu closed, but only if a level actually
    // closed.
    if (TSkinPopupWindow* deepest = DeepestLevel(); deepest && closing) deepest->SubMenuClosed();
    // Only closing from level 0 ends the menu and notifies the opener: a windowed opener with a
    // handle receives the message, any other gets Perform.
    if (level == 0 && menuOpen_) {
        menuOpen_ = false;
        StopSubMenuTimer();
        if (vcl::TControl* opener = opener_) {
            RemoveFreeNotification(opener);
            opener_ = nullptr;
            auto* windowed = dynamic_cast<vcl::TWinControl*>(opener);
            if (windowed && windowed->HandleAllocated())
                wm::SendMessage(windowed->Handle(), wm::WM_SKIN_MENU_CLOSED, 0, 0);
            else
                opener->Perform(wm::WM_SKIN_MENU_CLOSED);
        }
    }
}

bool TSkinMenu::HandleMenuKey(uint16_t key) {
    TSkinPopupWindow* deepest = DeepestLevel();
    if (!deepest) return false;
    deepest->HandleMenuKey(key);
    // True whenever a level is open, whatever the level did with the key.
    return true;
}

void TSkinMenu::ScheduleSubMenu(TSkinPopupWindow* window, int itemIndex) {
    pendingLevel_ = window->Level();
    pendingIndex_ = itemIndex;
    // Turning the timer off and on restarts the delay, so each new item pushes the pending
    // sub-menu back.
    subMenuTimer_->SetEnabled(false);
    subMenuTimer_->SetEnabled(true);
}

void TSkinMenu::CancelSubMenu(TSkinPopupWindow* window, int itemIndex) {
    // Only the item that is still pending is cancelled.
    if (pendingLevel_ == window->Level() && pendingIndex_ == itemIndex) StopSubMenuTimer();
}

void TSkinMenu::StopSubMenuTimer() {
    subMenuTimer_->SetEnabled(false);
    pendingLevel_ = -1;
    pendingIndex_ = -1;
}

void TSkinMenu::SubMenuTimer() {
    TSkinPopupWindow* window = Levels(pendingLevel_);
    const int index = pendingIndex_;
    // The pending state is cleared before ExecuteItem, which may schedule again.
    StopSubMenuTimer();
    if (window && index >= 0 && index < window->ItemCount()) window->ExecuteItem(index);
}

void TSkinMenu::Notification(vcl::TComponent* component, vcl::TOperation operation) {
    vcl::TComponent::Notification(component, operation);
    if (operation != vcl::opRemove) return;
    // A destroyed opener or level window is dropped from the references so it is not used
    // afterwards.
    if (component == opener_) opener_ = nullptr;
    auto it = std::find(levels_.begin(), levels_.end(), component);
    if (it != levels_.end()) levels_.erase(it);
}

}  // namespace skin
