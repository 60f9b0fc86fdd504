/*
 * Thin wrappers that route the menu's pointer grab and release to the window-manager services.
 */
#include "skin/menus/MenuPointerGrab.h"

#include "wm/Services.h"

namespace skin {

bool GrabDisplayPointer(wm::HWND window) { return wm::GrabPointer(window); }

void UngrabDisplayPointer() { wm::UngrabPointer(); }

}  // namespace skin
