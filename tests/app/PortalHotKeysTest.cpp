// The main window's six hot keys in a Wayland session, against a portal of the test's own
// on a private bus: the bindings the desktop is asked for, Activated running the refresh
// and the export commands, the display's grabs where the portal has no global shortcuts,
// and silence for what the desktop refuses or leaves unbound.
#include <gtest/gtest.h>
#include <poll.h>
#include <systemd/sd-bus.h>

#include <filesystem>
#include <string>
#include <memory>
#include <optional>

#include "MainFormTestFixture.h"
#include "app/DesktopPortal.h"
#include "app/PortalHotKeys.h"
#include "os/DesktopBus.h"
#include "os/TempFolder.h"
#include "os/portal/PortalPump.h"
#include "os/portal/PrivatePortal.h"
#include "base/ShortCut.h"
#include "vcl/MessageBox.h"
#include "wm/Messages.h"

using testing_support::PrivatePortal;
using State = os::PortalGlobalShortcuts::State;

namespace {

class PortalHotKeysTest : public ::testing::Test {
protected:
    apptest::ScopedEnv drives{"VELMORA_DRIVES", "c=/;d=/tmp"};
    apptest::ScopedEnv session{"XDG_SESSION_TYPE", "wayland"};
    apptest::ScopedSettingsFolder settings;
    testing_support::TempFolder temp;
    std::unique_ptr<PrivatePortal> portal;
    wm::headless::HeadlessSession h{1280, 1024};
    std::unique_ptr<app::DesktopPortal> desktop;
    std::unique_ptr<vcl::TApplication> application;
    app::TForm1* form = nullptr;

    // The portal, then the program's connection to it, then the main window (whose six
    // keys go to the desktop as it is built).
    bool Start(const PrivatePortal::Options& options) {
        portal = std::make_unique<PrivatePortal>(options);
        if (!portal->Available()) return false;
        desktop = std::make_unique<app::DesktopPortal>();
        application = std::make_unique<vcl::TApplication>();
        application->SetTitle("Velmora");
        form = application->CreateForm<app::TForm1>();
        form->Show();
        h.ProcessPending();
        return true;
    }
    void TearDown() override {
        application.reset();
        desktop.reset();
    }
    app::PortalHotKeys& Keys() { return *desktop->HotKeys(); }
    os::DesktopBus& Bus() { return *os::DesktopBus::Shared(); }
    // Runs the bus and the window's messages until `condition` holds.
    template <typename F>
    bool RunUntil(F condition) {
        return testing_support::PumpUntil(Bus(), [&] {
            h.ProcessPending();
            return condition();
        });
    }
    // Everything the desktop sent so far has been handled: a round trip to the bus
    // answers after it.
    bool Settle() {
        bool answered = false;
        sd_bus_call_method_async(
            Bus().Raw(), nullptr, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.Peer",
            "Ping",
            [](sd_bus_message*, void* flag, sd_bus_error*) {
                *static_cast<bool*>(flag) = true;
                return 0;
            },
            &answered, "");
        return RunUntil([&] { return answered; });
    }
    bool Refreshed() { return form->Label17->Caption().ends_with(" MB"); }
    // The keys went to the display's grabs and work there.
    void ExpectDisplayGrabs();
    bool Copied() { return form->Image2->Picture()->Pixels().Width() == form->PieChart1->ClientWidth(); }
};

TEST_F(PortalHotKeysTest, TheSixKeysAreAskedOfTheDesktopAndItsPressesRunRefreshAndExport) {
    const std::string saved = temp.File("Torte.jpg");
    if (!Start(PrivatePortal::Saving("file://" + saved))) GTEST_SKIP() << portal->Why();
    ASSERT_NE(desktop->HotKeys(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Keys().State() == State::Bound; }));
    std::optional<std::string> bind = portal->WaitForCall("BindShortcuts");
    ASSERT_TRUE(bind.has_value());
    for (const char* asked :
         {"[\"refresh\", {\"description\": \"Laufwerk aktualisieren\", \"preferred_trigger\": \"CTRL+a\"}]",
          "[\"save\", {\"description\": \"Diagramm speichern\", \"preferred_trigger\": \"CTRL+s\"}]",
          "[\"print\", {\"description\": \"Diagramm drucken\", \"preferred_trigger\": \"CTRL+d\"}]",
          "[\"copy\", {\"description\": \"Diagramm in die Zwischenablage\", \"preferred_trigger\": \"CTRL+z\"}]",
          "[\"quit\", {\"description\": \"Velmora beenden\", \"preferred_trigger\": \"CTRL+b\"}]",
          "[\"options\", {\"description\": \"Diagramm-Optionen\", \"preferred_trigger\": \"CTRL+o\"}]"})
        EXPECT_NE(bind->find(asked), std::string::npos) << asked << "\n" << *bind;
    // One session, one binding for all six.
    EXPECT_EQ(portal->CountCalls("\"CreateSession\""), 1);
    EXPECT_EQ(portal->CountCalls("\"BindShortcuts\""), 1);
    // The keys are the desktop's now: nothing is grabbed on the display.
    EXPECT_EQ(h.Display().HotKeyCount(), 0);

    form->Label17->SetCaption("Gesamt");
    ASSERT_TRUE(portal->Control("Activate", "refresh"));
    EXPECT_TRUE(RunUntil([&] { return Refreshed(); }));
    ASSERT_TRUE(portal->Control("Activate", "copy"));
    EXPECT_TRUE(RunUntil([&] { return Copied(); }));
    // The save key asks the desktop's save dialog, which answers with the file.
    ASSERT_TRUE(portal->Control("Activate", "save"));
    EXPECT_TRUE(RunUntil([&] { return std::filesystem::exists(saved); }));
    ASSERT_TRUE(portal->Control("Activate", "quit"));
    EXPECT_TRUE(RunUntil([&] { return application->Terminated(); }));
}

void PortalHotKeysTest::ExpectDisplayGrabs() {
    ASSERT_TRUE(RunUntil([&] { return Keys().UsingDisplayGrabs(); }));
    EXPECT_EQ(Keys().State(), State::Unavailable);
    EXPECT_EQ(h.Display().HotKeyCount(), 6);
    form->Label17->SetCaption("Gesamt");
    EXPECT_TRUE(h.Display().PressHotKey(wm::MOD_CONTROL, 'A'));
    h.ProcessPending();
    EXPECT_TRUE(Refreshed());
}

TEST_F(PortalHotKeysTest, WithoutGlobalShortcutsOnTheDesktopTheDisplayGrabsTheKeys) {
    PrivatePortal::Options noShortcuts;
    noShortcuts.shortcuts = false;
    if (!Start(noShortcuts)) GTEST_SKIP() << portal->Why();
    ExpectDisplayGrabs();
}

TEST_F(PortalHotKeysTest, WithoutAPortalTheDisplayGrabsTheKeys) {
    if (!Start(PrivatePortal::BusOnly())) GTEST_SKIP() << portal->Why();
    ExpectDisplayGrabs();
}

TEST_F(PortalHotKeysTest, APressArrivesWhileAModalLoopRuns) {
    if (!Start(PrivatePortal::Options{})) GTEST_SKIP() << portal->Why();
    ASSERT_TRUE(RunUntil([&] { return Keys().State() == State::Bound; }));
    form->Label17->SetCaption("Gesamt");
    // The press is waiting on the bus when the message box's loop starts; that loop is the
    // only one that runs until Enter closes the box.
    ASSERT_TRUE(portal->Control("Activate", "refresh"));
    pollfd arrived{Bus().Fd(), POLLIN, 0};
    ASSERT_EQ(poll(&arrived, 1, 10000), 1);
    h.QueueKey(base::VK_RETURN, true, '\r');
    h.QueueKey(base::VK_RETURN, false);
    vcl::MessageBox("Hinweis", "Velmora", vcl::MB_OK);
    EXPECT_TRUE(Refreshed());
}

TEST_F(PortalHotKeysTest, KeysTheDesktopRefusesDoNothingAndAreNotGrabbed) {
    if (!Start(PrivatePortal::Binding("refuse"))) GTEST_SKIP() << portal->Why();
    ASSERT_TRUE(RunUntil([&] { return Keys().State() == State::Refused; }));
    EXPECT_EQ(h.Display().HotKeyCount(), 0);
    EXPECT_FALSE(Keys().UsingDisplayGrabs());
    form->Label17->SetCaption("Gesamt");
    ASSERT_TRUE(portal->Control("Activate", "refresh"));
    ASSERT_TRUE(Settle());
    h.ProcessPending();
    EXPECT_EQ(form->Label17->Caption(), "Gesamt");
}

TEST_F(PortalHotKeysTest, AKeyTheUserLeftUnboundDoesNothingAndTheOthersWork) {
    if (!Start(PrivatePortal::Binding("bind", "refresh"))) GTEST_SKIP() << portal->Why();
    ASSERT_TRUE(RunUntil([&] { return Keys().State() == State::Bound; }));
    form->Label17->SetCaption("Gesamt");
    ASSERT_TRUE(portal->Control("Activate", "refresh"));
    ASSERT_TRUE(portal->Control("Activate", "copy"));
    ASSERT_TRUE(RunUntil([&] { return Copied(); }));  // the presses arrive in order
    EXPECT_EQ(form->Label17->Caption(), "Gesamt");
}

TEST(PortalHotKeys, TheSessionTypeSaysWhetherTheDesktopIsWayland) {
    {
        apptest::ScopedEnv type("XDG_SESSION_TYPE", "x11");
        apptest::ScopedEnv display("WAYLAND_DISPLAY", "");
        EXPECT_FALSE(app::PortalHotKeys::InWaylandSession());
        apptest::ScopedEnv wayland("WAYLAND_DISPLAY", "wayland-0");
        EXPECT_TRUE(app::PortalHotKeys::InWaylandSession());
    }
    apptest::ScopedEnv type("XDG_SESSION_TYPE", "wayland");
    apptest::ScopedEnv display("WAYLAND_DISPLAY", "");
    EXPECT_TRUE(app::PortalHotKeys::InWaylandSession());
    // Keys other than the program's six get a name and a trigger of their own.
    os::PortalShortcut other = app::PortalHotKeys::ShortcutFor(wm::MOD_CONTROL | wm::MOD_SHIFT, '7');
    EXPECT_EQ(other.preferredTrigger, "CTRL+SHIFT+7");
    EXPECT_EQ(other.description, "Umsch+Strg+7");
}

}  // namespace
