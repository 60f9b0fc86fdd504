#pragma once
// One call to the desktop portal (org.freedesktop.portal.Desktop) that answers later:
// the method returns a request object at once, and the request's Response signal carries
// the outcome when the desktop has it (the user chose, cancelled, or the desktop refused).
// The signal is subscribed before the call, on the path the portal will use, so an answer
// cannot come before anyone listens. Destroying the request drops its callbacks.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "os/DesktopBus.h"

struct sd_bus_message;
struct sd_bus_slot;

namespace os {

enum class PortalOutcome {
    Answered,     // response 0: the results are there
    Cancelled,    // response 1: the user dismissed the desktop's dialog
    Refused,      // response 2 (or another): the desktop ended the interaction
    Unavailable,  // no portal, or it does not offer the interface or method (an error)
};

class PortalRequest {
public:
    // Appends the method's arguments; `handleToken` goes into its options as
    // "handle_token". Returns a negative errno when appending fails.
    using Arguments = std::function<int(sd_bus_message* call, const std::string& handleToken)>;
    // `results` (the a{sv}) is only given with Answered, else nullptr.
    using Answer = std::function<void(PortalOutcome outcome, sd_bus_message* results)>;

    // Starts `interface`.`method` on the portal once the bus is ready. `answer` is called
    // once, from DesktopBus::Process (never from Start itself).
    static std::unique_ptr<PortalRequest> Start(DesktopBus& bus, std::string interface, std::string method,
                                                Arguments arguments, Answer answer);
    ~PortalRequest();
    PortalRequest(const PortalRequest&) = delete;
    PortalRequest& operator=(const PortalRequest&) = delete;

    bool Finished() const { return finished_; }

    static constexpr const char* kService = "org.freedesktop.portal.Desktop";
    static constexpr const char* kObject = "/org/freedesktop/portal/desktop";

private:
    PortalRequest(DesktopBus& bus, Answer answer) : bus_(bus), answer_(std::move(answer)) {}
    void Call(const std::string& interface, const std::string& method, const Arguments& arguments);
    void Listen(const std::string& path);
    void Finish(PortalOutcome outcome, sd_bus_message* results);
    static int OnReply(sd_bus_message* reply, void* self, void* error);
    static int OnResponse(sd_bus_message* signal, void* self, void* error);

    DesktopBus& bus_;
    Answer answer_;
    std::string token_;
    std::string path_;
    sd_bus_slot* call_ = nullptr;
    sd_bus_slot* match_ = nullptr;
    bool finished_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The path the portal gives a request made by `uniqueName` (":1.42") with `token`.
std::string PortalRequestPath(const std::string& uniqueName, const std::string& token);

// Walks an a{sv} dictionary: `entry` is called with each key while the message stands at
// the entry's variant; it reads the value (entering the variant) and returns true, or
// returns false to have it skipped. Negative errno on a malformed dictionary.
int ReadPortalDictionary(sd_bus_message* m, const std::function<bool(const std::string& key)>& entry);

}  // namespace os
