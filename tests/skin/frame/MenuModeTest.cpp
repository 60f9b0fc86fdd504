// The frame's menu mode on its own: a fake frame (menu engine, key hook, events, system
// button, clock) and a fake menu bar record what it asks of them.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/ShortCut.h"
#include "skin/frame/FrameMenuMode.h"
#include "skin/frame/MenuBarLinks.h"
#include "vcl/TMainMenu.h"

namespace {

using skin::FrameMenuEvent;
using Calls = std::vector<std::string>;

// The bar: records the calls; accelerators and whether Enter has something to do are set
// by the test.
class FakeBar : public skin::FrameMenuBar {
public:
    vcl::TMainMenu* menu = nullptr;
    std::set<uint16_t> accelerators;
    bool canAct = true;
    Calls calls;

    vcl::TMainMenu* BarMainMenu() const override { return menu; }
    void EnterKeyboardMode() override { calls.push_back("enter"); }
    void LeaveMenuMode() override { calls.push_back("leave"); }
    bool SelectAccelerator(uint16_t key) override {
        if (!accelerators.count(key)) return false;
        calls.push_back(std::string("accel ") + static_cast<char>(key));
        return true;
    }
    void EnterNextItem() override { calls.push_back("next"); }
    void EnterPreviousItem() override { calls.push_back("previous"); }
    bool ActOnCurrentItem() override {
        if (canAct) calls.push_back("act");
        return canAct;
    }
    bool HasDownItem() const override { return false; }
    void DropDownClosedByEscape() override { calls.push_back("escape-closed"); }
};

// The frame: a menu engine holding a number of levels that sends the closed notice when
// its last level goes (as the real one does, at once), the hook, the events and the
// system-menu button under a pointer and a clock the test moves.
class FakeFrame : public skin::MenuModeHost {
public:
    skin::FrameMenuMode mode{*this};
    FakeBar* bar = nullptr;
    int levels = 0;
    std::set<uint16_t> levelAccelerators;
    bool onCommand = false;
    std::vector<uint16_t> levelKeys;
    int closeAlls = 0;
    int hook = 0, hooksAdded = 0;
    std::vector<FrameMenuEvent> events;
    std::vector<int> released;
    int systemButton = -1, leftDownOver = -1;
    uint64_t now = 10000;
    int windowCloses = 0;

    // A menu of `count` levels opens (from the bar when asked).
    void OpenMenu(int count, bool fromBar) {
        if (fromBar) mode.BarMenuOpening();
        else mode.MenuOpening();
        levels = count;
    }

    skin::FrameMenuBar* ModeMenuBar() const override { return bar; }
    bool EngineMenuOpen() const override { return levels > 0; }
    int EngineLevelCount() const override { return levels; }
    void CloseAllMenus() override {
        ++closeAlls;
        levels = 0;
        mode.MenuClosed();
    }
    bool DeepestLevelHasAccelerator(uint16_t key) const override {
        return levels > 0 && levelAccelerators.count(key) > 0;
    }
    bool DeepestLevelOnCommand() const override { return levels > 0 && onCommand; }
    void KeyToDeepestLevel(uint16_t key) override {
        levelKeys.push_back(key);
        if (key == base::VK_ESCAPE && levels > 0 && --levels == 0) mode.MenuClosed();
    }
    int HookKeys() override {
        hook = ++hooksAdded;
        return hook;
    }
    void UnhookKeys(int id) override {
        EXPECT_EQ(id, hook);
        hook = 0;
    }
    void RaiseMenuEvent(FrameMenuEvent event) override { events.push_back(event); }
    void ReleaseMenuButton(int element) override { released.push_back(element); }
    bool IsSystemMenuButton(int element) const override { return element == systemButton; }
    bool LeftButtonDownOver(int element) const override { return element == leftDownOver; }
    uint64_t Now() const override { return now; }
    void CloseWindow() override { ++windowCloses; }
};

constexpr FrameMenuEvent kEnter = FrameMenuEvent::MainMenuEnter, kExit = FrameMenuEvent::MainMenuExit,
                         kOpen = FrameMenuEvent::SkinMenuOpen, kClose = FrameMenuEvent::SkinMenuClose;
using Events = std::vector<FrameMenuEvent>;

class MenuModeUnitTest : public ::testing::Test {
protected:
    FakeBar bar;
    FakeFrame frame;
    skin::FrameMenuMode& mode = frame.mode;

    void SetUp() override { frame.bar = &bar; }
    bool Key(uint16_t key) { return mode.KeyDown(key); }
};

TEST_F(MenuModeUnitTest, AltEntersOnceUsesUpEveryKeyAndAltAgainLeavesAndUnhooks) {
    EXPECT_FALSE(Key(base::VK_RIGHT));  // not in menu mode: the key goes on
    mode.KeyMenu();
    EXPECT_TRUE(mode.Active());
    EXPECT_TRUE(mode.KeysHooked());
    mode.Begin();  // a drop-down opening while already in menu mode enters nothing again
    EXPECT_EQ(frame.events, (Events{kEnter}));
    EXPECT_TRUE(Key('X'));  // no bar item has it: used up all the same
    mode.KeyMenu();
    EXPECT_FALSE(mode.Active());
    EXPECT_FALSE(mode.KeysHooked());
    EXPECT_EQ(bar.calls, (Calls{"enter", "leave"}));
    EXPECT_EQ(frame.events, (Events{kEnter, kExit}));
    EXPECT_FALSE(Key('X'));
    // Without a bar Alt only closes an open menu.
    frame.bar = nullptr;
    frame.OpenMenu(1, false);
    mode.KeyMenu();
    EXPECT_FALSE(mode.Active());
    EXPECT_FALSE(mode.MenuOpen());
    EXPECT_EQ(frame.closeAlls, 1);
}

TEST_F(MenuModeUnitTest, KeysInMenuModeGoToTheBarUnlessTheOpenDropDownTakesThem) {
    bar.accelerators = {'D', 'I'};
    mode.KeyMenu();
    EXPECT_TRUE(Key('I'));
    EXPECT_TRUE(Key(base::VK_LEFT));
    EXPECT_TRUE(Key(base::VK_RIGHT));
    EXPECT_TRUE(Key(base::VK_RETURN));
    EXPECT_EQ(bar.calls, (Calls{"enter", "accel I", "previous", "next", "act"}));
    EXPECT_TRUE(frame.levelKeys.empty());

    bar.calls.clear();
    frame.OpenMenu(2, true);
    frame.levelAccelerators = {'D'};
    bar.canAct = false;
    Key('D');               // the drop-down's "drucken", not the bar's "Datei"
    Key('I');               // none of its items has it: the bar's
    Key(base::VK_LEFT);     // two levels open: the deeper one closes
    Key(base::VK_RIGHT);    // on an entry with a sub-menu: it opens
    frame.onCommand = true;
    Key(base::VK_RIGHT);    // on a command: the next bar item
    Key(base::VK_RETURN);   // the bar has nothing to do: the entry's
    EXPECT_EQ(bar.calls, (Calls{"accel I", "next"}));
    EXPECT_EQ(frame.levelKeys, (std::vector<uint16_t>{'D', base::VK_LEFT, base::VK_RIGHT, base::VK_RETURN}));
    frame.levels = 1;
    Key(base::VK_LEFT);     // one level: the previous bar item
    EXPECT_EQ(bar.calls.back(), "previous");
}

TEST_F(MenuModeUnitTest, EscapeClosingTheBarsDropDownKeepsMenuModeAndTheSecondEscapeLeavesIt) {
    mode.KeyMenu();
    frame.OpenMenu(2, true);
    Key(base::VK_ESCAPE);  // the deeper level goes, the drop-down stays
    EXPECT_TRUE(mode.MenuOpen());
    Key(base::VK_ESCAPE);
    EXPECT_EQ(frame.levels, 0);
    EXPECT_FALSE(mode.MenuOpen());
    EXPECT_TRUE(mode.Active());
    EXPECT_TRUE(mode.KeysHooked());
    EXPECT_EQ(bar.calls, (Calls{"enter", "escape-closed"}));
    EXPECT_EQ(frame.events, (Events{kEnter, kOpen, kClose}));
    Key(base::VK_ESCAPE);
    EXPECT_FALSE(mode.Active());
    EXPECT_FALSE(mode.KeysHooked());
    EXPECT_EQ(bar.calls.back(), "leave");
    EXPECT_EQ(frame.events.back(), kExit);
    EXPECT_EQ(frame.levelKeys.size(), 2u);  // the last Escape reached no level
}

TEST_F(MenuModeUnitTest, ABarDropDownClosedOtherwiseEndsMenuModeAnotherMenuDoesNot) {
    mode.Begin();
    frame.OpenMenu(1, true);
    frame.CloseAllMenus();  // a command ran, or a click elsewhere
    EXPECT_FALSE(mode.Active());
    EXPECT_EQ(frame.events, (Events{kEnter, kOpen, kClose, kExit}));

    // The system menu closing in menu mode leaves menu mode alone.
    mode.KeyMenu();
    frame.OpenMenu(1, false);
    frame.CloseAllMenus();
    EXPECT_TRUE(mode.Active());
    mode.End();

    // Outside menu mode an Escape closing it only forgets the menu, and the hook goes.
    frame.events.clear();
    mode.ButtonMenuOpening(4);
    frame.OpenMenu(1, false);
    EXPECT_TRUE(mode.ButtonMenuOpen(4));
    EXPECT_TRUE(mode.KeysHooked());
    Key(base::VK_ESCAPE);
    EXPECT_FALSE(mode.MenuOpen());
    EXPECT_FALSE(mode.ButtonMenuOpen(4));
    EXPECT_FALSE(mode.KeysHooked());
    EXPECT_EQ(frame.released, (std::vector<int>{4}));
    EXPECT_EQ(frame.events, (Events{kOpen, kClose}));
    EXPECT_EQ(bar.calls.back(), "leave");
}

TEST_F(MenuModeUnitTest, OpenRaisedOncePerOpeningAndMessagesBeforeAPressCloseWhatIsOpen) {
    frame.OpenMenu(1, true);
    mode.MenuOpening();  // the drop-down following the mouse to the next item
    EXPECT_EQ(frame.events, (Events{kOpen}));
    mode.CloseBeforeMessage();
    EXPECT_EQ(frame.closeAlls, 1);
    EXPECT_FALSE(mode.MenuOpen());
    frame.OpenMenu(1, false);
    EXPECT_EQ(frame.events, (Events{kOpen, kClose, kOpen}));

    // A menu being opened (the engine shows nothing yet) is forgotten.
    frame.levels = 0;
    mode.ButtonMenuOpening(2);
    mode.CloseBeforeMessage();
    EXPECT_FALSE(mode.MenuOpen());
    EXPECT_EQ(frame.released.back(), 2);
    EXPECT_EQ(frame.closeAlls, 1);

    // Menu mode without an open menu ends.
    mode.KeyMenu();
    mode.CloseBeforeMessage();
    EXPECT_FALSE(mode.Active());
    EXPECT_EQ(bar.calls.back(), "leave");
}

TEST_F(MenuModeUnitTest, SystemButtonDoubleClickClosesTheWindowWithinTheDoubleClickTime) {
    const int sys = 3;
    frame.systemButton = sys;
    // The first press opens the system menu; the second one, on the button, closes it.
    auto pressTwice = [&](uint64_t later, int secondPressOver, int button) {
        mode.ButtonMenuOpening(button);
        frame.OpenMenu(1, false);
        mode.SystemMenuShown(button);
        frame.now += later;
        frame.leftDownOver = secondPressOver;
        frame.CloseAllMenus();
        frame.leftDownOver = -1;
        return frame.windowCloses;
    };
    EXPECT_EQ(pressTwice(skin::FrameMenuMode::kDoubleClickTime, sys, sys), 1);
    EXPECT_EQ(frame.released.back(), sys);
    EXPECT_EQ(pressTwice(skin::FrameMenuMode::kDoubleClickTime + 1, sys, sys), 1);  // too slow
    EXPECT_EQ(pressTwice(100, -1, sys), 1);  // the second press elsewhere
    EXPECT_EQ(pressTwice(100, 5, 5), 1);     // another button's menu
    // Opened anew from the button while open from the caption: the old menu closes first
    // (forgetting its button), the new one keeps the button down.
    frame.OpenMenu(1, false);
    mode.ButtonMenuOpening(sys);
    frame.CloseAllMenus();
    EXPECT_EQ(mode.MenuButton(), -1);
    frame.OpenMenu(1, false);
    mode.SystemMenuShown(sys);
    EXPECT_TRUE(mode.ButtonMenuOpen(sys));
    frame.CloseAllMenus();
    // One that could not open keeps none.
    mode.ButtonMenuOpening(sys);
    mode.MenuOpening();
    mode.Reset();
    mode.SystemMenuShown(sys);
    EXPECT_EQ(mode.MenuButton(), -1);
}

TEST_F(MenuModeUnitTest, ShortCutsAltLettersFirstThenTheMainMenuEveryKeyOnItsOwnMerits) {
    vcl::TComponent owner(nullptr);
    auto* menu = new vcl::TMainMenu(&owner);
    auto* datei = new vcl::TMenuItem(&owner);
    datei->SetCaption("&Datei");
    menu->Items()->Add(datei);
    auto* beenden = new vcl::TMenuItem(&owner);
    beenden->SetCaption("&Beenden");
    beenden->SetShortCut(base::ShortCut('B', false, true, false));
    int clicks = 0;
    beenden->OnClick = [&](vcl::TObject*) { ++clicks; };
    datei->Add(beenden);
    auto* altQ = new vcl::TMenuItem(&owner);
    altQ->SetShortCut(base::ShortCut('Q', false, false, true));
    altQ->OnClick = [&](vcl::TObject*) { clicks += 10; };
    datei->Add(altQ);

    auto answer = [&](TShortCut shortCut) {
        bool handled = false;
        mode.HandleShortCut(shortCut, handled);
        return handled;
    };
    const TShortCut ctrlB = base::ShortCut('B', false, true, false);
    EXPECT_FALSE(answer(ctrlB));  // a bar without a main menu has no short cuts
    bar.menu = menu;
    bar.accelerators = {'D'};
    EXPECT_TRUE(answer(base::ShortCut('D', false, false, true)));
    EXPECT_EQ(bar.calls, (Calls{"accel D"}));
    // The same short cut twice in a row runs twice.
    EXPECT_TRUE(answer(ctrlB));
    EXPECT_TRUE(answer(ctrlB));
    EXPECT_EQ(clicks, 2);
    // Alt with a letter no bar item has falls to the short cuts; Ctrl+D is no accelerator.
    EXPECT_TRUE(answer(base::ShortCut('Q', false, false, true)));
    EXPECT_EQ(clicks, 12);
    EXPECT_FALSE(answer(base::ShortCut('D', false, true, false)));
    EXPECT_EQ(bar.calls.size(), 1u);
}

}  // namespace
