// The hot-key component: registration follows HotKey and Active, a press reaches
// OnKeyDown with the key and shift set, errors go to the application's error box.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "vcl/TGlobalHotKey.h"
#include "vcl/TApplication.h"
#include "vcl/TForm.h"
#include "vcl/TTimer.h"
#include "wm/Messages.h"
#include "wm/headless/HeadlessSession.h"

namespace {

using vcl::TGlobalHotKey;

// TShortCut values that the tests pair with presses of MOD_CONTROL with 'A' and with 'S'.
constexpr TShortCut kCtrlA = 16449;
constexpr TShortCut kCtrlS = 16467;

// Each test gets a fresh 800×600 headless session and application. The session is declared first,
// so it is built before the application and destroyed after it.
class GlobalHotKey : public ::testing::Test {
protected:
    wm::headless::HeadlessSession h{800, 600};
    std::unique_ptr<vcl::TApplication> application = std::make_unique<vcl::TApplication>();
    // Stays valid because h is declared, and therefore constructed, before this reference.
    wm::headless::HeadlessDisplay& display = h.Display();
};

// Setting a hot key registers one combination. A press of it calls OnKeyDown with the component as
// sender, the key and exactly the Ctrl shift.
TEST_F(GlobalHotKey, APressReachesOnKeyDownWithTheKeyAndShiftSet) {
    TGlobalHotKey hotKey(nullptr);
    int presses = 0;
    uint16_t seenKey = 0;
    vcl::TShiftState seenShift;
    hotKey.OnKeyDown = [&](vcl::TObject* sender, uint16_t& key, vcl::TShiftState shift) {
        EXPECT_EQ(sender, &hotKey);
        ++presses;
        seenKey = key;
        seenShift = shift;
    };
    hotKey.SetHotKey(kCtrlA);
    EXPECT_EQ(display.HotKeyCount(), 1);
    // PressHotKey reports whether a registration matched. The handler's effects are checked only
    // after ProcessPending has run the pending messages.
    ASSERT_TRUE(display.PressHotKey(wm::MOD_CONTROL, 'A'));
    h.ProcessPending();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(seenKey, 'A');
    EXPECT_TRUE(seenShift.Contains(vcl::ssCtrl));
    EXPECT_FALSE(seenShift.Contains(vcl::ssAlt));
    EXPECT_FALSE(seenShift.Contains(vcl::ssShift));
}

TEST_F(GlobalHotKey, RegistrationFollowsHotKeyAndActive) {
    auto hotKey = std::make_unique<TGlobalHotKey>(nullptr);
    // A new component starts active, but with a HotKey of 0 there is nothing to register.
    EXPECT_TRUE(hotKey->Active());
    EXPECT_EQ(display.HotKeyCount(), 0) << "nothing is registered while HotKey is 0";
    hotKey->SetHotKey(kCtrlA);
    EXPECT_TRUE(display.PressHotKey(wm::MOD_CONTROL, 'A'));
    // A new combination replaces the old one, as the X server's grabs do.
    hotKey->SetHotKey(kCtrlS);
    EXPECT_TRUE(display.PressHotKey(wm::MOD_CONTROL, 'S'));
    EXPECT_FALSE(display.PressHotKey(wm::MOD_CONTROL, 'A'));
    EXPECT_EQ(display.HotKeyCount(), 1);
    // Deactivating releases the registration; activating again registers the current key anew.
    hotKey->SetActive(false);
    EXPECT_FALSE(display.PressHotKey(wm::MOD_CONTROL, 'S'));
    hotKey->SetActive(true);
    EXPECT_TRUE(display.PressHotKey(wm::MOD_CONTROL, 'S'));
    // A HotKey of 0 releases the registration while the component stays active.
    hotKey->SetHotKey(0);
    EXPECT_FALSE(display.PressHotKey(wm::MOD_CONTROL, 'S'));
    // Inactive: setting a key registers nothing until it becomes active.
    hotKey->SetActive(false);
    hotKey->SetHotKey(kCtrlS);
    EXPECT_FALSE(display.PressHotKey(wm::MOD_CONTROL, 'S'));
    hotKey->SetActive(true);
    EXPECT_TRUE(display.PressHotKey(wm::MOD_CONTROL, 'S'));
    // Destruction releases it.
    hotKey.reset();
    EXPECT_FALSE(display.PressHotKey(wm::MOD_CONTROL, 'S'));
}

// If the combination is held by another program, SetHotKey raises no error and still stores the
// value, but no press is delivered.
TEST_F(GlobalHotKey, ACombinationHeldElsewhereFailsSilently) {
    display.HoldHotKeyElsewhere(wm::MOD_CONTROL, 'A');
    TGlobalHotKey hotKey(nullptr);
    int presses = 0;
    hotKey.OnKeyDown = [&](vcl::TObject*, uint16_t&, vcl::TShiftState) { ++presses; };
    hotKey.SetHotKey(kCtrlA);  // no error
    EXPECT_EQ(hotKey.HotKey(), kCtrlA);
    EXPECT_FALSE(display.PressHotKey(wm::MOD_CONTROL, 'A'));
    EXPECT_EQ(presses, 0);
}

// Each component gets its own window and identifier, so a press reaches only the component
// registered for that combination.
TEST_F(GlobalHotKey, EachComponentHasItsOwnWindowAndIdentifier) {
    TGlobalHotKey first(nullptr), second(nullptr);
    EXPECT_NE(first.WindowHandle(), second.WindowHandle());
    EXPECT_NE(first.Identifier(), second.Identifier());
    EXPECT_GE(first.Identifier(), 0xC000);
    int firstPresses = 0, secondPresses = 0;
    first.OnKeyDown = [&](vcl::TObject*, uint16_t&, vcl::TShiftState) { ++firstPresses; };
    second.OnKeyDown = [&](vcl::TObject*, uint16_t&, vcl::TShiftState) { ++secondPresses; };
    first.SetHotKey(kCtrlA);
    second.SetHotKey(kCtrlS);
    // The return value is not checked here; the two counters show which handler ran.
    display.PressHotKey(wm::MOD_CONTROL, 'S');
    h.ProcessPending();
    EXPECT_EQ(firstPresses, 0);
    EXPECT_EQ(secondPresses, 1);
}

// An exception thrown in OnKeyDown goes to the application's OnException and does not escape
// ProcessPending.
TEST_F(GlobalHotKey, AnErrorInTheHandlerGoesToTheApplicationAndNoFurther) {
    TGlobalHotKey hotKey(nullptr);
    hotKey.OnKeyDown = [&](vcl::TObject*, uint16_t&, vcl::TShiftState) {
        throw std::runtime_error("Datei x kann nicht erstellt werden");
    };
    std::string shown;
    application->OnException = [&](vcl::TObject*, const std::exception& error) { shown = error.what(); };
    hotKey.SetHotKey(kCtrlA);
    display.PressHotKey(wm::MOD_CONTROL, 'A');
    // The exception must not leave the message processing that delivered the press.
    EXPECT_NO_THROW(h.ProcessPending());
    EXPECT_EQ(shown, "Datei x kann nicht erstellt werden");
}

// The press is delivered even while a dialog runs its own modal loop, and the handler's mrOk ends
// that loop.
TEST_F(GlobalHotKey, APressDuringAModalDialogStillReachesItsHandler) {
    TGlobalHotKey hotKey(nullptr);
    vcl::TForm* dialog = application->CreateForm<vcl::TForm>();
    dialog->SetBoundsRect({50, 50, 150, 150});
    int presses = 0;
    hotKey.OnKeyDown = [&](vcl::TObject*, uint16_t&, vcl::TShiftState) {
        ++presses;
        dialog->SetModalResult(vcl::mrOk);
    };
    hotKey.SetHotKey(kCtrlA);
    // While the dialog runs its own loop, the key is pressed in another program.
    vcl::TTimer timer(nullptr);
    timer.SetInterval(100);
    timer.SetOnTimer([&](vcl::TObject*) {
        // Disabled before the press, so the press happens only once.
        timer.SetEnabled(false);
        display.PressHotKey(wm::MOD_CONTROL, 'A');
    });
    // The advance is queued before ShowModal, so its loop consumes it. 150 ms covers one 100 ms
    // tick.
    h.QueueAdvance(150);
    EXPECT_EQ(dialog->ShowModal(), vcl::mrOk);
    EXPECT_EQ(presses, 1);
}

}  // namespace
