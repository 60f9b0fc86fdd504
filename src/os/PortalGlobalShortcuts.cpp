/*
 * Keeps one portal GlobalShortcuts session for the program and binds the wanted shortcuts in it.
 * The first Bind subscribes to the Activated signal and starts CreateSession. That answer stores
 * the session path in session_ and calls SendBinding, which sends BindShortcuts with a snapshot of
 * wanted_ and records in bound_ the ids the desktop bound. A Bind that arrives while a binding is
 * under way only sets bindAgain_, and that binding's answer then sends one more with the newest
 * list. OnActivated passes a press on only for this session and a bound id, and every state change
 * goes through SetState.
 */
#include "os/PortalGlobalShortcuts.h"

#include <systemd/sd-bus.h>

#include <algorithm>
#include <utility>

namespace os {

namespace {

constexpr const char* kInterface = "org.freedesktop.portal.GlobalShortcuts";

// The counter is shared by all instances, so each session made in this process gets a distinct
// token: the prefix followed by 1, 2, and so on.
std::string NextSessionToken() {
    static unsigned counter = 0;
    return "velmora_keys" + std::to_string(++counter);
}

int AppendShortcuts(sd_bus_message* m, const std::vector<PortalShortcut>& shortcuts) {
    // An error from opening the outer array is checked at the top of the first loop pass, or at
    // the return when the list is empty.
    int r = sd_bus_message_open_container(m, 'a', "(sa{sv})");
    for (const PortalShortcut& s : shortcuts) {
        if (r < 0 || (r = sd_bus_message_open_container(m, 'r', "sa{sv}")) < 0) return r;
        if ((r = sd_bus_message_append(m, "s", s.id.c_str())) < 0) return r;
        if ((r = sd_bus_message_open_container(m, 'a', "{sv}")) < 0) return r;
        if ((r = sd_bus_message_append(m, "{sv}", "description", "s", s.description.c_str())) < 0) return r;
        // preferred_trigger is left out of the options when the trigger is empty.
        if (!s.preferredTrigger.empty() &&
            (r = sd_bus_message_append(m, "{sv}", "preferred_trigger", "s", s.preferredTrigger.c_str())) < 0)
            return r;
        // Closes the options array first, then the shortcut's struct.
        if ((r = sd_bus_message_close_container(m)) < 0 || (r = sd_bus_message_close_container(m)) < 0) return r;
    }
    return r < 0 ? r : sd_bus_message_close_container(m);
}

// The ids in the "shortcuts" (a(sa{sv})) of a binding's results.
std::vector<std::string> BoundShortcutIds(sd_bus_message* results) {
    std::vector<std::string> ids;
    ReadPortalDictionary(results, [&](const std::string& key) {
        // Once the variant is entered it is exited on every path; an empty or unreadable array
        // just yields no ids.
        if (key != "shortcuts" || sd_bus_message_enter_container(results, 'v', "a(sa{sv})") < 0) return false;
        if (sd_bus_message_enter_container(results, 'a', "(sa{sv})") >= 0) {
            // Entering returns 0 at the end of the array, which ends the loop. Each shortcut's
            // option dictionary is skipped because only its id is kept.
            while (sd_bus_message_enter_container(results, 'r', "sa{sv}") > 0) {
                const char* id = nullptr;
                if (sd_bus_message_read_basic(results, 's', &id) >= 0 && id) ids.emplace_back(id);
                sd_bus_message_skip(results, "a{sv}");
                sd_bus_message_exit_container(results);
            }
            sd_bus_message_exit_container(results);
        }
        sd_bus_message_exit_container(results);
        return true;
    });
    return ids;
}

// The session's path in a CreateSession answer: text in the interface's first version, an
// object path in some portals.
std::string SessionHandle(sd_bus_message* results) {
    std::string handle;
    ReadPortalDictionary(results, [&](const std::string& key) {
        if (key != "session_handle") return false;
        const char* contents = nullptr;
        // peek_type reports the variant's inner signature ("s" or "o"), and that signature decides
        // how the value is read. Any other type is skipped and the handle stays empty.
        if (sd_bus_message_peek_type(results, nullptr, &contents) < 0 || !contents) return false;
        const char type = contents[0];
        if ((type != 's' && type != 'o') || sd_bus_message_enter_container(results, 'v', contents) < 0) return false;
        const char* value = nullptr;
        if (sd_bus_message_read_basic(results, type, &value) >= 0 && value) handle = value;
        sd_bus_message_exit_container(results);
        return true;
    });
    return handle;
}

}  // namespace

std::string PortalGlobalShortcuts::TriggerText(bool ctrl, bool alt, bool shift, unsigned virtualKey) {
    char key = 0;
    // Letters map to the lowercase key name and digits stay as they are. Ctrl+Shift with 'S' gives
    // "CTRL+SHIFT+s", 'S' alone gives "s", and any other code gives an empty string.
    if (virtualKey >= 'A' && virtualKey <= 'Z') key = static_cast<char>(virtualKey - 'A' + 'a');
    if (virtualKey >= '0' && virtualKey <= '9') key = static_cast<char>(virtualKey);
    if (!key) return {};
    std::string text;
    if (ctrl) text += "CTRL+";
    if (alt) text += "ALT+";
    if (shift) text += "SHIFT+";
    return text + key;
}

PortalGlobalShortcuts::PortalGlobalShortcuts(DesktopBus& bus, std::function<void(State)> changed,
                                             std::function<void(const std::string& id)> activated)
    : bus_(bus), changed_(std::move(changed)), activated_(std::move(activated)) {}

PortalGlobalShortcuts::~PortalGlobalShortcuts() {
    // Unsubscribing first keeps Activated signals from reaching this object while it is destroyed;
    // unref of a null slot does nothing.
    sd_bus_slot_unref(activatedMatch_);
    // Ending the session takes the bindings back at once (closing the bus would too).
    if (!session_.empty())
        sd_bus_call_method_async(bus_.Raw(), nullptr, PortalRequest::kService, session_.c_str(),
                                 "org.freedesktop.portal.Session", "Close", nullptr, nullptr, "");
}

void PortalGlobalShortcuts::Bind(std::vector<PortalShortcut> shortcuts, std::string parentWindow) {
    // The newest list and parent always replace the stored ones, even when nothing is sent now.
    wanted_ = std::move(shortcuts);
    parentWindow_ = std::move(parentWindow);
    // Only the first call starts the session. Later calls made before its answer just update
    // wanted_, which SendBinding reads once the session exists.
    if (!started_) {
        started_ = true;
        CreateSession();
        return;
    }
    if (session_.empty()) return;  // bound with the newest list once the session is there
    // A binding still in flight is not overlapped. The flag makes its answer send one more binding
    // with the list stored above, so several Bind calls in the meantime collapse into a single
    // resend.
    if (request_ && !request_->Finished()) {
        bindAgain_ = true;
        return;
    }
    SendBinding();
}

void PortalGlobalShortcuts::CreateSession() {
    // Presses are listened for before any can be bound.
    sd_bus_match_signal_async(
        bus_.Raw(), &activatedMatch_, PortalRequest::kService, PortalRequest::kObject, kInterface, "Activated",
        [](sd_bus_message* m, void* self, sd_bus_error*) { return OnActivated(m, self); }, nullptr, this);
    // The session token names the session object and is separate from the handle token that
    // PortalRequest supplies for the request.
    const std::string sessionToken = NextSessionToken();
    request_ = PortalRequest::Start(
        bus_, kInterface, "CreateSession",
        [sessionToken](sd_bus_message* call, const std::string& token) {
            // The 2 is the number of dictionary entries that follow; each is given as key, variant
            // type and value.
            return sd_bus_message_append(call, "a{sv}", 2, "handle_token", "s", token.c_str(), "session_handle_token",
                                         "s", sessionToken.c_str());
        },
        [this](PortalOutcome outcome, sd_bus_message* results) {
            // Unavailable is kept apart, while Cancelled and Refused both become Refused. A
            // session answer without a handle is Refused too. Each of these leaves session_ empty,
            // so later Bind calls only store their list.
            if (outcome == PortalOutcome::Unavailable) return SetState(State::Unavailable);
            if (outcome != PortalOutcome::Answered) return SetState(State::Refused);
            session_ = SessionHandle(results);
            if (session_.empty()) return SetState(State::Refused);
            SendBinding();
        });
}

void PortalGlobalShortcuts::SendBinding() {
    // The flag is cleared before sending so that a Bind arriving during this binding sets it
    // again.
    bindAgain_ = false;
    SetState(State::Starting);
    // These are copies because the writer runs later, once the bus is ready, and must send the
    // list as of this call even if Bind replaces wanted_ in the meantime.
    const std::string session = session_;
    const std::vector<PortalShortcut> shortcuts = wanted_;
    const std::string parent = parentWindow_;
    // Every caller gets here with request_ empty or finished, so replacing it never sends a Close
    // for the previous request.
    request_ = PortalRequest::Start(
        bus_, kInterface, "BindShortcuts",
        [session, shortcuts, parent](sd_bus_message* call, const std::string& token) {
            int r = sd_bus_message_append(call, "o", session.c_str());
            if (r >= 0) r = AppendShortcuts(call, shortcuts);
            if (r >= 0) r = sd_bus_message_append(call, "s", parent.c_str());
            // handle_token goes in the options dictionary, which comes last, after the parent
            // window.
            if (r >= 0) r = sd_bus_message_append(call, "a{sv}", 1, "handle_token", "s", token.c_str());
            return r;
        },
        [this](PortalOutcome outcome, sd_bus_message* results) {
            if (outcome == PortalOutcome::Answered) {
                // bound_ holds what the desktop reports, which may be fewer ids than were asked
                // for.
                bound_ = BoundShortcutIds(results);
                // A Bind made in the meantime is sent now, and the state goes back to Starting
                // until that later answer.
                if (bindAgain_) return SendBinding();
                return SetState(State::Bound);
            }
            // After a failed binding no shortcut counts as bound, so OnActivated ignores every
            // press.
            bound_.clear();
            if (bindAgain_) return SendBinding();
            SetState(outcome == PortalOutcome::Unavailable ? State::Unavailable : State::Refused);
        });
}

void PortalGlobalShortcuts::SetState(State state) {
    // changed_ runs on every call, even when the state is unchanged, e.g. Starting again on a
    // resend.
    state_ = state;
    if (changed_) changed_(state);
}

int PortalGlobalShortcuts::OnActivated(sd_bus_message* signal, void* userdata) {
    auto* self = static_cast<PortalGlobalShortcuts*>(userdata);
    const char* session = nullptr;
    const char* id = nullptr;
    // Activated begins with the session path and the shortcut id; the rest of the signal is not
    // read.
    if (sd_bus_message_read(signal, "os", &session, &id) < 0 || !session || !id) return 0;
    // The match covers the portal object and interface but not the session, so presses for other
    // sessions arrive here too and are dropped.
    if (self->session_.empty() || self->session_ != session) return 0;
    // Only what the desktop bound: a refused key stays silent whatever arrives.
    if (std::find(self->bound_.begin(), self->bound_.end(), id) == self->bound_.end()) return 0;
    if (self->activated_) self->activated_(id);
    return 0;
}

}  // namespace os
