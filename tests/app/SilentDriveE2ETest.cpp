// The real program under Xvfb with a drive that does not answer: the tests' stuck FUSE
// file system mounted as an sshfs share in a private mount namespace and named drive d,
// the drive the window starts on. Measured: the start-up against a normal one, the stop
// after Ctrl+A, the way out by Ctrl+B and by SIGTERM, --list-drives, and the window
// showing the figures once the share answers.

#include <gtest/gtest.h>
#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <stdlib.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>

#include "ChildProcess.h"
#include "ProgramCopy.h"
#include "StuckFileSystem.h"
#include "XQueries.h"
#include "XvfbServer.h"
#include "os/MountNamespace.h"
#include "os/TempFolder.h"

using namespace x11test;

namespace {

using Clock = std::chrono::steady_clock;

long long Ms(Clock::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); }

struct Started {
    std::unique_ptr<ChildProcess> process;
    ::Window window = 0;
    Clock::duration toMapped{};
};

// Starts the program and waits for its window; the time from the start to the window.
Started Start(XConnection& x, const XvfbServer& xvfb, const ProgramCopy& program) {
    Started s;
    const auto start = Clock::now();
    s.process = std::make_unique<ChildProcess>(std::vector<std::string>{program.Path()}, xvfb.Name());
    std::optional<::Window> window;
    if (WaitUntil([&] { return (window = x.FindViewableWindow("Velmora")).has_value(); }, 20s)) {
        s.window = *window;
        s.toMapped = Clock::now() - start;
    }
    return s;
}

// Ctrl+A, then at once Ctrl+Z (copy the chart): the copy is handled after the refresh, so
// the time until the program owns the clipboard is how long the window stopped, plus
// the copy itself.
Clock::duration RefreshThenCopy(XConnection& x, const XvfbServer& xvfb) {
    ::Atom clipboard = XInternAtom(x.Get(), "CLIPBOARD", False);
    XSetSelectionOwner(x.Get(), clipboard, None, CurrentTime);
    XSync(x.Get(), False);
    const auto start = Clock::now();
    RunCommand({"xdotool", "key", "ctrl+a", "ctrl+z"}, xvfb.Name());
    if (!WaitUntil([&] { return XGetSelectionOwner(x.Get(), clipboard) != None; }, 20s)) return std::chrono::hours(1);
    return Clock::now() - start;
}

// Ctrl+B: the time until the window is gone and the process has ended.
Clock::duration QuitByKey(XConnection& x, const XvfbServer& xvfb, ChildProcess& process) {
    const auto start = Clock::now();
    RunCommand({"xdotool", "key", "ctrl+b"}, xvfb.Name());
    bool gone = WaitUntil([&] { return !x.FindViewableWindow("Velmora"); }, 20s);
    std::optional<int> code = process.WaitForExit(20s);
    if (!gone || code != 0) return std::chrono::hours(1);
    return Clock::now() - start;
}

// Whether this connection can grab Ctrl+B on the root window: only when no other client
// (the program) holds it any more.
bool CanGrabCtrlB(XConnection& x) {
    static bool refused;
    refused = false;
    auto* previous = XSetErrorHandler([](::Display*, XErrorEvent* e) {
        if (e->error_code == BadAccess) refused = true;
        return 0;
    });
    const KeyCode key = XKeysymToKeycode(x.Get(), XK_b);
    XGrabKey(x.Get(), key, ControlMask, DefaultRootWindow(x.Get()), False, GrabModeAsync, GrabModeAsync);
    XSync(x.Get(), False);
    XUngrabKey(x.Get(), key, ControlMask, DefaultRootWindow(x.Get()));
    XSync(x.Get(), False);
    XSetErrorHandler(previous);
    return !refused;
}

// The left panel, where the capacity figures are.
TRect LeftPanel(XConnection& x, ::Window window) {
    TRect r = x.ScreenRect(window);
    return {r.Left + 8, r.Top + 60, r.Left + 175, r.Bottom - 40};
}

}  // namespace

TEST(SilentDriveE2E, TheWindowNeverWaitsForAHungShareAndEndsWithinASecond) {
    if (std::string why = testing_support::StuckFileSystem::WhyNotAvailable(); !why.empty()) GTEST_SKIP() << why;
    VELMORA_RUN_IN_MOUNT_NAMESPACE("SilentDriveE2E.DISABLED_Inside");
}

TEST(SilentDriveE2E, DISABLED_Inside) {
    XvfbServer xvfb;
    ASSERT_TRUE(xvfb.Running());
    XConnection x(xvfb.Name());
    ASSERT_TRUE(x);
    ProgramCopy program;

    // A normal start-up on drives that answer, for comparison.
    ::setenv("VELMORA_DRIVES", "c=/;d=/tmp", 1);
    Started normal = Start(x, xvfb, program);
    ASSERT_NE(normal.window, 0u);
    const auto normalCopy = RefreshThenCopy(x, xvfb);
    const auto normalQuit = QuitByKey(x, xvfb, *normal.process);

    testing_support::StuckFileSystem share;
    ASSERT_TRUE(share.Mount("/mnt/velmora-stuck", "tester@nas:/export"));
    ::setenv("VELMORA_DRIVES", "c=/;d=/mnt/velmora-stuck", 1);

    // Started on the silent drive d.
    std::filesystem::remove(program.Settings());
    Started hung = Start(x, xvfb, program);
    ASSERT_NE(hung.window, 0u);
    EXPECT_FALSE(CanGrabCtrlB(x)) << "the program holds its hot keys while it runs";
    EXPECT_LT(hung.toMapped, normal.toMapped + 1s);
    const auto hungCopy = RefreshThenCopy(x, xvfb);
    EXPECT_LT(hungCopy, normalCopy + 250ms);
    const auto hungQuit = QuitByKey(x, xvfb, *hung.process);
    EXPECT_LT(hungQuit, 1s);
    EXPECT_TRUE(CanGrabCtrlB(x)) << "the hot keys are released with the program";
    EXPECT_TRUE(std::filesystem::exists(program.Settings())) << "the settings are written on the way out";

    // --list-drives prints the silent drive with failed figures and ends.
    auto start = Clock::now();
    CommandResult listed = RunCommand({program.Path(), "--list-drives", "--json"}, xvfb.Name(), "", 20s);
    const auto listTime = Clock::now() - start;
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_NE(listed.output.find("\"mountpoint\": \"/mnt/velmora-stuck\", \"source\": \"tester@nas:/export\", "
                                 "\"total\": null, \"free\": null, \"answered\": false"),
              std::string::npos)
        << listed.output;
    EXPECT_LT(listTime, 1s);

    // SIGTERM (the session ending) while the share is silent.
    Started term = Start(x, xvfb, program);
    ASSERT_NE(term.window, 0u);
    start = Clock::now();
    term.process->Signal(SIGTERM);
    std::optional<int> termCode = term.process->WaitForExit(20s);
    const auto termTime = Clock::now() - start;
    EXPECT_TRUE(termCode.has_value());
    EXPECT_LT(termTime, 1s);
    EXPECT_FALSE(x.FindViewableWindow("Velmora"));

    // The share answers while the window is open: the figures appear by themselves.
    Started late = Start(x, xvfb, program);
    ASSERT_NE(late.window, 0u);
    std::vector<uint32_t> before;
    ASSERT_TRUE(WaitUntil([&] {
        std::vector<uint32_t> now = x.ScreenPixels(LeftPanel(x, late.window));
        bool settled = now == before;
        before = now;
        return settled;
    }, 10s));
    start = Clock::now();
    share.Release();
    EXPECT_TRUE(WaitUntil([&] { return x.ScreenPixels(LeftPanel(x, late.window)) != before; }, 10s));
    const auto lateTime = Clock::now() - start;
    EXPECT_LT(lateTime, 2s);
    EXPECT_LT(QuitByKey(x, xvfb, *late.process), 1s);

    std::cout << "NOTE: window mapped after " << Ms(normal.toMapped) << " ms normally, " << Ms(hung.toMapped)
              << " ms on the silent drive" << std::endl;
    std::cout << "NOTE: Ctrl+A then Ctrl+Z until the clipboard was taken: " << Ms(normalCopy) << " ms normally, "
              << Ms(hungCopy) << " ms on the silent drive" << std::endl;
    std::cout << "NOTE: Ctrl+B until window gone and process ended: " << Ms(normalQuit) << " ms normally, "
              << Ms(hungQuit) << " ms on the silent drive; SIGTERM " << Ms(termTime) << " ms" << std::endl;
    std::cout << "NOTE: --list-drives --json with the silent drive ended after " << Ms(listTime) << " ms" << std::endl;
    std::cout << "NOTE: the figures appeared " << Ms(lateTime) << " ms after the share answered" << std::endl;
}
