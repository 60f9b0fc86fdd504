#pragma once
// The connection to the desktop session's message bus (D-Bus, through sd-bus), shared by
// the program's calls to the desktop portal. Nothing here blocks: the connection is made,
// authenticated and answered while the program's own loop watches its socket
// (`Fd`/`Events`/`TimeoutMs`) and calls `Process` when it is ready.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sd_bus;

namespace os {

class DesktopBus {
public:
    // Connects to the address in DBUS_SESSION_BUS_ADDRESS (else the user's bus in
    // XDG_RUNTIME_DIR); nullptr when there is none or it refuses the connection.
    static std::unique_ptr<DesktopBus> OpenSession();
    ~DesktopBus();
    DesktopBus(const DesktopBus&) = delete;
    DesktopBus& operator=(const DesktopBus&) = delete;

    // The bus the program shares, once `EnableShared` has connected the program's loop;
    // nullptr before, or when the session has no bus (the caller goes without the desktop).
    static DesktopBus* Shared();
    // `attach` is called once with the bus when it is first opened, to have the loop watch
    // it. Until this is called, Shared() is nullptr: the tests' windows never reach a
    // desktop they did not set up. `applicationId` (the desktop entry's name without
    // ".desktop"; empty for none) is what the portal is told the program is.
    static void EnableShared(std::function<void(DesktopBus&)> attach, std::string applicationId = {});
    // Closes the shared bus and forgets the loop (tests).
    static void DisableShared();

    // What the loop watches: the socket, the poll events it waits for now, and the
    // milliseconds until a call's time runs out (nullopt: no time limit pending).
    int Fd() const;
    short Events() const;
    std::optional<int> TimeoutMs() const;
    // Handles everything that arrived (answers, signals) and sends what waits to be sent.
    void Process();

    // Tells the desktop portal, before any other call to it, which installed program this
    // is (org.freedesktop.host.portal.Registry): it keeps the user's choices, such as bound
    // keys, by that name. Sent once the connection is ready; a portal without the
    // interface answers with an error, which is ignored.
    void RegisterApplication(std::string applicationId);

    // Runs `work` once the connection is established (at once when it is), with false
    // when it closed instead.
    void WhenReady(std::function<void(bool ready)> work);
    bool Connected() const;
    // This connection's name on the bus (":1.42"); empty until ready.
    std::string UniqueName() const;

    sd_bus* Raw() const { return bus_; }

private:
    explicit DesktopBus(sd_bus* bus) : bus_(bus) {}
    void RunReadyWork();

    sd_bus* bus_ = nullptr;
    std::vector<std::function<void(bool)>> waiting_;
    std::string applicationId_;
};

}  // namespace os
