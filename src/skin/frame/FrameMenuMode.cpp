/*
 * Keeps two overlapping states: menu mode, bracketed by Begin and End, and an open skinned menu,
 * bracketed by MenuOpening and MenuClosed or Reset. Either one installs the key hook; End always
 * removes it, and Reset removes it only outside menu mode. The host's CloseAllMenus calls back
 * into MenuClosed at once, so flags are cleared or saved before each host call whose callback
 * reads them.
 */
#include "skin/frame/FrameMenuMode.h"

#include "skin/frame/MenuBarLinks.h"
#include "vcl/TMainMenu.h"

namespace skin {

namespace {

// Letters are compared as uppercase codes 'A'..'Z'; any other key never tries a bar accelerator.
bool LetterOrDigit(uint16_t key) { return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'); }

}  // namespace

// --- menu mode -----------------------------------------------------------------------

void FrameMenuMode::Begin() {
    // A second Begin, as when another bar item opens its drop-down, raises no second MainMenuEnter
    // but still reaches Hook, which is guarded itself.
    if (!menuMode_) {
        host_.RaiseMenuEvent(FrameMenuEvent::MainMenuEnter);
        menuMode_ = true;
    }
    Hook();
}

void FrameMenuMode::End() {
    // Flags are cleared before closing menus: the MenuClosed that CloseAllMenus triggers then sees
    // menu mode off and does not call End again, and its Reset unhooks.
    const bool was = menuMode_;
    menuMode_ = false;
    fromBar_ = false;
    if (host_.EngineMenuOpen()) host_.CloseAllMenus();
    else if (menuOpen_) Reset();
    if (FrameMenuBar* bar = host_.ModeMenuBar()) bar->LeaveMenuMode();
    Unhook();
    if (was) host_.RaiseMenuEvent(FrameMenuEvent::MainMenuExit);
}

void FrameMenuMode::KeyMenu() {
    if (menuMode_) {
        End();
        return;
    }
    if (host_.EngineMenuOpen()) host_.CloseAllMenus();
    FrameMenuBar* bar = host_.ModeMenuBar();
    if (!bar) return;
    bar->EnterKeyboardMode();
    Begin();
}

bool FrameMenuMode::KeyDown(uint16_t key) {
    // Outside menu mode and without an open menu the key is left to normal handling.
    if (!menuMode_ && !menuOpen_) return false;
    const bool open = host_.EngineMenuOpen();
    FrameMenuBar* bar = host_.ModeMenuBar();
    if (menuMode_ && bar) {
        // A letter belongs to the open drop-down first ("D" in "Datei" is its "drucken");
        // only a letter none of its items has goes to the bar.
        const bool levelTakesIt = open && host_.DeepestLevelHasAccelerator(key);
        if (LetterOrDigit(key) && !levelTakesIt && bar->SelectAccelerator(key)) return true;
        if (key == base::VK_ESCAPE && !open) {
            End();
            return true;
        }
        // With two or more levels open, Left goes to the deepest level instead of the bar.
        if (key == base::VK_LEFT && host_.EngineLevelCount() <= 1) {
            bar->EnterPreviousItem();
            return true;
        }
        if (key == base::VK_RIGHT && (!open || host_.DeepestLevelOnCommand())) {
            bar->EnterNextItem();
            return true;
        }
        if (key == base::VK_RETURN && bar->ActOnCurrentItem()) return true;
    }
    if (open) {
        // escapeClosing_ is true only during KeyToDeepestLevel, so the MenuClosed that this key
        // may trigger keeps menu mode.
        const bool lastLevelEscape = key == base::VK_ESCAPE && host_.EngineLevelCount() == 1;
        escapeClosing_ = lastLevelEscape;
        host_.KeyToDeepestLevel(key);
        escapeClosing_ = false;
        if (lastLevelEscape && !host_.EngineMenuOpen()) {
            if (menuMode_ && bar) bar->DropDownClosedByEscape();
            else Reset();
        }
    }
    // Every key is used up here, including one that nothing acted on.
    return true;
}

void FrameMenuMode::HandleShortCut(TShortCut shortCut, bool& handled) {
    FrameMenuBar* bar = host_.ModeMenuBar();
    vcl::TMainMenu* menu = bar ? bar->BarMainMenu() : nullptr;
    if (!menu) return;
    // Only exactly Alt tries the bar accelerator, with the key in the low byte (Alt+F gives 'F');
    // when that fails the full short cut is still tried on the main menu.
    const uint16_t modifiers = shortCut & (base::scShift | base::scCtrl | base::scAlt);
    if (modifiers == base::scAlt && bar->SelectAccelerator(static_cast<uint16_t>(shortCut & 0xFF))) {
        handled = true;
        return;
    }
    if (menu->IsShortCut(shortCut)) handled = true;
}

// --- the open menu -------------------------------------------------------------------

void FrameMenuMode::MenuOpening() {
    menuOpen_ = true;
    // openingRaised_ is cleared only by Reset, so repeated openings before a close raise
    // SkinMenuOpen once.
    if (!openingRaised_) {
        openingRaised_ = true;
        host_.RaiseMenuEvent(FrameMenuEvent::SkinMenuOpen);
    }
    Hook();
}

void FrameMenuMode::BarMenuOpening() {
    fromBar_ = true;
    MenuOpening();
}

void FrameMenuMode::SystemMenuShown(int element) {
    // The press time is stored even when no menu opened.
    if (menuOpen_) menuButton_ = element;
    systemPressTime_ = host_.Now();
}

void FrameMenuMode::Reset() {
    const int button = menuButton_;
    menuButton_ = -1;
    menuOpen_ = false;
    openingRaised_ = false;
    fromBar_ = false;
    if (button >= 0) host_.ReleaseMenuButton(button);
    if (!menuMode_) Unhook();
}

bool FrameMenuMode::SystemButtonDoubleClicked() const {
    if (menuButton_ < 0 || !host_.IsSystemMenuButton(menuButton_)) return false;
    // Example: a press at 1000 ms opened the menu and the closing press comes at 1400; 400 is
    // within 500, so the left button over the element decides.
    if (host_.Now() - systemPressTime_ > kDoubleClickTime) return false;
    return host_.LeftButtonDownOver(menuButton_);
}

void FrameMenuMode::MenuClosed() {
    // Checked before Reset, which clears menuButton_.
    if (SystemButtonDoubleClicked()) host_.CloseWindow();
    // Saved because Reset clears fromBar_.
    const bool fromBar = fromBar_;
    Reset();
    host_.RaiseMenuEvent(FrameMenuEvent::SkinMenuClose);
    if (fromBar && menuMode_ && !escapeClosing_) End();
}

void FrameMenuMode::CloseBeforeMessage() {
    if (menuMode_ && !menuOpen_) End();
    else if (menuOpen_ && host_.EngineMenuOpen()) host_.CloseAllMenus();
    else if (menuOpen_) Reset();  // a menu was just being opened
}

// --- the key hook --------------------------------------------------------------------

void FrameMenuMode::Hook() {
    // hook_ 0 means no hook; the host never returns 0 as an id.
    if (!hook_) hook_ = host_.HookKeys();
}

void FrameMenuMode::Unhook() {
    if (!hook_) return;
    host_.UnhookKeys(hook_);
    hook_ = 0;
}

}  // namespace skin
