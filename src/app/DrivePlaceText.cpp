/*
 * Builds a mount point's caption and hint. The caption joins mount point and source with two
 * spaces and, when the font measures it wider than width, drops whole UTF-8 characters and
 * trailing spaces and appends "...". The hint is a German sentence naming both. An empty mount
 * point gives an empty string for each.
 */
#include "app/DrivePlaceText.h"

#include "base/Encoding.h"

namespace app {

std::string DrivePlaceCaption(const gfx::Font& font, const std::string& mountPoint, const std::string& source,
                              int width) {
    if (mountPoint.empty()) return {};
    std::string text = source.empty() ? mountPoint : mountPoint + "  " + source;
    if (font.TextWidth(text) <= width) return text;
    // Whole characters come off the end until the rest and "..." fit.
    while (!text.empty() && font.TextWidth(text + "...") > width) text.resize(base::Utf8PrevBoundary(text, text.size()));
    while (!text.empty() && text.back() == ' ') text.pop_back();  // "/mnt/nas..." rather than "/mnt/nas  ..."
    return text + "...";
}

std::string DrivePlaceHint(const std::string& mountPoint, const std::string& source) {
    if (mountPoint.empty()) return {};
    return source.empty() ? "Eingehängt in " + mountPoint : "Eingehängt in " + mountPoint + ", Quelle " + source;
}

}  // namespace app
