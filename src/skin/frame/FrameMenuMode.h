#pragma once
// The frame's menu mode and the skinned menus it opens (a menu-bar drop-down, the system
// menu), kept apart from the window procedure so its rules can be driven with a fake host.
//
// Rules:
// - Menu mode (the keyboard is in the main menu bar) begins with Alt alone or F10
//   (`KeyMenu`, which ends it again when already in it) or when a bar item opens its
//   drop-down (`Begin`); `OnMainMenuEnter` is raised once on the way in, `OnMainMenuExit`
//   once on the way out. Ending it closes any open menu, returns the bar to normal and
//   removes the key hook.
// - While menu mode lasts, or while a menu of the frame is open, the key hook is in place
//   and every key-down is used up. In menu mode: a letter or digit selects the bar item
//   with that accelerator, unless the open drop-down has an item with it; Escape with no
//   menu open ends menu mode; Left with at most one level open goes to the previous bar
//   item; Right with no menu open, or on an entry of the deepest level without sub-menu,
//   goes to the next; Enter goes to the bar when its current item has something to do.
//   Every other key goes to the deepest open level.
// - An Escape that closes the last level keeps menu mode: the closed notice it causes is
//   marked as coming from that Escape, so it does not end menu mode, and the bar is told
//   its item is no longer down. The next Escape (nothing open) ends menu mode. Outside menu
//   mode the Escape only forgets the menu. A bar drop-down closing any other way (a
//   click, a command) ends menu mode.
// - A double click on the system-menu button closes the window. The open menu holds the
//   pointer, so the second press reaches the menu, which closes; seen here that is the
//   system menu closing under a left press on its own button within the double-click
//   time of the press that opened it.
// - Short cuts (the form offers each key once): with exactly Alt, a key is first tried as
//   a bar accelerator, then as a short cut of the bar's main menu; other keys only as short
//   cuts. Each key is answered on its own merits: a "not handled" answer for the key after
//   a handled one would only help where every key arrives twice, here it would make every
//   second short cut fail.
// - Before a press, a move or a change of focus: menu mode without an open menu ends, an
//   open menu closes, a menu being opened is forgotten.

#include <cstdint>

#include "base/ShortCut.h"

namespace skin {

class FrameMenuBar;

enum class FrameMenuEvent { SkinMenuOpen, SkinMenuClose, MainMenuEnter, MainMenuExit };

// What menu mode asks of its frame. Elements are named by their index in the frame's list.
class MenuModeHost {
public:
    virtual ~MenuModeHost() = default;
    // The form's main menu bar; null when it has none.
    virtual FrameMenuBar* ModeMenuBar() const = 0;
    // The frame's menu engine: whether a menu is open, how many levels it shows, closing
    // all of them (which sends the closed notice, `MenuClosed`, at once), and the deepest
    // level's view of a key.
    virtual bool EngineMenuOpen() const = 0;
    virtual int EngineLevelCount() const = 0;
    virtual void CloseAllMenus() = 0;
    virtual bool DeepestLevelHasAccelerator(uint16_t key) const = 0;
    // The deepest level's highlighted entry exists and has no sub-menu.
    virtual bool DeepestLevelOnCommand() const = 0;
    virtual void KeyToDeepestLevel(uint16_t key) = 0;
    // Installs the message-loop hook that hands every key-down to `KeyDown`; the id
    // returned (never 0) removes it again.
    virtual int HookKeys() = 0;
    virtual void UnhookKeys(int hook) = 0;
    virtual void RaiseMenuEvent(FrameMenuEvent event) = 0;
    // The element's button goes up when it is down.
    virtual void ReleaseMenuButton(int element) = 0;
    virtual bool IsSystemMenuButton(int element) const = 0;
    // The left mouse button is down with the pointer over the element.
    virtual bool LeftButtonDownOver(int element) const = 0;
    // Milliseconds of the window system's clock.
    virtual uint64_t Now() const = 0;
    // Asks the window to close (as its system command does).
    virtual void CloseWindow() = 0;
};

class FrameMenuMode {
public:
    // The window system's double-click time.
    static constexpr uint64_t kDoubleClickTime = 500;

    explicit FrameMenuMode(MenuModeHost& host) : host_(host) {}
    FrameMenuMode(const FrameMenuMode&) = delete;
    FrameMenuMode& operator=(const FrameMenuMode&) = delete;

    bool Active() const { return menuMode_; }
    // A skinned menu of the frame is open (or being opened).
    bool MenuOpen() const { return menuOpen_; }
    bool KeysHooked() const { return hook_ != 0; }
    // The element whose menu is open; -1 when none.
    int MenuButton() const { return menuButton_; }
    bool ButtonMenuOpen(int element) const { return menuOpen_ && element >= 0 && menuButton_ == element; }

    // --- menu mode ---
    void Begin();
    void End();
    // SC_KEYMENU: ends menu mode, or closes an open menu and puts the bar into keyboard mode.
    void KeyMenu();
    // A key-down from the hook; true when it is used up.
    bool KeyDown(uint16_t key);
    // The form's short-cut handler.
    void HandleShortCut(TShortCut shortCut, bool& handled);

    // --- the open menu ---
    // A menu of the frame is about to open: raises OnSkinMenuOpen once per opening sequence.
    void MenuOpening();
    // The same for a drop-down of the bar, remembered as coming from it.
    void BarMenuOpening();
    // A button's menu opens: the button stays down until the menu closes.
    void ButtonMenuOpening(int element) { menuButton_ = element; }
    // The system menu was shown for the element's press (it may have failed to open).
    void SystemMenuShown(int element);
    // Forgets an opened or opening menu without ending menu mode.
    void Reset();
    // WM_SKIN_MENU_CLOSED.
    void MenuClosed();
    // A press, move or focus change is about to be handled.
    void CloseBeforeMessage();
    // The frame's elements are gone (indexes no longer valid).
    void ForgetElements() { menuButton_ = -1; }
    // The frame goes: the hook must not outlive it.
    void Unhook();

private:
    void Hook();
    bool SystemButtonDoubleClicked() const;

    MenuModeHost& host_;
    bool menuMode_ = false;
    bool menuOpen_ = false;
    bool openingRaised_ = false;  // OnSkinMenuOpen raised for the current opening sequence
    bool fromBar_ = false;
    bool escapeClosing_ = false;  // an Escape is closing the last level
    int menuButton_ = -1;
    uint64_t systemPressTime_ = 0;  // when a press opened the system menu
    int hook_ = 0;
};

}  // namespace skin
