// The display services the layers above use: answered by the running window system's
// display, and harmless without one.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "WmTestSupport.h"
#include "wm/MessageLoop.h"
#include "wm/Services.h"

using namespace wmtest;
using wm::headless::HeadlessSession;

TEST(Services, WithoutAWindowSystemEveryCallIsHarmless) {
    wm::Display::ClipboardContent content;
    content.text = "x";
    EXPECT_FALSE(wm::SetClipboard(content));
    EXPECT_FALSE(wm::ClipboardText().has_value());
    EXPECT_FALSE(wm::ClipboardPicture().has_value());
    EXPECT_FALSE(wm::RegisterHotKey(1, 1, wm::MOD_CONTROL, 'A'));
    wm::UnregisterHotKey(1, 1);
    EXPECT_FALSE(wm::GrabPointer(1));
    wm::UngrabPointer();
    wm::SetSessionEndHandler([] {});
    wm::DiscardPendingQuit();
}

TEST(Services, ClipboardHotKeysAndThePointerGrabOfTheTopLevel) {
    HeadlessSession h;
    wm::Display::ClipboardContent content;
    content.text = "Velmora";
    EXPECT_TRUE(wm::SetClipboard(content));
    EXPECT_EQ(wm::ClipboardText(), "Velmora");

    HWND top = MakeTopLevel({0, 0, 100, 100});
    HWND child = MakeChild(top, {10, 10, 50, 50});
    h.ProcessPending();
    EXPECT_TRUE(wm::RegisterHotKey(top, 7, wm::MOD_CONTROL, 'K'));
    EXPECT_TRUE(h.Display().PressHotKey(wm::MOD_CONTROL, 'K'));
    wm::UnregisterHotKey(top, 7);
    EXPECT_FALSE(h.Display().PressHotKey(wm::MOD_CONTROL, 'K'));

    // A child's grab is its top-level surface's: the display knows surfaces only.
    EXPECT_TRUE(wm::GrabPointer(child));
    EXPECT_NE(h.Display().Grab(), 0u);
    const wm::SurfaceId grabbed = h.Display().Grab();
    wm::UngrabPointer();
    EXPECT_EQ(h.Display().Grab(), 0u);
    EXPECT_TRUE(wm::GrabPointer(top));
    EXPECT_EQ(h.Display().Grab(), grabbed);
    EXPECT_FALSE(wm::GrabPointer(child + 1000));

    // A quit posted and discarded no longer ends the next loop.
    wm::PostQuitMessage(3);
    wm::DiscardPendingQuit();
    EXPECT_TRUE(wm::ProcessPendingMessages());
}

namespace {
// Takes the registrations the display would get, and says what it got.
struct RecordingService final : wm::HotKeyService {
    std::vector<std::pair<HWND, int>> registered;
    bool Register(HWND window, int id, unsigned, unsigned) override {
        registered.emplace_back(window, id);
        return true;
    }
    void Unregister(HWND window, int id) override { std::erase(registered, std::make_pair(window, id)); }
};
}  // namespace

TEST(Services, AHotKeyServiceTakesTheKeysInsteadOfTheDisplayWhileItIsSet) {
    HeadlessSession h;
    HWND top = MakeTopLevel({0, 0, 100, 100});
    RecordingService service;
    wm::SetHotKeyService(&service);
    EXPECT_TRUE(wm::RegisterHotKey(top, 7, wm::MOD_CONTROL, 'K'));
    EXPECT_EQ(service.registered.size(), 1u);
    EXPECT_EQ(h.Display().HotKeyCount(), 0);
    // The service can still hand a key to the display.
    EXPECT_TRUE(wm::RegisterDisplayHotKey(top, 8, wm::MOD_CONTROL, 'L'));
    EXPECT_EQ(h.Display().HotKeyCount(), 1);
    wm::UnregisterHotKey(top, 7);
    EXPECT_TRUE(service.registered.empty());
    wm::UnregisterDisplayHotKey(top, 8);
    wm::SetHotKeyService(nullptr);
    EXPECT_TRUE(wm::RegisterHotKey(top, 7, wm::MOD_CONTROL, 'K'));
    EXPECT_EQ(h.Display().HotKeyCount(), 1);
    EXPECT_TRUE(service.registered.empty());
}
