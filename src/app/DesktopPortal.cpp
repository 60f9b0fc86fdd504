#include "app/DesktopPortal.h"

#include "os/DesktopBus.h"
#include "wm/Services.h"

namespace app {

void UseDesktopPortal() {
    // The bus is opened when first needed (the first save, or the hot keys of a Wayland
    // session), and watched by the loop from then on.
    os::DesktopBus::EnableShared([](os::DesktopBus& bus) {
        static int watch = 0;
        wm::FdWatch w;
        w.fd = bus.Fd();
        w.events = [&bus] { return bus.Events(); };
        w.timeoutMs = [&bus] { return bus.TimeoutMs(); };
        w.ready = [&bus] {
            bus.Process();
            // A bus that went away would report its closed socket on every wait.
            if (!bus.Connected()) wm::StopWatchingFd(watch);
        };
        watch = wm::WatchFd(std::move(w));
    });
}

}  // namespace app
