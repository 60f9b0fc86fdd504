#pragma once
// System-wide shortcuts bound through the desktop portal's GlobalShortcuts interface: one
// session per program, its shortcuts bound in one call (the desktop shows its own dialog
// for the user to confirm them, once), and each press reported by the Activated signal.
// The desktop may bind fewer than asked for (refused, or left unbound by the user).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "os/PortalRequest.h"

struct sd_bus_slot;

namespace os {

struct PortalShortcut {
    std::string id;                // stable between runs: the desktop keeps the user's choice by it
    std::string description;       // what the desktop's dialog shows
    std::string preferredTrigger;  // "CTRL+a"; empty for none
};

class PortalGlobalShortcuts {
public:
    enum class State {
        Starting,     // the session or the binding is under way
        Bound,        // BoundIds() holds what the desktop bound
        Refused,      // the desktop (or the user) refused the session or the binding
        Unavailable,  // no portal, or none with this interface
    };

    // `changed` is called (from DesktopBus::Process) when the state changes; `activated`
    // for each press of a bound shortcut.
    PortalGlobalShortcuts(DesktopBus& bus, std::function<void(State)> changed,
                          std::function<void(const std::string& id)> activated);
    ~PortalGlobalShortcuts();
    PortalGlobalShortcuts(const PortalGlobalShortcuts&) = delete;
    PortalGlobalShortcuts& operator=(const PortalGlobalShortcuts&) = delete;

    // Asks for these shortcuts (replacing what was asked before). The session is made on
    // the first call; a binding under way is followed by one more with the newest list.
    void Bind(std::vector<PortalShortcut> shortcuts, std::string parentWindow = {});

    State CurrentState() const { return state_; }
    const std::vector<std::string>& BoundIds() const { return bound_; }

    // The trigger text for Ctrl, Alt and Shift with a letter or digit ("CTRL+SHIFT+a");
    // empty for other keys.
    static std::string TriggerText(bool ctrl, bool alt, bool shift, unsigned virtualKey);

private:
    void CreateSession();
    void SendBinding();
    void SetState(State state);
    static int OnActivated(sd_bus_message* signal, void* self);

    DesktopBus& bus_;
    std::function<void(State)> changed_;
    std::function<void(const std::string&)> activated_;
    std::unique_ptr<PortalRequest> request_;
    sd_bus_slot* activatedMatch_ = nullptr;
    std::string session_;
    std::vector<PortalShortcut> wanted_;
    std::string parentWindow_;
    bool started_ = false;
    bool bindAgain_ = false;
    std::vector<std::string> bound_;
    State state_ = State::Starting;
};

}  // namespace os
