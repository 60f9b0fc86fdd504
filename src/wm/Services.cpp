#include "wm/Services.h"

#include "wm/WindowSystem.h"

namespace wm {

namespace {
Display* CurrentDisplay() {
    WindowSystem* ws = WindowSystem::Current();
    return ws ? &ws->GetDisplay() : nullptr;
}
}  // namespace

bool SetClipboard(const Display::ClipboardContent& content) {
    Display* display = CurrentDisplay();
    return display && display->SetClipboard(content);
}

std::optional<std::string> ClipboardText() {
    Display* display = CurrentDisplay();
    return display ? display->ClipboardText() : std::nullopt;
}

std::optional<gfx::Bitmap> ClipboardPicture() {
    Display* display = CurrentDisplay();
    return display ? display->ClipboardPicture() : std::nullopt;
}

bool RegisterHotKey(HWND window, int id, unsigned modifiers, unsigned virtualKey) {
    Display* display = CurrentDisplay();
    return display && display->RegisterHotKey(window, id, modifiers, virtualKey);
}

void UnregisterHotKey(HWND window, int id) {
    if (Display* display = CurrentDisplay()) display->UnregisterHotKey(window, id);
}

bool GrabPointer(HWND window) {
    WindowSystem* ws = WindowSystem::Current();
    if (!ws) return false;
    Window* w = ws->FindLive(window);
    Window* root = w ? ws->RootOf(*w) : nullptr;
    return root && root->surface && ws->GetDisplay().GrabPointer(root->surface);
}

void UngrabPointer() {
    if (Display* display = CurrentDisplay()) display->UngrabPointer();
}

void SetSessionEndHandler(std::function<void()> handler) {
    if (Display* display = CurrentDisplay()) display->SetSessionEndHandler(std::move(handler));
}

void DiscardPendingQuit() {
    if (WindowSystem* ws = WindowSystem::Current()) ws->quitCode.reset();
}

}  // namespace wm
