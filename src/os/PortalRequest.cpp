/*
 * Runs one portal method whose result comes later as a Response signal on a request object. Start
 * defers the work through DesktopBus::WhenReady. Call then picks a handle token, subscribes with
 * Listen on the path that token predicts, and sends the method asynchronously. OnReply turns an
 * error reply into Unavailable and moves the subscription when the portal names another path.
 * OnResponse maps the response code to an outcome, and Finish delivers only the first outcome.
 * ReadPortalDictionary is the shared walker for a{sv} results.
 */
#include "os/PortalRequest.h"

#include <systemd/sd-bus.h>

#include <utility>

namespace os {

namespace {

// Method calls to the portal return at once; the desktop may need a few seconds to start
// its portal service on first use, never this long.
constexpr uint64_t kCallTimeoutUsec = 10'000'000;

// The counter is shared by all requests in the process, so each token is distinct: the prefix
// followed by 1, 2, and so on.
std::string NextToken() {
    static unsigned counter = 0;
    return "velmora" + std::to_string(++counter);
}

}  // namespace

std::string PortalRequestPath(const std::string& uniqueName, const std::string& token) {
    // For ":1.42" with token "t7", the leading colon is dropped and dots become underscores,
    // giving kObject + "/request/1_42/t7".
    std::string sender = uniqueName.rfind(':', 0) == 0 ? uniqueName.substr(1) : uniqueName;
    for (char& c : sender)
        if (c == '.') c = '_';
    return std::string(PortalRequest::kObject) + "/request/" + sender + "/" + token;
}

int ReadPortalDictionary(sd_bus_message* m, const std::function<bool(const std::string& key)>& entry) {
    int r = sd_bus_message_enter_container(m, 'a', "{sv}");
    if (r < 0) return r;
    // enter_container returns 0 after the last entry, which ends the loop with r at 0, and a
    // negative value on a malformed entry, which is returned below.
    while ((r = sd_bus_message_enter_container(m, 'e', "sv")) > 0) {
        const char* key = nullptr;
        if ((r = sd_bus_message_read_basic(m, 's', &key)) < 0) return r;
        // A key that entry leaves unread is skipped here, so the exit below finds the end of the
        // entry.
        if (!entry(key ? key : "") && (r = sd_bus_message_skip(m, "v")) < 0) return r;
        if ((r = sd_bus_message_exit_container(m)) < 0) return r;
    }
    if (r < 0) return r;
    return sd_bus_message_exit_container(m);
}

std::unique_ptr<PortalRequest> PortalRequest::Start(DesktopBus& bus, std::string interface, std::string method,
                                                    Arguments arguments, Answer answer) {
    // The caller owns the request. The deferred lambda holds only a raw pointer and a weak
    // reference to alive_, which expires if the request is destroyed before the bus is ready.
    std::unique_ptr<PortalRequest> request(new PortalRequest(bus, std::move(answer)));
    std::weak_ptr<bool> alive = request->alive_;
    PortalRequest* self = request.get();
    bus.WhenReady([self, alive, interface = std::move(interface), method = std::move(method),
                   arguments = std::move(arguments)](bool ready) {
        // A request destroyed in the meantime is never touched.
        if (alive.expired()) return;
        if (!ready) {
            // A bus that never became ready is treated as having no portal.
            self->Finish(PortalOutcome::Unavailable, nullptr);
            return;
        }
        self->Call(interface, method, arguments);
    });
    return request;
}

PortalRequest::~PortalRequest() {
    *alive_ = false;
    // A request given up before its answer closes the desktop's dialog too.
    if (!finished_ && call_)
        sd_bus_call_method_async(bus_.Raw(), nullptr, kService, path_.c_str(), "org.freedesktop.portal.Request",
                                 "Close", nullptr, nullptr, "");
    // Dropping both slots cancels a pending reply callback and the Response subscription, so
    // neither can reach this destroyed object.
    sd_bus_slot_unref(call_);
    sd_bus_slot_unref(match_);
}

void PortalRequest::Listen(const std::string& path) {
    // Subscribing again to the same path would only duplicate the match; a different path replaces
    // the old match.
    if (path == path_ && match_) return;
    sd_bus_slot_unref(match_);
    match_ = nullptr;
    path_ = path;
    sd_bus_match_signal_async(bus_.Raw(), &match_, kService, path_.c_str(), "org.freedesktop.portal.Request",
                              "Response",
                              [](sd_bus_message* m, void* self, sd_bus_error*) { return OnResponse(m, self, nullptr); },
                              nullptr, this);
}

void PortalRequest::Call(const std::string& interface, const std::string& method, const Arguments& arguments) {
    // A fresh token for each call keeps the predicted path unique in this process.
    token_ = NextToken();
    Listen(PortalRequestPath(bus_.UniqueName(), token_));
    sd_bus_message* call = nullptr;
    int r = sd_bus_message_new_method_call(bus_.Raw(), &call, kService, kObject, interface.c_str(), method.c_str());
    if (r >= 0) r = arguments(call, token_);
    // call_ holds the pending reply callback for this object; the timeout is given in
    // microseconds.
    if (r >= 0) r = sd_bus_call_async(
                        bus_.Raw(), &call_, call,
                        [](sd_bus_message* m, void* self, sd_bus_error*) { return OnReply(m, self, nullptr); }, this,
                        kCallTimeoutUsec);
    // sd_bus_call_async keeps its own reference to the message, so the local reference is dropped
    // either way.
    sd_bus_message_unref(call);
    // Any failure while building or sending the call ends the request at once as Unavailable.
    if (r < 0) Finish(PortalOutcome::Unavailable, nullptr);
}

int PortalRequest::OnReply(sd_bus_message* reply, void* userdata, void*) {
    auto* self = static_cast<PortalRequest*>(userdata);
    if (sd_bus_message_is_method_error(reply, nullptr)) {
        // No portal on this bus, or one without this interface: the caller goes on
        // without it.
        self->Finish(PortalOutcome::Unavailable, nullptr);
        return 0;
    }
    const char* handle = nullptr;
    // Portals older than the handle token choose their own path: listen there instead.
    if (sd_bus_message_read_basic(reply, 'o', &handle) >= 0 && handle && !self->finished_) self->Listen(handle);
    return 0;
}

int PortalRequest::OnResponse(sd_bus_message* signal, void* userdata, void*) {
    auto* self = static_cast<PortalRequest*>(userdata);
    // A missing or unreadable code is treated as 2, which maps to Refused.
    uint32_t response = 2;
    if (sd_bus_message_read_basic(signal, 'u', &response) < 0) response = 2;
    switch (response) {
        // Once the code has been read, the signal stands at the results a{sv}, which the Answered
        // callback reads with ReadPortalDictionary.
        case 0: self->Finish(PortalOutcome::Answered, signal); break;
        case 1: self->Finish(PortalOutcome::Cancelled, nullptr); break;
        default: self->Finish(PortalOutcome::Refused, nullptr); break;
    }
    return 0;
}

void PortalRequest::Finish(PortalOutcome outcome, sd_bus_message* results) {
    // Only the first outcome counts; a late error reply or a second Response is ignored.
    if (finished_) return;
    finished_ = true;
    // The callback may destroy this request: nothing of it is touched afterwards.
    Answer answer = std::move(answer_);
    if (answer) answer(outcome, results);
}

}  // namespace os
