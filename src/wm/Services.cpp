/*
 * Provides free functions for display-bound services. Each looks up the current WindowSystem's
 * display on every call and returns false, empty or 0 when there is none. Hot keys go to an
 * installed HotKeyService when one is set, and to the display otherwise; the RegisterDisplayHotKey
 * pair always reaches the display directly. Pointer grabs and portal handles act on the surface of
 * the given window's root.
 */
#include "wm/Services.h"

#include "wm/WindowSystem.h"

namespace wm {

namespace {
// One process-wide pointer, set by SetHotKeyService; this file does not own the service.
HotKeyService* hotKeyService = nullptr;

Display* CurrentDisplay() {
    WindowSystem* ws = WindowSystem::Current();
    return ws ? &ws->GetDisplay() : nullptr;
}
}  // namespace

bool SetClipboard(const Display::ClipboardContent& content) {
    Display* display = CurrentDisplay();
    return display && display->SetClipboard(content);
}

std::optional<std::string> ClipboardText() {
    Display* display = CurrentDisplay();
    return display ? display->ClipboardText() : std::nullopt;
}

std::optional<gfx::Bitmap> ClipboardPicture() {
    Display* display = CurrentDisplay();
    return display ? display->ClipboardPicture() : std::nullopt;
}

bool RegisterHotKey(HWND window, int id, unsigned modifiers, unsigned virtualKey) {
    if (hotKeyService) return hotKeyService->Register(window, id, modifiers, virtualKey);
    return RegisterDisplayHotKey(window, id, modifiers, virtualKey);
}

void UnregisterHotKey(HWND window, int id) {
    if (hotKeyService) return hotKeyService->Unregister(window, id);
    UnregisterDisplayHotKey(window, id);
}

void SetHotKeyService(HotKeyService* service) { hotKeyService = service; }

bool RegisterDisplayHotKey(HWND window, int id, unsigned modifiers, unsigned virtualKey) {
    Display* display = CurrentDisplay();
    return display && display->RegisterHotKey(window, id, modifiers, virtualKey);
}

void UnregisterDisplayHotKey(HWND window, int id) {
    if (Display* display = CurrentDisplay()) display->UnregisterHotKey(window, id);
}

int WatchFd(FdWatch watch) {
    Display* display = CurrentDisplay();
    // 0 means no watch was added; FdWatches ids start at 1.
    return display ? display->Watches().Add(std::move(watch)) : 0;
}

void StopWatchingFd(int id) {
    if (Display* display = CurrentDisplay()) display->Watches().Remove(id);
}

std::string PortalWindowHandle(HWND window) {
    WindowSystem* ws = WindowSystem::Current();
    if (!ws) return {};
    Window* w = ws->FindLive(window);
    Window* root = w ? ws->RootOf(*w) : nullptr;
    // Child windows share their root's surface; a root without a surface yields an empty string.
    return root && root->surface ? ws->GetDisplay().PortalWindowHandle(root->surface) : std::string();
}

bool GrabPointer(HWND window) {
    WindowSystem* ws = WindowSystem::Current();
    if (!ws) return false;
    Window* w = ws->FindLive(window);
    Window* root = w ? ws->RootOf(*w) : nullptr;
    return root && root->surface && ws->GetDisplay().GrabPointer(root->surface);
}

void UngrabPointer() {
    if (Display* display = CurrentDisplay()) display->UngrabPointer();
}

void SetSessionEndHandler(std::function<void()> handler) {
    if (Display* display = CurrentDisplay()) display->SetSessionEndHandler(std::move(handler));
}

void DiscardPendingQuit() {
    // Drops a quit that was posted but not yet returned by PeekMessage.
    if (WindowSystem* ws = WindowSystem::Current()) ws->quitCode.reset();
}

}  // namespace wm
