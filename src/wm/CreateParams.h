#pragma once
// What CreateWindow needs; kept so a window can be recreated with the same settings.

#include <string>

#include "base/Color.h"
#include "base/Geometry.h"
#include "wm/Styles.h"
#include "wm/Types.h"

namespace wm {

struct CreateParams {
    std::string className;
    std::string text;
    WindowStyle style = 0;
    TRect bounds;       // parent client coordinates for children, screen for top-levels
    HWND parent = 0;    // children
    HWND owner = 0;     // top-levels and popups
    WindowProc proc;    // none: DefWindowProc
    void* userData = nullptr;
    int id = 0;         // control id (WM_PARENTNOTIFY, dialogs)
    TColor background = clBtnFace;  // WM_ERASEBKGND colour; clNone: no erasing
};

}  // namespace wm
