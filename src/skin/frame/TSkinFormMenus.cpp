// TSkinForm: the system menu, and what menu mode (FrameMenuMode) asks of the frame: the
// menu engine, the message-loop hook, the events and the system-menu button.
#include "base/ShortCut.h"
#include "skin/frame/TSkinForm.h"
#include "skin/menus/TSkinMenu.h"
#include "skin/menus/TSkinPopupMenu.h"
#include "skin/menus/TSkinPopupWindow.h"
#include "wm/Input.h"
#include "wm/MessageLoop.h"
#include "wm/Timers.h"
#include "wm/Windows.h"

namespace skin {

namespace {

// Names of the standard items that BuildSystemMenu makes. On an application's own system menu, any
// item with one of these names is deleted and made again on each build, so the application's items
// must use other names.
const char* const kSystemItemNames[] = {"BSF_MINITEM", "BSF_MAXITEM", "BSF_CLOSE",
                                        "BSF_MINTOTRAY", "BSF_ROLLUP", "BSF_RESTORE"};

// Exact, case-sensitive comparison against each name in the list. An empty name, as the separator
// has, never matches.
bool IsSystemItemName(const std::string& name) {
    for (const char* n : kSystemItemNames)
        if (name == n) return true;
    return false;
}

constexpr TShortCut kAltF4 = base::ShortCut(0x73, false, false, true);

}  // namespace

// --- the system menu -----------------------------------------------------------------

void TSkinForm::AddSystemMenuItem(vcl::TMenuItem* root, int index,
                                            const std::string& caption, const std::string& name,
                                            std::function<void()> action, TShortCut shortCut) {
    auto* item = new vcl::TMenuItem(this);
    item->SetCaption(caption);
    item->SetName(name);
    item->SetShortCut(shortCut);
    // The action is wrapped so that the click handler ignores its sender. With no action, OnClick
    // stays unset.
    if (action) item->OnClick = [action](vcl::TObject*) { action(); };
    // An index outside 0..Count appends the item. For example, -1, or 5 on a root of 3 items, adds
    // it at the end; 0..3 inserts it before that position.
    if (index < 0 || index > root->Count()) root->Add(item);
    else root->Insert(index, item);
}

vcl::TMenuItem* TSkinForm::BuildSystemMenu() {
    // An application menu with UseDefaultSysMenu off is returned unchanged, with no standard items
    // added.
    if (systemMenu_ && !useDefaultSysMenu_) return systemMenu_->Items();
    const bool minimized = frameState_ == fsMinimized;
    const bool maximized = frameState_ == fsMaximized;
    auto minimize = [this] { SetFrameState(fsMinimized); };
    auto maximize = [this] { SetFrameState(fsMaximized); };
    // Restore first leaves a minimized or maximized state. Only from the normal state does it
    // unroll.
    auto restore = [this] {
        if (frameState_ != fsNormal) SetFrameState(fsNormal);
        else SetRollUp(false);
    };
    auto rollUp = [this] { SetRollUp(true); };
    auto close = [this] { form_->Close(); };
    if (systemMenu_) {
        // The application's own items stay; the standard ones are made afresh.
        vcl::TMenuItem* root = systemMenu_->Items();
        // Walks backwards so that Delete(i) cannot shift an item that has not been checked yet.
        for (int i = root->Count() - 1; i >= 0; --i) {
            vcl::TMenuItem* item = root->Items(i);
            if (IsSystemItemName(item->Name())) root->Delete(i);
        }
        // The standard items are inserted at the top, in order, ahead of the application's items,
        // and Close goes last. For a normal, unrolled form with the default icons: Minimize at 0,
        // Maximize at 1, RollUp at 2, then the application's items, then Close.
        int at = 0;
        if (borderIcons_.Contains(biMinimize) && !minimized)
            AddSystemMenuItem(root, at++, "Mi&nimize", "BSF_MINITEM", minimize);
        if (frameState_ != fsNormal || rolledUp_)
            AddSystemMenuItem(root, at++, "&Restore", "BSF_RESTORE", restore);
        if (borderIcons_.Contains(biMaximize) && !maximized)
            AddSystemMenuItem(root, at++, "Ma&ximize", "BSF_MAXITEM", maximize);
        if (borderIcons_.Contains(biRollUp) && !rolledUp_ && !minimized)
            AddSystemMenuItem(root, at++, "Ro&llUp", "BSF_ROLLUP", rollUp);
        if (borderIcons_.Contains(biMinimizeToTray))
            AddSystemMenuItem(root, at++, "Minimize to &Tray", "BSF_MINTOTRAY", nullptr);
        AddSystemMenuItem(root, -1, "&Close", "BSF_CLOSE", close, kAltF4);
        return root;
    }
    // The internal menu is cleared and rebuilt in full. Here Restore comes after Maximize, not
    // before it.
    vcl::TMenuItem* root = internalSystemMenu_->Items();
    root->Clear();
    if (borderIcons_.Contains(biMinimize) && !minimized)
        AddSystemMenuItem(root, -1, "Mi&nimize", "BSF_MINITEM", minimize);
    if (borderIcons_.Contains(biMaximize) && !maximized)
        AddSystemMenuItem(root, -1, "Ma&ximize", "BSF_MAXITEM", maximize);
    if (frameState_ != fsNormal || rolledUp_)
        AddSystemMenuItem(root, -1, "&Restore", "BSF_RESTORE", restore);
    if (borderIcons_.Contains(biRollUp) && !rolledUp_ && !minimized)
        AddSystemMenuItem(root, -1, "Ro&llUp", "BSF_ROLLUP", rollUp);
    if (borderIcons_.Contains(biMinimizeToTray))
        AddSystemMenuItem(root, -1, "Minimize to &Tray", "BSF_MINTOTRAY", nullptr);
    // The separator is added only when an item precedes Close. With no icons in BorderIcons and
    // the normal state, the menu is Close alone.
    if (root->Count() > 0) AddSystemMenuItem(root, -1, "-", "", nullptr);
    AddSystemMenuItem(root, -1, "&Close", "BSF_CLOSE", close, kAltF4);
    return root;
}

void TSkinForm::ShowSystemMenu(const TPoint* screenPoint) {
    const wm::HWND h = WindowHandle();
    // Without a window handle there is nothing to anchor the menu to.
    if (!h) return;
    // The items are made afresh: no open level may still show the old ones.
    if (menuEngine_->MenuOpen()) menuEngine_->CloseAll();
    vcl::TMenuItem* root = BuildSystemMenu();
    TRect rect;
    if (screenPoint) {
        rect = {screenPoint->X, screenPoint->Y, screenPoint->X, screenPoint->Y};
    } else {
        // The fallback anchor is the window's top-left corner on screen. A button's WindowRect is
        // relative to the window, so it is offset into screen coordinates. If several visible
        // system-menu buttons exist, the last one wins.
        const TPoint origin = wm::GetWindowRect(h).TopLeft();
        rect = {origin.X, origin.Y, origin.X, origin.Y};
        for (const auto& e : elements_)
            if (auto* b = dynamic_cast<TSkinStdButtonObject*>(e.get());
                b && b->ButtonCommand == cmSysMenu && b->IsVisible)
                rect = b->WindowRect.Offset(origin.X, origin.Y);
    }
    // Menu mode learns of the opening before the engine shows the menu.
    SkinMenuOpening();
    menuEngine_->ShowMenu(nullptr, MenuSkinData(), false, root, rect, 0);
    // If ShowMenu left nothing open, the menu state is reset so that menu mode does not stay
    // waiting for a close.
    if (!menuEngine_->MenuOpen()) ResetMenuState();
}

// Linear search by identity; -1 when the object is not one of this frame's elements.
int TSkinForm::IndexOf(const TActiveSkinObject& element) const {
    for (int i = 0; i < ElementCount(); ++i)
        if (Element(i) == &element) return i;
    return -1;
}

// Menu mode is told of the opening for every button, even when the index is -1. Only a standard
// button with cmSysMenu opens a menu here, namely the system menu.
void TSkinForm::OpenButtonMenu(TSkinButtonObject& button) {
    const int index = IndexOf(button);
    menus_.ButtonMenuOpening(index);
    auto* stdButton = dynamic_cast<TSkinStdButtonObject*>(&button);
    if (stdButton && stdButton->ButtonCommand == cmSysMenu) {
        ShowSystemMenu(nullptr);
        menus_.SystemMenuShown(index);
    }
}

bool TSkinForm::ButtonMenuOpen(const TSkinButtonObject& button) const {
    // A button that is not an element is looked up as index -1.
    return menus_.ButtonMenuOpen(IndexOf(button));
}

// --- menu state (the rules are FrameMenuMode's) --------------------------------------

void TSkinForm::SkinMenuOpening() { menus_.MenuOpening(); }
void TSkinForm::BarMenuOpening() { menus_.BarMenuOpening(); }
void TSkinForm::ResetMenuState() { menus_.Reset(); }
void TSkinForm::BeginMenuMode() { menus_.Begin(); }
void TSkinForm::EndMenuMode() { menus_.End(); }

// --- what menu mode asks of the frame ------------------------------------------------

bool TSkinForm::EngineMenuOpen() const { return menuEngine_->MenuOpen(); }
int TSkinForm::EngineLevelCount() const { return menuEngine_->LevelCount(); }
void TSkinForm::CloseAllMenus() { menuEngine_->CloseAll(); }
void TSkinForm::KeyToDeepestLevel(uint16_t key) { menuEngine_->HandleMenuKey(key); }

bool TSkinForm::DeepestLevelHasAccelerator(uint16_t key) const {
    TSkinPopupWindow* deepest = menuEngine_->DeepestLevel();
    // AcceleratorItem returns a negative value when no item on the level answers the key.
    return deepest && deepest->AcceleratorItem(key) >= 0;
}

bool TSkinForm::DeepestLevelOnCommand() const {
    TSkinPopupWindow* deepest = menuEngine_->DeepestLevel();
    if (!deepest) return false;
    const int active = deepest->ActiveIndex();
    // True when the deepest level's highlighted item has no submenu, so the key would run a
    // command rather than open a level.
    return active >= 0 && !deepest->Item(active).HasChildren();
}

int TSkinForm::HookKeys() {
    // The hook returns true only for a key-down that menus_.KeyDown accepts. The key code is taken
    // from wParam, cut to 16 bits. The returned id is what UnhookKeys later removes.
    return wm::AddMessageHook([this](wm::MSG& msg) {
        return msg.message == wm::WM_KEYDOWN && menus_.KeyDown(static_cast<uint16_t>(msg.wParam));
    });
}

void TSkinForm::UnhookKeys(int hook) { wm::RemoveMessageHook(hook); }

void TSkinForm::RaiseMenuEvent(FrameMenuEvent event) {
    const vcl::TNotifyEvent* handler = nullptr;
    switch (event) {
        case FrameMenuEvent::SkinMenuOpen: handler = &OnSkinMenuOpen; break;
        case FrameMenuEvent::SkinMenuClose: handler = &OnSkinMenuClose; break;
        case FrameMenuEvent::MainMenuEnter: handler = &OnMainMenuEnter; break;
        case FrameMenuEvent::MainMenuExit: handler = &OnMainMenuExit; break;
    }
    // An event with no handler assigned is skipped; the sender is this component.
    if (handler && *handler) (*handler)(this);
}

void TSkinForm::ReleaseMenuButton(int element) {
    // A null or non-button element is ignored, and only a button that is down is released.
    if (auto* b = dynamic_cast<TSkinButtonObject*>(Element(element)); b && b->IsDown()) b->SetDown(false);
}

bool TSkinForm::IsSystemMenuButton(int element) const {
    auto* button = dynamic_cast<const TSkinStdButtonObject*>(Element(element));
    return button && button->ButtonCommand == cmSysMenu;
}

bool TSkinForm::LeftButtonDownOver(int element) const {
    const TActiveSkinObject* e = Element(element);
    const wm::HWND h = WindowHandle();
    // Needs the left button held, tested by the high bit of GetKeyState. The cursor is converted
    // from screen coordinates to window coordinates before it is tested against the element's
    // rectangle.
    if (!e || !h || !(wm::GetKeyState(wm::VK_LBUTTON) & 0x8000)) return false;
    return e->WindowRect.Contains(wm::GetCursorPos() - wm::GetWindowRect(h).TopLeft());
}

uint64_t TSkinForm::Now() const { return wm::GetTickCount(); }

// The close is posted, not sent, so the window handles it as a system command from its queue after
// the current message returns.
void TSkinForm::CloseWindow() { wm::PostMessage(WindowHandle(), wm::WM_SYSCOMMAND, wm::SC_CLOSE, 0); }

}  // namespace skin
