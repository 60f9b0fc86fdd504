// Unexpected X errors are held until the events read with them have been handled, so an
// error about a window another program destroyed can be told from a real fault.

#include <gtest/gtest.h>

#include "XvfbServer.h"
#include "wm/x11/X11ErrorTrap.h"

#include <X11/Xlib.h>

#include <string>

using namespace x11test;

TEST(ErrorTrapE2E, HeldErrorsArePrintedUnlessExpectedAndATrapKeepsItsOwn) {
    XvfbServer xvfb;
    ASSERT_TRUE(xvfb.Running());
    ::Display* dpy = XOpenDisplay(xvfb.Name().c_str());
    ::Display* other = XOpenDisplay(xvfb.Name().c_str());
    ASSERT_TRUE(dpy && other);
    wm::x11::InstallErrorHandlers(dpy);
    ::Window window = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 10, 10, 0, 0, 0);
    XSync(dpy, False);

    // Another program destroys the window; drawing into it afterwards fails.
    XDestroyWindow(other, window);
    XSync(other, False);
    testing::internal::CaptureStderr();
    XClearWindow(dpy, window);
    XMapWindow(dpy, window + 1000);  // a window that never was: a real fault
    XSync(dpy, False);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "errors are held, not printed at once";

    testing::internal::CaptureStderr();
    wm::x11::ReportHeldErrors(dpy, [&](unsigned long resource) { return resource == window; });
    std::string printed = testing::internal::GetCapturedStderr();
    char bogus[32];
    std::snprintf(bogus, sizeof bogus, "0x%lx", window + 1000);
    EXPECT_NE(printed.find("X-Fehler BadWindow"), std::string::npos) << printed;
    EXPECT_NE(printed.find(bogus), std::string::npos) << printed;
    EXPECT_EQ(printed.find('\n'), printed.size() - 1) << "the expected error is left out: " << printed;

    // Reported errors are forgotten; a trapped error is the trap's and is never held.
    {
        wm::x11::X11ErrorTrap trap(dpy);
        XMapWindow(dpy, window + 2000);
        EXPECT_TRUE(trap.Failed());
        EXPECT_EQ(trap.ErrorCode(), BadWindow);
    }
    testing::internal::CaptureStderr();
    wm::x11::ReportHeldErrors(dpy, {});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    XCloseDisplay(other);
    XCloseDisplay(dpy);
}
