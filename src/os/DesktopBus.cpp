#include "os/DesktopBus.h"

#include <poll.h>
#include <systemd/sd-bus.h>
#include <time.h>

#include <utility>

namespace os {

namespace {

struct SharedState {
    std::function<void(DesktopBus&)> attach;
    std::string applicationId;
    std::unique_ptr<DesktopBus> bus;
    bool tried = false;
};

SharedState& TheSharedState() {
    static SharedState state;
    return state;
}

uint64_t MonotonicUsec() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return uint64_t(now.tv_sec) * 1000000u + uint64_t(now.tv_nsec) / 1000u;
}

}  // namespace

std::unique_ptr<DesktopBus> DesktopBus::OpenSession() {
    sd_bus* bus = nullptr;
    // Connecting to a local socket does not wait for the bus: the handshake and the
    // greeting go on in Process.
    if (sd_bus_open_user(&bus) < 0 || !bus) return nullptr;
    return std::unique_ptr<DesktopBus>(new DesktopBus(bus));
}

DesktopBus::~DesktopBus() {
    for (auto& work : std::exchange(waiting_, {})) work(false);
    // Closing ends every session the desktop keeps for this connection (bound keys too).
    // Not flushed: a bus that does not read must not hold up the program's end.
    sd_bus_close_unref(bus_);
}

DesktopBus* DesktopBus::Shared() {
    SharedState& state = TheSharedState();
    if (!state.attach) return nullptr;
    if (!state.tried) {
        state.tried = true;
        state.bus = OpenSession();
        if (state.bus && !state.applicationId.empty()) state.bus->RegisterApplication(state.applicationId);
        if (state.bus) state.attach(*state.bus);
    }
    return state.bus.get();
}

void DesktopBus::EnableShared(std::function<void(DesktopBus&)> attach, std::string applicationId) {
    DisableShared();
    TheSharedState().attach = std::move(attach);
    TheSharedState().applicationId = std::move(applicationId);
}

void DesktopBus::DisableShared() {
    SharedState& state = TheSharedState();
    state.bus.reset();
    state.attach = nullptr;
    state.applicationId.clear();
    state.tried = false;
}

int DesktopBus::Fd() const { return sd_bus_get_fd(bus_); }

short DesktopBus::Events() const {
    int events = sd_bus_get_events(bus_);
    return static_cast<short>(events < 0 ? POLLIN : events);
}

std::optional<int> DesktopBus::TimeoutMs() const {
    uint64_t until = 0;
    if (sd_bus_get_timeout(bus_, &until) <= 0 || until == UINT64_MAX) return std::nullopt;
    const uint64_t now = MonotonicUsec();
    if (until <= now) return 0;
    return static_cast<int>(std::min<uint64_t>((until - now + 999) / 1000, 60000));
}

void DesktopBus::Process() {
    // Each round handles one message; a negative answer means the connection closed
    // (its pending calls have been answered with errors by then).
    for (int round = 0; round < 1000; ++round) {
        int r = sd_bus_process(bus_, nullptr);
        if (r <= 0) break;
    }
    RunReadyWork();
}

bool DesktopBus::Connected() const { return sd_bus_is_open(bus_) > 0; }

std::string DesktopBus::UniqueName() const {
    const char* name = nullptr;
    if (sd_bus_is_ready(bus_) <= 0 || sd_bus_get_unique_name(bus_, &name) < 0 || !name) return {};
    return name;
}

void DesktopBus::RegisterApplication(std::string applicationId) {
    applicationId_ = std::move(applicationId);
    // First in line: the messages go out in the order they are queued.
    waiting_.insert(waiting_.begin(), [this](bool ready) {
        if (!ready) return;
        sd_bus_call_method_async(bus_, nullptr, "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                                 "org.freedesktop.host.portal.Registry", "Register", nullptr, nullptr, "sa{sv}",
                                 applicationId_.c_str(), 0);
    });
    RunReadyWork();
}

void DesktopBus::WhenReady(std::function<void(bool ready)> work) {
    waiting_.push_back(std::move(work));
    RunReadyWork();
}

void DesktopBus::RunReadyWork() {
    if (waiting_.empty()) return;
    bool ready = sd_bus_is_ready(bus_) > 0;
    if (!ready && Connected()) return;
    for (auto& work : std::exchange(waiting_, {})) work(ready);
}

}  // namespace os
