#include "app/PortalHotKeys.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/ShortCut.h"
#include "wm/MessageLoop.h"
#include "wm/Messages.h"

namespace app {

namespace {

struct KnownKey {
    unsigned virtualKey;
    const char* id;
    const char* description;
};

// The main window's six keys (all with Ctrl), named after their commands.
constexpr KnownKey kKnownKeys[] = {
    {'A', "refresh", "Laufwerk aktualisieren"},
    {'S', "save", "Diagramm speichern"},
    {'D', "print", "Diagramm drucken"},
    {'Z', "copy", "Diagramm in die Zwischenablage"},
    {'B', "quit", "Velmora beenden"},
    {'O', "options", "Diagramm-Optionen"},
};

TShortCut ShortCutOf(unsigned modifiers, unsigned virtualKey) {
    unsigned value = virtualKey & 0xFF;
    if (modifiers & wm::MOD_CONTROL) value |= base::scCtrl;
    if (modifiers & wm::MOD_ALT) value |= base::scAlt;
    if (modifiers & wm::MOD_SHIFT) value |= base::scShift;
    return static_cast<TShortCut>(value);
}

}  // namespace

PortalHotKeys::PortalHotKeys(os::DesktopBus& bus)
    : shortcuts_(
          bus, [this](os::PortalGlobalShortcuts::State state) { StateChanged(state); },
          [this](const std::string& id) { Activated(id); }) {}

PortalHotKeys::~PortalHotKeys() = default;

bool PortalHotKeys::InWaylandSession() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* type = std::getenv("XDG_SESSION_TYPE");
    return (wayland && *wayland) || (type && std::strcmp(type, "wayland") == 0);
}

os::PortalShortcut PortalHotKeys::ShortcutFor(unsigned modifiers, unsigned virtualKey) {
    os::PortalShortcut shortcut;
    shortcut.preferredTrigger = os::PortalGlobalShortcuts::TriggerText(
        modifiers & wm::MOD_CONTROL, modifiers & wm::MOD_ALT, modifiers & wm::MOD_SHIFT, virtualKey);
    for (const KnownKey& known : kKnownKeys) {
        if (modifiers == wm::MOD_CONTROL && virtualKey == known.virtualKey) {
            shortcut.id = known.id;
            shortcut.description = known.description;
            return shortcut;
        }
    }
    shortcut.id = "key-" + std::to_string(modifiers) + "-" + std::to_string(virtualKey);
    shortcut.description = base::ShortCutToText(ShortCutOf(modifiers, virtualKey));
    return shortcut;
}

bool PortalHotKeys::Register(wm::HWND window, int id, unsigned modifiers, unsigned virtualKey) {
    Unregister(window, id);
    Key key{window, id, modifiers, virtualKey, ShortcutFor(modifiers, virtualKey).id};
    keys_.push_back(key);
    if (displayGrabs_) return wm::RegisterDisplayHotKey(window, id, modifiers, virtualKey);
    // Whether the desktop binds it is known later; a refusal goes unnoticed, as a grab
    // another program holds does.
    BindAll();
    return true;
}

void PortalHotKeys::Unregister(wm::HWND window, int id) {
    auto it = std::find_if(keys_.begin(), keys_.end(), [&](const Key& k) { return k.window == window && k.id == id; });
    if (it == keys_.end()) return;
    keys_.erase(it);
    if (displayGrabs_) wm::UnregisterDisplayHotKey(window, id);
    // The desktop keeps the shortcut bound until the session ends; its presses find no
    // key any more and are dropped.
}

void PortalHotKeys::BindAll() {
    std::vector<os::PortalShortcut> wanted;
    for (const Key& key : keys_) {
        os::PortalShortcut shortcut = ShortcutFor(key.modifiers, key.virtualKey);
        auto same = [&](const os::PortalShortcut& s) { return s.id == shortcut.id; };
        if (std::none_of(wanted.begin(), wanted.end(), same)) wanted.push_back(shortcut);
    }
    shortcuts_.Bind(std::move(wanted));
}

void PortalHotKeys::StateChanged(os::PortalGlobalShortcuts::State state) {
    if (state != os::PortalGlobalShortcuts::State::Unavailable || displayGrabs_) return;
    // No global shortcuts on this desktop: the display's grabs, as outside Wayland.
    displayGrabs_ = true;
    for (const Key& key : keys_) wm::RegisterDisplayHotKey(key.window, key.id, key.modifiers, key.virtualKey);
}

void PortalHotKeys::Activated(const std::string& shortcutId) {
    for (const Key& key : keys_) {
        if (key.shortcutId != shortcutId) continue;
        // The same message a grabbed key posts, so modal loops deliver it too.
        wm::PostMessage(key.window, wm::WM_HOTKEY, static_cast<wm::WPARAM>(key.id),
                        static_cast<wm::LPARAM>(key.modifiers | (key.virtualKey << 16)));
    }
}

}  // namespace app
