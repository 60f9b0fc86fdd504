/*
 * Wraps the display's clipboard for text and pictures: readers return an empty string or no
 * picture when nothing fitting is there, and writers fill one part of a content record that Place
 * hands to the display, throwing EClipboardError when it refuses.
 */
#include "vcl/TClipboard.h"

#include "wm/Services.h"

namespace vcl {

namespace {
void Place(const wm::Display::ClipboardContent& content) {
    if (!wm::SetClipboard(content)) throw EClipboardError("Die Zwischenablage kann nicht geöffnet werden");
}
}  // namespace

std::string TClipboard::AsText() const { return wm::ClipboardText().value_or(std::string()); }

bool TClipboard::HasText() const { return wm::ClipboardText().has_value(); }

void TClipboard::SetAsText(const std::string& utf8) {
    wm::Display::ClipboardContent content;
    content.text = utf8;
    Place(content);
}

void TClipboard::Assign(const gfx::Bitmap& picture) {
    // An empty bitmap is refused with the same error as a failed write.
    if (picture.IsEmpty()) throw EClipboardError("Die Zwischenablage kann nicht geöffnet werden");
    wm::Display::ClipboardContent content;
    content.picture = picture;
    Place(content);
}

std::optional<gfx::Bitmap> TClipboard::Picture() const { return wm::ClipboardPicture(); }

TClipboard* Clipboard() {
    // One instance, built on first use, is shared by every caller.
    static TClipboard clipboard;
    return &clipboard;
}

}  // namespace vcl
