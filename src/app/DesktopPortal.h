#pragma once
// The desktop portal in the program: the session's message bus joins the window system's
// loop, so the save command can ask the desktop's own save dialog (skin::TSavePictureDialog)
// and, in a Wayland session, the hot keys are bound through the desktop (PortalHotKeys).

namespace app {

// Called once at start-up, after the window system is made and before the forms.
void UseDesktopPortal();

}  // namespace app
