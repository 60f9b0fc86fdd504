#pragma once
// A desktop portal of the test's own: a private message bus (dbus-daemon --session on a
// socket in a temporary folder) with test_portal.py serving org.freedesktop.portal.Desktop
// on it. While it lives, DBUS_SESSION_BUS_ADDRESS names the private bus, so the code under
// test and every program the test starts use it. Needs dbus-daemon and python3 with its
// D-Bus and GLib modules (scripts/deps.sh); Available() says whether it runs.

#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "os/TempFolder.h"

namespace testing_support {

class PrivatePortal {
public:
    struct Options {
        bool portal = true;  // false: the bus alone, nobody serves the portal
        bool fileChooser = true;
        bool shortcuts = true;
        std::string save = "cancel";  // a URI, "cancel", "refuse" or "wait"
        std::string bind = "bind";    // "bind", "refuse" or "refuse-session"
        std::string leaveUnbound;     // shortcut ids, comma-separated
    };
    static Options BusOnly() {
        Options o;
        o.portal = false;
        return o;
    }
    static Options Saving(std::string answer) {
        Options o;
        o.save = std::move(answer);
        return o;
    }
    static Options Binding(std::string answer, std::string leaveUnbound = "") {
        Options o;
        o.bind = std::move(answer);
        o.leaveUnbound = std::move(leaveUnbound);
        return o;
    }

    explicit PrivatePortal(const Options& options);
    PrivatePortal() : PrivatePortal(Options{}) {}
    ~PrivatePortal();
    PrivatePortal(const PrivatePortal&) = delete;
    PrivatePortal& operator=(const PrivatePortal&) = delete;

    bool Available() const { return why_.empty(); }
    const std::string& Why() const { return why_; }
    const std::string& Address() const { return address_; }

    // The calls the portal got, one JSON object a line.
    std::vector<std::string> Calls() const;
    // How many call lines contain `text`.
    int CountCalls(const std::string& text) const;
    // The first call line containing `text`, waiting for it at most `seconds`.
    std::optional<std::string> WaitForCall(const std::string& text, double seconds = 10) const;
    // Calls the test interface: Activate(shortcut id) or Answer(uri | cancel | refuse).
    bool Control(const std::string& method, const std::string& argument) const;

private:
    TempFolder folder_;
    std::string address_;
    std::optional<std::string> savedAddress_;
    pid_t daemon_ = -1;
    pid_t portal_ = -1;
    std::string why_;
};

}  // namespace testing_support
