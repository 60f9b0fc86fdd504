#include "app/DesktopPortal.h"

#include "app/PortalHotKeys.h"
#include "os/DesktopBus.h"
#include "wm/Services.h"

namespace app {

DesktopPortal::DesktopPortal() {
    os::DesktopBus::EnableShared([this](os::DesktopBus& bus) {
        wm::FdWatch w;
        w.fd = bus.Fd();
        w.events = [&bus] { return bus.Events(); };
        w.timeoutMs = [&bus] { return bus.TimeoutMs(); };
        w.ready = [this, &bus] {
            bus.Process();
            // A bus that went away would report its closed socket on every wait.
            if (!bus.Connected()) wm::StopWatchingFd(watch_);
        };
        watch_ = wm::WatchFd(std::move(w));
    },
    "velmora");  // the name of the menu entry scripts/install.sh writes
    if (!PortalHotKeys::InWaylandSession()) return;
    if (os::DesktopBus* bus = os::DesktopBus::Shared()) {
        hotKeys_ = std::make_unique<PortalHotKeys>(*bus);
        wm::SetHotKeyService(hotKeys_.get());
    }
}

DesktopPortal::~DesktopPortal() {
    if (hotKeys_) wm::SetHotKeyService(nullptr);
    hotKeys_.reset();
    wm::StopWatchingFd(watch_);
    os::DesktopBus::DisableShared();
}

}  // namespace app
