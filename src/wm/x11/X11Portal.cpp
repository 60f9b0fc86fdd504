// What the desktop portal needs of the X11 display: the window its dialogs are parented
// to, named as "x11:" and the X window id in hexadecimal.
#include "wm/x11/X11Display.h"

#include <cstdio>

namespace wm::x11 {

std::string X11Display::PortalWindowHandle(SurfaceId surface) const {
    const Surface* s = Find(surface);
    if (!s || !s->xid) return {};
    char text[32];
    std::snprintf(text, sizeof text, "x11:%lx", static_cast<unsigned long>(s->xid));
    return text;
}

}  // namespace wm::x11
