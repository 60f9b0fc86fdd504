// The real program under Xvfb while mounts come and go: in a private mount namespace a
// RAM file system mounted at /tmp appears in the open drive list, and is gone from it
// after its unmount, while the program runs.

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "ChildProcess.h"
#include "XQueries.h"
#include "XvfbServer.h"
#include "os/MountNamespace.h"
#include "os/TempFolder.h"

using namespace x11test;

namespace {

using Clock = std::chrono::steady_clock;

long long Ms(Clock::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); }

// The drive list opened below the selector: a pixel column through it, from the selector
// down past the list's end (a longer list reaches further).
class OpenList {
public:
    OpenList(XConnection& x, const XvfbServer& xvfb, ::Window window) : x_(x), xvfb_(xvfb) {
        TRect r = x.ScreenRect(window);
        button_ = {r.Left + 172, r.Top + 105};
        column_ = {r.Left + 30, r.Top + 118, r.Left + 31, r.Top + 260};
    }
    std::vector<uint32_t> Closed() { return x_.ScreenPixels(column_); }
    // Opens the list, reads the column, closes it again.
    std::vector<uint32_t> Column() {
        std::vector<uint32_t> closed = Closed();
        RunCommand({"xdotool", "mousemove", std::to_string(button_.X), std::to_string(button_.Y), "click", "1"},
                   xvfb_.Name());
        std::vector<uint32_t> open;
        WaitUntil([&] { return (open = x_.ScreenPixels(column_)) != closed; }, 5s);
        WaitUntil([&] {  // painted completely: two reads alike
            std::vector<uint32_t> again = x_.ScreenPixels(column_);
            bool same = again == open;
            open = again;
            return same;
        }, 5s);
        RunCommand({"xdotool", "key", "Escape"}, xvfb_.Name());
        WaitUntil([&] { return x_.ScreenPixels(column_) == closed; }, 5s);
        return open;
    }

private:
    XConnection& x_;
    const XvfbServer& xvfb_;
    TPoint button_;
    TRect column_;
};

}  // namespace

TEST(MountsE2E, ARamFileSystemAtTmpComesAndGoesInTheOpenList) {
    VELMORA_RUN_IN_MOUNT_NAMESPACE("MountsE2E.DISABLED_Inside");
}

TEST(MountsE2E, DISABLED_Inside) {
    ::umount2("/tmp", MNT_DETACH);  // a machine whose /tmp is a RAM file system already
    XvfbServer xvfb;
    ASSERT_TRUE(xvfb.Running());
    XConnection x(xvfb.Name());
    ASSERT_TRUE(x);
    testing_support::TempFolder folder;
    const std::string program = folder.File("velmora");
    std::filesystem::copy_file(VELMORA_PATH, program);
    ::unsetenv("VELMORA_DRIVES");
    ChildProcess velmora({program}, xvfb.Name());
    std::optional<::Window> window;
    ASSERT_TRUE(WaitUntil([&] { return (window = x.FindViewableWindow("Velmora")).has_value(); }));
    OpenList list(x, xvfb, *window);
    const std::vector<uint32_t> before = list.Column();
    ASSERT_NE(before, list.Closed());

    // The mount covers the X server's socket folder; clients still reach the server
    // through its abstract socket, which no mount covers.
    ASSERT_EQ(::mount("velmora-ram", "/tmp", "tmpfs", 0, "size=4m"), 0) << std::strerror(errno);
    auto start = Clock::now();
    std::vector<uint32_t> with;
    EXPECT_TRUE(WaitUntil([&] { return (with = list.Column()) != before; }, 10s));
    const auto appeared = Clock::now() - start;

    ASSERT_EQ(::umount2("/tmp", 0), 0) << std::strerror(errno);
    start = Clock::now();
    EXPECT_TRUE(WaitUntil([&] { return list.Column() == before; }, 10s));
    const auto gone = Clock::now() - start;
    std::cout << "NOTE: the tmpfs at /tmp was in the open list " << Ms(appeared) << " ms after its mount and gone "
              << Ms(gone) << " ms after its unmount (each look opens the list anew)" << std::endl;
    RunCommand({"xdotool", "key", "ctrl+b"}, xvfb.Name());
    EXPECT_EQ(velmora.WaitForExit(), 0);
}
