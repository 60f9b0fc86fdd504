#pragma once
// Where the selected drive's letter points, as the main window shows it beside the letter
// in "Laufwerksinformation:": the folder and, after it, the mount's source (device or
// share), shortened with "..." to the room there; the hint holds both in full.

#include <string>

#include "gfx/Font.h"

namespace app {

// "/home  /dev/sda2", cut to at most `width` pixels in `font` (ending with "..." when cut);
// empty when the letter names no drive.
std::string DrivePlaceCaption(const gfx::Font& font, const std::string& mountPoint, const std::string& source,
                              int width);
// "Eingehängt in /home, Quelle /dev/sda2"; empty when the letter names no drive.
std::string DrivePlaceHint(const std::string& mountPoint, const std::string& source);

}  // namespace app
