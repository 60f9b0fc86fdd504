#pragma once
// The screen scale: the whole-number factor at which every surface is shown. The core
// keeps its classic pixel geometry ("logical" pixels); the display multiplies what it
// sends to the server and divides what it reports back (README.md, "Screen scale").

#include <optional>
#include <string>

namespace wm::x11 {

constexpr int kMaxScale = 4;

// The dpi the desktop set as the Xft.dpi resource in the server's resource database
// (the RESOURCE_MANAGER string); nullopt when it names none or no positive number.
std::optional<double> XftDpi(const char* resourceManager);

// The factor a dpi asks for: 96 dpi per step, a half step rounded down (144 dpi: 1),
// at least 1 and at most kMaxScale.
int ScaleForDpi(double dpi);

// A factor given in VELMORA_SCALE or GDK_SCALE: a whole number from 1 to kMaxScale;
// nullopt for anything else (the next source decides then).
std::optional<int> ScaleFromText(const char* text);

struct ScaleInputs {
    const char* velmoraScale = nullptr;  // the environment's values, or nullptr
    const char* gdkScale = nullptr;
    const char* resourceManager = nullptr;
    int screenWidth = 0;                 // device pixels
    int screenHeight = 0;
};

// VELMORA_SCALE, else GDK_SCALE, else Xft.dpi. A factor from the dpi is lowered while
// the screen would be smaller than 800 x 600 logical pixels (a 1920 x 1080 screen at
// 192 dpi stays at 1, where the main window fits); a factor set by hand is taken as is.
int ChooseScale(const ScaleInputs& inputs);

}  // namespace wm::x11
