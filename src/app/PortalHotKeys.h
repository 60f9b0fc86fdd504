#pragma once
// The hot keys of a Wayland session: there an X11 program's key grabs see only keys typed
// into X11 windows, so the keys are bound through the desktop portal's GlobalShortcuts
// instead (the user confirms them once in the desktop's dialog), and each press arrives
// as WM_HOTKEY at the registering window, exactly as a grabbed key does. Where the portal
// does not offer the interface, the keys go to the display's grabs as before. A key the
// desktop refuses or the user leaves unbound does nothing, like a key another program holds.

#include <memory>
#include <string>
#include <vector>

#include "os/PortalGlobalShortcuts.h"
#include "wm/Services.h"

namespace app {

class PortalHotKeys final : public wm::HotKeyService {
public:
    explicit PortalHotKeys(os::DesktopBus& bus);
    ~PortalHotKeys();
    PortalHotKeys(const PortalHotKeys&) = delete;
    PortalHotKeys& operator=(const PortalHotKeys&) = delete;

    // WAYLAND_DISPLAY is set, or XDG_SESSION_TYPE is "wayland".
    static bool InWaylandSession();

    bool Register(wm::HWND window, int id, unsigned modifiers, unsigned virtualKey) override;
    void Unregister(wm::HWND window, int id) override;

    os::PortalGlobalShortcuts::State State() const { return shortcuts_.CurrentState(); }
    // Whether the keys went to the display's grabs (no portal with global shortcuts).
    bool UsingDisplayGrabs() const { return displayGrabs_; }

    // The shortcut the desktop knows a key by: the command's name for the program's six
    // keys (the desktop keeps the user's choice by it), else one made from the keys.
    static os::PortalShortcut ShortcutFor(unsigned modifiers, unsigned virtualKey);

private:
    struct Key {
        wm::HWND window = 0;
        int id = 0;
        unsigned modifiers = 0;
        unsigned virtualKey = 0;
        std::string shortcutId;
    };
    void StateChanged(os::PortalGlobalShortcuts::State state);
    void Activated(const std::string& shortcutId);
    void BindAll();

    os::PortalGlobalShortcuts shortcuts_;
    std::vector<Key> keys_;
    bool displayGrabs_ = false;
};

}  // namespace app
