/*
 * Implements TGlobalHotKey. Each component takes an identifier from a process-wide set and creates
 * a hidden zero-size popup window whose procedure receives WM_HOTKEY. SetActive and SetHotKey keep
 * the registration with the display in step with active_ and hotKey_, registering only while both
 * are set. WindowProc turns each press into OnKeyDown, with key and shift decoded from hotKey_.
 * The destructor unregisters, returns the identifier to the set and destroys the window.
 */
#include "vcl/TGlobalHotKey.h"

#include <set>
#include <stdexcept>

#include "vcl/TApplication.h"
#include "wm/DefWindowProc.h"
#include "wm/Messages.h"
#include "wm/Services.h"
#include "wm/Windows.h"

namespace vcl {
namespace {

// Identifiers are unique per live component, in the range of string atoms.
constexpr int kFirstIdentifier = 0xC000;
constexpr int kLastIdentifier = 0xFFFF;
std::set<int>& IdentifiersInUse() {
    static std::set<int> inUse;
    return inUse;
}

int TakeIdentifier() {
    std::set<int>& inUse = IdentifiersInUse();
    for (int id = kFirstIdentifier; id <= kLastIdentifier; ++id)
        if (inUse.insert(id).second) return id;
    // With all 0x4000 identifiers taken, 0 is returned and nothing is recorded.
    return 0;
}

unsigned ModifiersOf(TShortCut hotKey) {
    unsigned modifiers = 0;
    // Example: a shortcut with scCtrl and scShift gives MOD_CONTROL | MOD_SHIFT; the key itself
    // comes from base::ShortCutKey.
    if (hotKey & base::scCtrl) modifiers |= wm::MOD_CONTROL;
    if (hotKey & base::scAlt) modifiers |= wm::MOD_ALT;
    if (hotKey & base::scShift) modifiers |= wm::MOD_SHIFT;
    return modifiers;
}

TShiftState ShiftOf(TShortCut hotKey) {
    TShiftState shift;
    if (hotKey & base::scShift) shift.Include(ssShift);
    if (hotKey & base::scAlt) shift.Include(ssAlt);
    if (hotKey & base::scCtrl) shift.Include(ssCtrl);
    return shift;
}

}  // namespace

TGlobalHotKey::TGlobalHotKey(TComponent* owner) : TCustomGlobalComponent(owner) {
    identifier_ = TakeIdentifier();
    wm::CreateParams params;
    params.className = "TGlobalHotKeyWindow";
    params.style = wm::WS_POPUP;
    params.bounds = TRect{0, 0, 0, 0};
    params.proc = [this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        return WindowProc(hwnd, message, wParam, lParam);
    };
    window_ = wm::CreateWindow(params);
}

TGlobalHotKey::~TGlobalHotKey() {
    // Setting 0 unregisters while active; when inactive it only clears hotKey_.
    if (hotKey_ != 0) SetHotKey(0);
    IdentifiersInUse().erase(identifier_);
    if (window_) wm::DestroyWindow(window_);
}

void TGlobalHotKey::SetHotKey(TShortCut value) {
    if (value == hotKey_) return;
    if (active_) {
        // A new nonzero combination is registered under this component's single identifier.
        if (value != 0) {
            // A combination another program holds fails silently, as does a second
            // registration of the same combination by this one.
            wm::RegisterHotKey(window_, identifier_, ModifiersOf(value), base::ShortCutKey(value));
        } else {
            Unregister();
        }
    }
    // Stored even while inactive, so a later SetActive(true) registers it.
    hotKey_ = value;
}

void TGlobalHotKey::SetActive(bool value) {
    if (value == active_) return;
    active_ = value;
    if (active_) {
        Register();
    } else if (hotKey_ != 0) {
        Unregister();
    }
}

void TGlobalHotKey::Register() {
    if (hotKey_ != 0) wm::RegisterHotKey(window_, identifier_, ModifiersOf(hotKey_), base::ShortCutKey(hotKey_));
}

void TGlobalHotKey::Unregister() {
    wm::UnregisterHotKey(window_, identifier_);
}

LRESULT TGlobalHotKey::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != wm::WM_HOTKEY) return wm::DefWindowProc(hwnd, message, wParam, lParam);
    if (OnKeyDown) {
        // Key and shift come from the stored shortcut, not from the message parameters.
        uint16_t key = base::ShortCutKey(hotKey_);
        try {
            OnKeyDown(this, key, ShiftOf(hotKey_));
        } catch (const std::exception& error) {
            // A handler's error goes to the application rather than out through the window system.
            HandleException(this, error);
        }
    }
    return 0;
}

}  // namespace vcl
