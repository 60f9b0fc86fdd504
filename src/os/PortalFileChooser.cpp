/*
 * Builds the arguments of the portal's FileChooser.SaveFile call from a SaveFileQuestion and turns
 * the answer's results into a local path. AskSaveFile hands PortalRequest::Start two callbacks:
 * AppendQuestion, which writes the call's arguments, and a callback that takes the first URI from
 * the results with FirstUri and decodes it with PathOfFileUri. The answer only arrives while the
 * returned request is kept alive.
 */
#include "os/PortalFileChooser.h"

#include <systemd/sd-bus.h>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace os {

namespace {

// Returns the value of one hex digit in either case, or -1 for any other character; PathOfFileUri
// treats -1 as a malformed escape.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int AppendString(sd_bus_message* m, const char* key, const std::string& value) {
    return sd_bus_message_append(m, "{sv}", key, "s", value.c_str());
}

// a(sa(us)): one filter with one glob pattern (kind 0).
int AppendFilter(sd_bus_message* m, const SaveFileQuestion& q, bool asList) {
    // With asList the struct is wrapped in a one-element array for the "filters" option; without
    // it the bare struct fills the "current_filter" variant. The 1 is the count of (us) pairs that
    // follow.
    int r = 0;
    if (asList && (r = sd_bus_message_open_container(m, 'a', "(sa(us))")) < 0) return r;
    if ((r = sd_bus_message_append(m, "(sa(us))", q.filterName.c_str(), 1, 0u, q.filterPattern.c_str())) < 0)
        return r;
    return asList ? sd_bus_message_close_container(m) : r;
}

int AppendQuestion(sd_bus_message* m, const SaveFileQuestion& q, const std::string& token) {
    // SaveFile takes the parent window, then the title, then the options a{sv}; an empty
    // parentWindow is sent as an empty string.
    int r = sd_bus_message_append(m, "ss", q.parentWindow.c_str(), q.title.c_str());
    if (r < 0 || (r = sd_bus_message_open_container(m, 'a', "{sv}")) < 0) return r;
    if ((r = AppendString(m, "handle_token", token)) < 0) return r;
    if ((r = sd_bus_message_append(m, "{sv}", "modal", "b", 1)) < 0) return r;
    // Options whose value is not a plain string are written by hand: open the dict entry, append
    // the key, open the variant with the value's signature, write the value, then close the
    // variant and the entry in that order.
    if (!q.filterPattern.empty()) {
        if ((r = sd_bus_message_open_container(m, 'e', "sv")) < 0 || (r = sd_bus_message_append(m, "s", "filters")) < 0 ||
            (r = sd_bus_message_open_container(m, 'v', "a(sa(us))")) < 0 || (r = AppendFilter(m, q, true)) < 0 ||
            (r = sd_bus_message_close_container(m)) < 0 || (r = sd_bus_message_close_container(m)) < 0)
            return r;
        if ((r = sd_bus_message_open_container(m, 'e', "sv")) < 0 ||
            (r = sd_bus_message_append(m, "s", "current_filter")) < 0 ||
            (r = sd_bus_message_open_container(m, 'v', "(sa(us))")) < 0 || (r = AppendFilter(m, q, false)) < 0 ||
            (r = sd_bus_message_close_container(m)) < 0 || (r = sd_bus_message_close_container(m)) < 0)
            return r;
    }
    // An empty name or folder leaves that option out of the dictionary.
    if (!q.currentName.empty() && (r = AppendString(m, "current_name", q.currentName)) < 0) return r;
    if (!q.currentFolder.empty()) {
        // A byte array ending in NUL: folder names need not be UTF-8.
        std::vector<char> bytes(q.currentFolder.begin(), q.currentFolder.end());
        // For example, "/home/a" is sent as 8 bytes, the last one NUL.
        bytes.push_back('\0');
        if ((r = sd_bus_message_open_container(m, 'e', "sv")) < 0 ||
            (r = sd_bus_message_append(m, "s", "current_folder")) < 0 ||
            (r = sd_bus_message_open_container(m, 'v', "ay")) < 0 ||
            (r = sd_bus_message_append_array(m, 'y', bytes.data(), bytes.size())) < 0 ||
            (r = sd_bus_message_close_container(m)) < 0 || (r = sd_bus_message_close_container(m)) < 0)
            return r;
    }
    // Closes the options array opened above.
    return sd_bus_message_close_container(m);
}

// The first of the "uris" (as) in the results.
std::string FirstUri(sd_bus_message* results) {
    std::string uri;
    // Other keys return false and are skipped. Results without "uris" give an empty string, which
    // AskSaveFile reports as Refused.
    ReadPortalDictionary(results, [&](const std::string& key) {
        if (key != "uris" || sd_bus_message_enter_container(results, 'v', "as") < 0) return false;
        char** uris = nullptr;
        // read_strv hands over a NULL-terminated array that the caller frees: each string first,
        // then the array itself.
        if (sd_bus_message_read_strv(results, &uris) >= 0 && uris) {
            if (uris[0]) uri = uris[0];
            for (char** u = uris; *u; ++u) free(*u);
            free(uris);
        }
        sd_bus_message_exit_container(results);
        return true;
    });
    return uri;
}

}  // namespace

std::string PathOfFileUri(const std::string& uri) {
    constexpr std::string_view scheme = "file://";
    if (uri.compare(0, scheme.size(), scheme) != 0) return {};
    std::string rest = uri.substr(scheme.size());
    // "file:///path" or "file://localhost/path"; another host is not this machine.
    if (rest.rfind("localhost/", 0) == 0) rest = rest.substr(9);
    if (rest.empty() || rest[0] != '/') return {};
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '%') {
            // Both digits must lie inside the string, so "%4" at the end or "%zz" makes the whole
            // URI malformed. For example, "/a%20b" decodes to "/a b".
            int high = i + 2 < rest.size() ? HexValue(rest[i + 1]) : -1;
            int low = i + 2 < rest.size() ? HexValue(rest[i + 2]) : -1;
            if (high < 0 || low < 0) return {};
            char c = static_cast<char>(high * 16 + low);
            // A decoded NUL cannot be part of a path, so the URI is rejected rather than cut
            // short.
            if (c == '\0') return {};
            path += c;
            i += 2;
        } else if (rest[i] == '?' || rest[i] == '#') {
            break;
        } else {
            path += rest[i];
        }
    }
    return path;
}

std::unique_ptr<PortalRequest> AskSaveFile(DesktopBus& bus, const SaveFileQuestion& question,
                                           std::function<void(const SaveFileAnswer&)> answer) {
    return PortalRequest::Start(
        bus, "org.freedesktop.portal.FileChooser", "SaveFile",
        [question](sd_bus_message* call, const std::string& token) { return AppendQuestion(call, question, token); },
        [answer = std::move(answer)](PortalOutcome outcome, sd_bus_message* results) {
            SaveFileAnswer result;
            result.outcome = outcome;
            if (outcome == PortalOutcome::Answered) {
                result.path = PathOfFileUri(FirstUri(results));
                // An Answered result without a usable local path becomes Refused, so the callback
                // never sees Answered with an empty path. Other outcomes pass through with an
                // empty path.
                if (result.path.empty()) result.outcome = PortalOutcome::Refused;
            }
            answer(result);
        });
}

}  // namespace os
