#pragma once
// Runs a bus's traffic for a test until a condition holds (what the program's loop does
// through its descriptor watch), waiting at most `seconds`.

#include <poll.h>

#include <chrono>

#include "os/DesktopBus.h"

namespace testing_support {

template <typename F>
bool PumpUntil(os::DesktopBus& bus, F condition, double seconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    bus.Process();
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        pollfd fd{bus.Fd(), bus.Events(), 0};
        poll(&fd, 1, 20);
        bus.Process();
    }
    return true;
}

}  // namespace testing_support
