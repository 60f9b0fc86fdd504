/*
 * Works out the screen scale from three sources, tried in order: VELMORA_SCALE, then GDK_SCALE,
 * both read by ScaleFromText, then the Xft.dpi resource. XftDpi reads that resource and
 * ScaleForDpi turns it into a factor. Only a factor that comes from the dpi is reduced for small
 * screens.
 */
#include "wm/x11/X11Scale.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace wm::x11 {

std::optional<double> XftDpi(const char* resourceManager) {
    if (!resourceManager || !*resourceManager) return std::nullopt;
    // The resource manager's own parser: it knows comments, continued lines and
    // wildcards ("*dpi") as the desktop's tools write them.
    XrmInitialize();
    XrmDatabase db = XrmGetStringDatabase(resourceManager);
    if (!db) return std::nullopt;
    char* type = nullptr;
    XrmValue value{};
    std::optional<double> dpi;
    if (XrmGetResource(db, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
        // strnlen caps the read at value.size, so the text stops at the first NUL or at the
        // value's size, whichever comes first.
        std::string text(value.addr, strnlen(value.addr, value.size));
        char* end = nullptr;
        double number = std::strtod(text.c_str(), &end);
        // end equal to the start means no number was read; zero, negative, infinite and NaN values
        // are all refused.
        if (end != text.c_str() && std::isfinite(number) && number > 0) dpi = number;
    }
    XrmDestroyDatabase(db);
    return dpi;
}

int ScaleForDpi(double dpi) {
    // Halves go down: 1.5 shown at 2 would be a third larger than the desktop asks.
    double steps = std::ceil(dpi / 96.0 - 0.5);
    // Worked: 144 dpi gives ceil(1.0) = 1, 168 dpi gives ceil(1.25) = 2. The negated test also
    // sends NaN to 1, because NaN fails every comparison.
    if (!(steps >= 1)) return 1;
    return steps >= kMaxScale ? kMaxScale : static_cast<int>(steps);
}

std::optional<int> ScaleFromText(const char* text) {
    if (!text || !*text) return std::nullopt;
    int value = 0;
    const char* end = text + std::strlen(text);
    auto [ptr, error] = std::from_chars(text, end, value);
    // from_chars takes no leading space or '+', and ptr != end refuses trailing text such as "2x"
    // or "2.5".
    if (error != std::errc() || ptr != end || value < 1 || value > kMaxScale) return std::nullopt;
    return value;
}

int ChooseScale(const ScaleInputs& inputs) {
    if (auto scale = ScaleFromText(inputs.velmoraScale)) return *scale;
    if (auto scale = ScaleFromText(inputs.gdkScale)) return *scale;
    std::optional<double> dpi = XftDpi(inputs.resourceManager);
    if (!dpi) return 1;
    // Worked: 2560 x 1440 at 288 dpi gives 3, but 1440 / 3 = 480 < 600, so it drops to 2 (1280 x
    // 720 logical).
    int scale = ScaleForDpi(*dpi);
    while (scale > 1 && (inputs.screenWidth / scale < 800 || inputs.screenHeight / scale < 600)) --scale;
    return scale;
}

}  // namespace wm::x11
