/*
 * Stands in for a display server in behaviour tests. Surfaces are plain records holding the last
 * presented pixels, and they are composed bottom to top in the order of stacking_. Apart from
 * SetTime, only RunScriptStep moves the clock, and WaitForInput takes at most one script item per
 * wait, so a loop handles its timers and posted work between items. Watched descriptors are real
 * and are polled before any script item. Hot keys live in a map keyed by (modifiers, key), which
 * PressHotKey turns into posted WM_HOTKEY messages.
 */
#include "wm/headless/HeadlessDisplay.h"

#include <poll.h>

#include <algorithm>

#include "wm/MessageLoop.h"

namespace wm::headless {

// The work area starts equal to the whole screen; SetWorkArea can narrow it afterwards.
HeadlessDisplay::HeadlessDisplay(int width, int height) { SetScreenSize(width, height); }

void HeadlessDisplay::SetScreenSize(int width, int height) {
    // Resetting the screen also resets the work area, so call SetWorkArea after this, not before.
    screen_ = {0, 0, width, height};
    workArea_ = screen_;
}

void HeadlessDisplay::QueueInput(const InputEvent& event) {
    ScriptItem item;
    item.event = event;
    script_.push_back(item);
}

void HeadlessDisplay::QueueAdvance(uint64_t ms) {
    ScriptItem item;
    item.advance = true;
    item.ms = ms;
    script_.push_back(item);
}

// Example: now_ 100, an advance of 50 and a deadline of 120 give a target of 150; the step is 20,
// the clock stops at 120, and the item stays with 30 ms left for the next wait.
bool HeadlessDisplay::RunScriptStep(std::optional<uint64_t> deadline) {
    if (script_.empty()) return false;
    ScriptItem& item = script_.front();
    if (!item.advance) {
        InputEvent e = item.event;
        script_.pop_front();
        // The event leaves the script even when no sink is attached, so it is dropped rather than
        // retried.
        if (Sink()) Sink()->FeedInput(e);
        return true;
    }
    uint64_t target = now_ + item.ms;
    if (deadline && *deadline < target) {
        // A deadline already past gives a step of 0, which leaves the item untouched; WaitForInput
        // returns before reaching this case.
        uint64_t step = *deadline > now_ ? *deadline - now_ : 0;
        now_ += step;
        item.ms -= step;
        // An advance that the deadline cut exactly to its end is finished and leaves the script.
        if (item.ms == 0) script_.pop_front();
    } else {
        now_ = target;
        script_.pop_front();
    }
    return true;
}

bool HeadlessDisplay::DispatchWatches(int realTimeoutMs) {
    // Watched descriptors (a test's private message bus) are real: they are looked at
    // before the script, and waited for in real time only when the script is used up.
    if (Watches().Empty()) return false;
    std::vector<pollfd> fds;
    int timeout = realTimeoutMs;
    // Prepare fills the poll set and may change the timeout; the clamp below keeps the wait within
    // what the caller allowed.
    Watches().Prepare(fds, timeout);
    if (timeout > realTimeoutMs) timeout = realTimeoutMs;
    // A poll error counts as nothing dispatched, so WaitForInput goes on to the script or to the
    // stall.
    if (poll(fds.data(), fds.size(), timeout) < 0) return false;
    return Watches().Dispatch(fds.data(), fds.size());
}

void HeadlessDisplay::WaitForInput(std::optional<uint64_t> deadline) {
    // Ready descriptors come first, without waiting. Then a reached deadline returns so the loop
    // can fire its timers. Then one script item runs. Only with no script left does a real wait of
    // up to kWatchWaitMs follow.
    if (DispatchWatches(0)) return;
    if (deadline && *deadline <= now_) return;
    if (RunScriptStep(deadline)) return;
    if (DispatchWatches(kWatchWaitMs)) return;
    // A wait that has neither script nor descriptor activity would otherwise block forever, so it
    // fails the test instead.
    throw HeadlessStall("a message loop waits for input, but the test queued none");
}

HeadlessDisplay::Surface* HeadlessDisplay::Find(SurfaceId id) {
    auto it = surfaces_.find(id);
    return it == surfaces_.end() ? nullptr : &it->second;
}

const HeadlessDisplay::Surface* HeadlessDisplay::FindSurface(SurfaceId id) const {
    auto it = surfaces_.find(id);
    return it == surfaces_.end() ? nullptr : &it->second;
}

// A linear search that returns the first surface made for the window, in id order.
const HeadlessDisplay::Surface* HeadlessDisplay::SurfaceOf(HWND window) const {
    for (const auto& [id, s] : surfaces_)
        if (s.window == window) return &s;
    return nullptr;
}

SurfaceId HeadlessDisplay::CreateSurface(HWND window, const TRect& bounds, const SurfaceOptions& o) {
    // Ids start at 1 and are never reused; the new surface goes on top of the stacking and stays
    // hidden until ShowSurface.
    SurfaceId id = nextSurface_++;
    Surface s;
    s.window = window;
    s.bounds = bounds;
    s.options = o;
    s.image = gfx::Bitmap(bounds.Width(), bounds.Height());
    surfaces_.emplace(id, std::move(s));
    stacking_.push_back(id);
    return id;
}

void HeadlessDisplay::DestroySurface(SurfaceId surface) {
    surfaces_.erase(surface);
    std::erase(stacking_, surface);
    // A grab on the destroyed surface ends with it, so Grab() never names a surface that is gone.
    if (grab_ == surface) grab_ = 0;
}

void HeadlessDisplay::ShowSurface(SurfaceId surface, bool visible) {
    if (Surface* s = Find(surface)) {
        s->visible = visible;
        // Showing a window also restores it from minimized, because ComposeScreen skips minimized
        // surfaces.
        if (visible) s->minimized = false;
    }
}

void HeadlessDisplay::MoveSurface(SurfaceId surface, const TRect& bounds) {
    Surface* s = Find(surface);
    if (!s) return;
    // The image is resized only when the size changes, so a pure move keeps the presented pixels.
    if (bounds.Width() != s->bounds.Width() || bounds.Height() != s->bounds.Height())
        s->image.SetSize(bounds.Width(), bounds.Height());
    s->bounds = bounds;
}

void HeadlessDisplay::SetSurfaceTitle(SurfaceId surface, std::string_view utf8) {
    if (Surface* s = Find(surface)) s->title = std::string(utf8);
}

void HeadlessDisplay::SetSurfaceShape(SurfaceId surface, const gfx::Region* shape) {
    if (Surface* s = Find(surface)) {
        if (shape)
            s->shape = *shape;
        else
            s->shape.reset();
    }
}

void HeadlessDisplay::RestackSurfaces(const std::vector<SurfaceId>& bottomToTop) {
    stacking_ = bottomToTop;
    // Surfaces missing from the new order are put at the bottom, so every surface stays
    // composable.
    for (const auto& [id, s] : surfaces_)
        if (std::find(stacking_.begin(), stacking_.end(), id) == stacking_.end())
            stacking_.insert(stacking_.begin(), id);
}

void HeadlessDisplay::Present(SurfaceId surface, const gfx::Bitmap& backBuffer,
                              const gfx::Region& area) {
    Surface* s = Find(surface);
    if (!s) return;
    // The image follows the back buffer's size, in case a present arrives before MoveSurface has
    // caught up with a resize.
    if (s->image.Width() != backBuffer.Width() || s->image.Height() != backBuffer.Height())
        s->image.SetSize(backBuffer.Width(), backBuffer.Height());
    // Only the rectangles of the area are copied, in the same coordinates on both sides; other
    // pixels keep what earlier presents left.
    for (const TRect& r : area.Rects()) gfx::StretchCopy(s->image, r, backBuffer, r);
    // presents counts calls, including those whose area is empty.
    ++s->presents;
}

bool HeadlessDisplay::GrabPointer(SurfaceId surface) {
    if (!Find(surface)) return false;
    grab_ = surface;
    return true;
}

void HeadlessDisplay::Minimize(SurfaceId surface) {
    if (Surface* s = Find(surface)) s->minimized = true;
}

gfx::Bitmap HeadlessDisplay::ComposeScreen() const {
    gfx::Bitmap screen(screen_.Width(), screen_.Height());
    screen.Fill(desktop_);
    // Drawing bottom first lets higher surfaces overwrite lower ones; a shape limits which image
    // pixels are drawn.
    for (SurfaceId id : stacking_) {
        const Surface* s = FindSurface(id);
        if (!s || !s->visible || s->minimized) continue;
        for (int y = 0; y < s->image.Height(); ++y) {
            for (int x = 0; x < s->image.Width(); ++x) {
                if (s->shape && !s->shape->Contains(x, y)) continue;
                screen.SetPixel(s->bounds.Left + x, s->bounds.Top + y, s->image.Pixel(x, y));
            }
        }
    }
    return screen;
}

TColor HeadlessDisplay::ScreenPixel(int x, int y) const {
    if (!screen_.Contains(x, y)) return clNone;
    // Walks from the top down, and the first visible surface under the point whose shape contains
    // it decides the pixel.
    for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
        const Surface* s = FindSurface(*it);
        if (!s || !s->visible || s->minimized || !s->bounds.Contains(x, y)) continue;
        int lx = x - s->bounds.Left, ly = y - s->bounds.Top;
        if (s->shape && !s->shape->Contains(lx, ly)) continue;
        return s->image.Pixel(lx, ly);
    }
    return base::ColorToRGB(desktop_);
}

}  // namespace wm::headless

namespace wm::headless {

bool HeadlessDisplay::RegisterHotKey(HWND window, int id, unsigned modifiers, unsigned virtualKey) {
    // As on the X server: a registration replaces the window's earlier one under the same
    // id (its key is let go even when the new one is held elsewhere).
    UnregisterHotKey(window, id);
    // try_emplace fails when any holder has the combination: another window, another id of ours,
    // or an entry from HoldHotKeyElsewhere.
    auto [it, added] = hotKeys_.try_emplace({modifiers, virtualKey}, HotKeyHolder{window, id});
    return added;
}

void HeadlessDisplay::UnregisterHotKey(HWND window, int id) {
    std::erase_if(hotKeys_, [&](const auto& entry) {
        return entry.second.window == window && entry.second.id == id;
    });
}

void HeadlessDisplay::HoldHotKeyElsewhere(unsigned modifiers, unsigned virtualKey) {
    // This replaces any holder, including one of ours, with window 0.
    hotKeys_[{modifiers, virtualKey}] = HotKeyHolder{};
}

bool HeadlessDisplay::PressHotKey(unsigned modifiers, unsigned virtualKey) {
    auto it = hotKeys_.find({modifiers, virtualKey});
    if (it == hotKeys_.end() || it->second.window == 0) return false;
    // lParam packs the modifiers into the low bits and the key from bit 16 up; for example,
    // modifiers 1 and key 65 give 65 << 16 | 1 = 4259841.
    return PostMessage(it->second.window, WM_HOTKEY, static_cast<WPARAM>(it->second.id),
                       static_cast<LPARAM>(modifiers | (virtualKey << 16)));
}

}  // namespace wm::headless
