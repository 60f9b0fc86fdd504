// The real program under Xvfb with a desktop portal of the test's own on a private bus:
// Ctrl+S asks the desktop's save dialog (parented to the main window) and writes the chart
// to the file it answers; a cancel there writes nothing and opens no dialog of our own;
// without a portal the program's own dialog opens. In a Wayland session the six keys are
// bound through the desktop, and its presses run the commands.
#include <gtest/gtest.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "ChildProcess.h"
#include "XQueries.h"
#include "XvfbServer.h"
#include "os/TempFolder.h"
#include "os/portal/PrivatePortal.h"

using namespace x11test;
using testing_support::PrivatePortal;
namespace fs = std::filesystem;

namespace {

constexpr const char* kDialogTitle = "Diagramm als Bitmap speichern";

bool IsJpeg(const std::string& bytes) {
    return bytes.size() > 4 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8;
}

class PortalE2E : public ::testing::Test {
protected:
    XvfbServer xvfb;
    std::unique_ptr<XConnection> x;
    testing_support::TempFolder folder;
    std::unique_ptr<PrivatePortal> portal;
    std::unique_ptr<ChildProcess> velmora;
    std::optional<::Window> mainWindow;

    void TearDown() override {
        if (velmora) {
            velmora->Signal(SIGTERM);
            velmora->WaitForExit();
        }
    }
    // Starts the portal, then the program on its bus, and waits for the main window.
    void Start(const PrivatePortal::Options& options, const std::vector<std::string>& environment = {}) {
        ASSERT_TRUE(xvfb.Running());
        portal = std::make_unique<PrivatePortal>(options);
        if (!portal->Available()) GTEST_SKIP() << portal->Why();
        x = std::make_unique<XConnection>(xvfb.Name());
        std::vector<std::string> argv = {"env", "VELMORA_DRIVES=c=/;d=/tmp", "HOME=" + folder.Path().string()};
        argv.insert(argv.end(), environment.begin(), environment.end());
        argv.push_back(VELMORA_PATH);
        velmora = std::make_unique<ChildProcess>(argv, xvfb.Name());
        ASSERT_TRUE(WaitUntil([&] { return (mainWindow = x->FindViewableWindow("Velmora")).has_value(); }));
    }
    void Key(const char* keys) { RunCommand({"xdotool", "key", keys}, xvfb.Name()); }
};

TEST_F(PortalE2E, CtrlSSavesTheChartToTheFileTheDesktopsDialogAnswers) {
    const std::string target = folder.File("Torte mit Sahne.jpg");
    Start(PrivatePortal::Saving("file://" + folder.File("Torte%20mit%20Sahne.jpg")));
    if (IsSkipped()) return;
    Key("ctrl+s");
    ASSERT_TRUE(WaitUntil([&] { return IsJpeg(testing_support::ReadBytes(target)); }))
        << "nothing written to the portal's answer";
    std::optional<std::string> call = portal->WaitForCall("SaveFile");
    ASSERT_TRUE(call.has_value());
    // The portal was told first which installed program asks (velmora.desktop).
    ASSERT_GE(portal->Calls().size(), 2u);
    EXPECT_EQ(portal->Calls()[0], R"({"call": "Register", "app_id": "velmora"})");
    // Parented to the main window: the X id the window manager and xdotool see.
    char handle[32];
    std::snprintf(handle, sizeof handle, "x11:%lx", static_cast<unsigned long>(*mainWindow));
    EXPECT_NE(call->find(std::string("\"parent_window\": \"") + handle + "\""), std::string::npos) << *call;
    EXPECT_NE(call->find("\"filters\": [[\"JPG (*.jpg)\", [[0, \"*.jpg\"]]]]"), std::string::npos) << *call;
    EXPECT_FALSE(x->FindViewableWindow(kDialogTitle).has_value());
}

TEST_F(PortalE2E, ACancelInTheDesktopsDialogWritesNothingAndOpensNoDialogOfOurOwn) {
    Start(PrivatePortal::Saving("cancel"));
    if (IsSkipped()) return;
    Key("ctrl+s");
    ASSERT_TRUE(portal->WaitForCall("SaveFile").has_value());
    // A second Ctrl+S reaches the portal again only once the first save has ended; no
    // dialog of our own was open in between.
    Key("ctrl+s");
    ASSERT_TRUE(WaitUntil([&] { return portal->CountCalls("\"SaveFile\"") == 2; }));
    EXPECT_FALSE(x->FindViewableWindow(kDialogTitle).has_value());
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_NE(entry.path().extension(), ".jpg") << entry.path();
}

TEST_F(PortalE2E, WithoutAPortalCtrlSOpensTheProgramsOwnDialog) {
    Start(PrivatePortal::BusOnly());
    if (IsSkipped()) return;
    Key("ctrl+s");
    EXPECT_TRUE(WaitUntil([&] { return x->FindViewableWindow(kDialogTitle).has_value(); }));
    Key("Escape");
    EXPECT_TRUE(WaitUntil([&] { return !x->FindViewableWindow(kDialogTitle).has_value(); }));
}

TEST_F(PortalE2E, InAWaylandSessionTheDesktopsShortcutsRunTheCommands) {
    const std::string target = folder.File("Torte.jpg");
    Start(PrivatePortal::Saving("file://" + target), {"XDG_SESSION_TYPE=wayland"});
    if (IsSkipped()) return;
    std::optional<std::string> bind = portal->WaitForCall("BindShortcuts");
    ASSERT_TRUE(bind.has_value());
    EXPECT_NE(bind->find("\"preferred_trigger\": \"CTRL+s\""), std::string::npos) << *bind;
    ASSERT_TRUE(portal->Control("Activate", "save"));
    EXPECT_TRUE(WaitUntil([&] { return IsJpeg(testing_support::ReadBytes(target)); }));
    ASSERT_TRUE(portal->Control("Activate", "quit"));
    EXPECT_EQ(velmora->WaitForExit(), 0);
    velmora.reset();
}

}  // namespace
