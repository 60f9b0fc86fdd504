#pragma once
// What the layers above ask of the display and of the loop, through the window system
// that runs now (the work area is GetWorkArea in Windows.h). Without a window system
// each call does nothing and answers empty or false, like every other call of this layer.

#include <functional>
#include <optional>
#include <string>

#include "gfx/Bitmap.h"
#include "wm/Display.h"
#include "wm/Types.h"

namespace wm {

// The clipboard: SetClipboard replaces what it holds; false when it cannot be taken.
bool SetClipboard(const Display::ClipboardContent& content);
std::optional<std::string> ClipboardText();
std::optional<gfx::Bitmap> ClipboardPicture();

// System-wide keys delivered to `window` as WM_HOTKEY with `id`; false when another
// program holds the combination.
bool RegisterHotKey(HWND window, int id, unsigned modifiers, unsigned virtualKey);
void UnregisterHotKey(HWND window, int id);

// Hot keys for the layers above go to `service` instead of the display while it is set
// (nullptr: the display again); the service may hand them on to RegisterDisplayHotKey.
class HotKeyService {
public:
    virtual bool Register(HWND window, int id, unsigned modifiers, unsigned virtualKey) = 0;
    virtual void Unregister(HWND window, int id) = 0;

protected:
    ~HotKeyService() = default;
};
void SetHotKeyService(HotKeyService* service);
bool RegisterDisplayHotKey(HWND window, int id, unsigned modifiers, unsigned virtualKey);
void UnregisterDisplayHotKey(HWND window, int id);

// Watches `watch.fd` while the loops wait (the desktop's message bus); returns an id for
// StopWatchingFd, 0 without a window system.
int WatchFd(FdWatch watch);
void StopWatchingFd(int id);

// The desktop portal's handle of the top-level window holding `window`; empty when the
// display has none.
std::string PortalWindowHandle(HWND window);

// Every pointer event goes to the top-level window holding `window` until UngrabPointer,
// also presses outside this program's windows; false when the display refuses.
bool GrabPointer(HWND window);
void UngrabPointer();

// Called when the desktop session ends (empty: no handler).
void SetSessionEndHandler(std::function<void()> handler);

// Forgets a quit posted and not yet taken by a loop, so the next loop runs.
void DiscardPendingQuit();

}  // namespace wm
