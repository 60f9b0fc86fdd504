#pragma once
// The desktop portal in the program: the session's message bus joins the window system's
// loop, so the save command can ask the desktop's own save dialog (skin::TSavePictureDialog)
// and, in a Wayland session, the hot keys are bound through the desktop (PortalHotKeys).

#include <memory>

namespace app {

class PortalHotKeys;

class DesktopPortal {
public:
    // Made once at start-up, after the window system and before the forms; the bus is
    // opened when first needed (the first save, or here in a Wayland session).
    DesktopPortal();
    // Before the window system ends: the hot keys go back to the display and the bus closes.
    ~DesktopPortal();
    DesktopPortal(const DesktopPortal&) = delete;
    DesktopPortal& operator=(const DesktopPortal&) = delete;

    PortalHotKeys* HotKeys() const { return hotKeys_.get(); }

private:
    int watch_ = 0;
    std::unique_ptr<PortalHotKeys> hotKeys_;
};

}  // namespace app
