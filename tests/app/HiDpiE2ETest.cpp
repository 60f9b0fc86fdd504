// The real program on a screen at 192 dpi (the desktop's Xft.dpi in the server's resource
// database): every window shown at twice its size with each pixel a 2 x 2 block, clicks
// on the menu bar, a menu item and a dialog's button landing on what is drawn under them,
// and the copied chart at its own size.

#include <gtest/gtest.h>

#include <X11/Xatom.h>

#include <csignal>
#include <filesystem>

#include "ChildProcess.h"
#include "XQueries.h"
#include "XvfbServer.h"
#include "os/TempFolder.h"

using namespace x11test;

namespace {

constexpr int kScale = 2;
// The about box's title "Über..." as its WM_NAME holds it (Latin-1).
const std::string kAboutTitle = "\xDC" "ber...";

// What a desktop at 200 % leaves in the resource database (xrdb does the same).
void SetXftDpi(XConnection& x, const std::string& resources) {
    ::Display* dpy = x.Get();
    XChangeProperty(dpy, DefaultRootWindow(dpy), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(resources.data()), static_cast<int>(resources.size()));
    XSync(dpy, False);
}

// The override-redirect windows on the screen (menu levels, drop-down lists, hints).
std::vector<TRect> PopupRects(XConnection& x) {
    ::Display* dpy = x.Get();
    ::Window root, parent, *children = nullptr;
    unsigned count = 0;
    std::vector<TRect> popups;
    if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count)) return popups;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(dpy, children[i], &a) && a.map_state == IsViewable && a.override_redirect)
            popups.push_back({a.x, a.y, a.x + a.width, a.y + a.height});
    }
    if (children) XFree(children);
    return popups;
}

// The width and height in a PNG file's header; 0 x 0 for anything else.
std::pair<int, int> PngSize(const std::string& bytes) {
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    auto be32 = [&](size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    return {be32(16), be32(20)};
}

// The middle of the device pixels that show a point of a window given in the program's
// own (logical) window coordinates.
TPoint OnScreen(const TRect& window, TPoint logical) {
    return {window.Left + logical.X * kScale + kScale / 2, window.Top + logical.Y * kScale + kScale / 2};
}

void MoveTo(const XvfbServer& xvfb, const TRect& window, TPoint logical) {
    const TPoint p = OnScreen(window, logical);
    RunCommand({"xdotool", "mousemove", std::to_string(p.X), std::to_string(p.Y)}, xvfb.Name());
}

void ClickAt(const XvfbServer& xvfb, const TRect& window, TPoint logical) {
    const TPoint p = OnScreen(window, logical);
    RunCommand({"xdotool", "mousemove", std::to_string(p.X), std::to_string(p.Y), "click", "1"}, xvfb.Name());
}

// Every aligned 2 x 2 block of the area (relative to the window's origin) is one colour.
::testing::AssertionResult ShownInBlocks(XConnection& x, const TRect& window, const TRect& logical) {
    const TRect area{window.Left + logical.Left * kScale, window.Top + logical.Top * kScale,
                     window.Left + logical.Right * kScale, window.Top + logical.Bottom * kScale};
    const std::vector<uint32_t> pixels = x.ScreenPixels(area);
    const int w = area.Width();
    size_t colours = 0;
    for (int y = 0; y < area.Height(); y += kScale)
        for (int px = 0; px < w; px += kScale) {
            const uint32_t c = pixels[static_cast<size_t>(y) * w + px];
            colours += c != pixels[0];
            for (int dy = 0; dy < kScale; ++dy)
                for (int dx = 0; dx < kScale; ++dx)
                    if (pixels[static_cast<size_t>(y + dy) * w + px + dx] != c)
                        return ::testing::AssertionFailure() << "pixel " << px + dx << "," << y + dy << " differs";
        }
    // An area of one colour would prove nothing.
    if (colours == 0) return ::testing::AssertionFailure() << "one colour only";
    return ::testing::AssertionSuccess();
}

TEST(HiDpiE2E, At192DpiWindowsMenusAndDialogsAreDoubledAndClicksLandOnWhatIsDrawn) {
    XvfbServer xvfb("2560x1600x24");
    ASSERT_TRUE(xvfb.Running());
    XConnection x(xvfb.Name());
    ASSERT_TRUE(x);
    SetXftDpi(x, "Xft.antialias:\t1\nXft.dpi:\t192\n");
    testing_support::TempFolder folder;
    std::error_code error;
    std::filesystem::copy_file(VELMORA_PATH, folder.File("velmora"), error);
    ASSERT_FALSE(error);
    ChildProcess velmora({"env", "-u", "VELMORA_SCALE", "-u", "GDK_SCALE", folder.File("velmora")}, xvfb.Name());

    std::optional<::Window> main;
    ASSERT_TRUE(WaitUntil([&] { return (main = x.FindViewableWindow("Velmora")).has_value(); }));
    // 752 x 563 logical pixels, centred on the screen of 1280 x 800 logical pixels.
    const TRect window = x.ScreenRect(*main);
    EXPECT_EQ(window, (TRect{528, 236, 528 + 1504, 236 + 1126}));
    // The capacity panel with its figures (text, frame edges, the panel's face).
    EXPECT_TRUE(WaitUntil([&] { return ShownInBlocks(x, window, {14, 160, 174, 260}); }, 5s))
        << ShownInBlocks(x, window, {14, 160, 174, 260});

    // "Info" on the menu bar opens its menu, doubled, below it.
    EXPECT_TRUE(PopupRects(x).empty());
    ClickAt(xvfb, window, {63, 34});
    std::vector<TRect> popups;
    ASSERT_TRUE(WaitUntil([&] { return (popups = PopupRects(x)).size() == 1; }));
    const TRect menu = popups[0];
    EXPECT_EQ(menu.Width() % kScale, 0);
    EXPECT_EQ(menu.Height() % kScale, 0);
    EXPECT_GE(menu.Height(), 2 * 2 * 18) << "two items of at least 18 logical pixels";
    EXPECT_NEAR(menu.Top, window.Top + 45 * kScale, 2 * kScale);
    // Its second item, "Über...", lights up under the pointer and opens the about box:
    // 287 x 233 logical pixels.
    const TRect item{menu.Left + 4 * kScale, window.Top + 70 * kScale, menu.Right - 4 * kScale, window.Top + 84 * kScale};
    const std::vector<uint32_t> unlit = x.ScreenPixels(item);
    MoveTo(xvfb, window, {80, 77});
    ASSERT_TRUE(WaitUntil([&] { return x.ScreenPixels(item) != unlit; }));
    ClickAt(xvfb, window, {80, 77});
    std::optional<::Window> about;
    ASSERT_TRUE(WaitUntil([&] { return (about = x.FindViewableWindow(kAboutTitle)).has_value(); }));
    EXPECT_TRUE(PopupRects(x).empty());
    const TRect box = x.ScreenRect(*about);
    EXPECT_EQ(box.Width(), 287 * kScale);
    EXPECT_EQ(box.Height(), 233 * kScale);
    // Its button "Schliessen" (client 88,168 97 x 25 below a 24-pixel caption) closes it.
    EXPECT_TRUE(WaitUntil([&] { return ShownInBlocks(x, box, {93, 192, 190, 217}); }, 5s));
    ClickAt(xvfb, box, {5 + 88 + 48, 24 + 168 + 12});
    EXPECT_TRUE(WaitUntil([&] { return !x.FindViewableWindow(kAboutTitle).has_value(); }));

    // The chart copied with Ctrl+Z keeps its own size, 561 x 489, not the screen's.
    RunCommand({"xdotool", "key", "ctrl+z"}, xvfb.Name());
    std::string png;
    EXPECT_TRUE(WaitUntil(
        [&] {
            png = RunCommand({"xclip", "-selection", "clipboard", "-t", "image/png", "-o"}, xvfb.Name(), "", 2s).output;
            return png.size() > 24;
        },
        10s));
    EXPECT_EQ(PngSize(png), std::make_pair(561, 489));

    x.SendDeleteWindow(*main);
    EXPECT_EQ(velmora.WaitForExit(), 0);
}

TEST(HiDpiE2E, VelmoraScaleSetByHandAndTheWindowManagersWorkAreaInLogicalPixels) {
    XvfbServer xvfb("2560x1600x24");
    ASSERT_TRUE(xvfb.Running());
    // An odd margin: the work area's logical top is rounded inwards.
    if (!xvfb.StartWindowManager(101)) GTEST_SKIP() << "openbox is not installed (scripts/deps.sh installs it)";
    XConnection x(xvfb.Name());
    ASSERT_EQ(x.WorkArea().Top, 101);
    testing_support::TempFolder folder;
    std::error_code error;
    std::filesystem::copy_file(VELMORA_PATH, folder.File("velmora"), error);
    ASSERT_FALSE(error);
    ChildProcess velmora({"env", "VELMORA_SCALE=2", folder.File("velmora")}, xvfb.Name());
    std::optional<::Window> main;
    ASSERT_TRUE(WaitUntil([&] { return (main = x.FindViewableWindow("Velmora")).has_value(); }));
    // Logical work area 0,51 to 1280,800: the window's 752 x 563 centred in it.
    EXPECT_EQ(x.ScreenRect(*main), (TRect{528, 2 * (51 + 93), 528 + 1504, 2 * (51 + 93) + 1126}));
    EXPECT_TRUE(WaitUntil([&] { return x.FocusWindow() == *main; }, 5s));
    velmora.Signal(SIGTERM);
    EXPECT_EQ(velmora.WaitForExit(), 0);
}

}  // namespace
