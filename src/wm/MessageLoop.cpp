/*
 * Implements a message queue over the WindowSystem's single deque. PostMessage appends to it.
 * PeekMessage takes queued items and input first, then a pending quit, then a synthesized paint,
 * then a due timer. GetMessage blocks on the display between peeks, and ProcessMessage runs hooks,
 * translation and dispatch. ProcessPendingMessages drains only what is there without waiting.
 * RunModalLoop nests a loop with the other top-levels disabled. The shared `timerHorizon` keeps a
 * draining pass from chasing timers that fall due while it runs.
 */
#include "wm/MessageLoop.h"

#include <algorithm>

#include "base/Check.h"
#include "wm/Display.h"
#include "wm/WindowInternals.h"
#include "wm/Windows.h"

namespace wm {

namespace {
WindowSystem* WS() { return WindowSystem::Current(); }

// Re-enables, at scope end, exactly the windows a modal loop disabled.
class ModalDisabler {
public:
    // Walks a copy of topLevels. Windows already disabled are skipped, so they are not enabled
    // again at the end.
    ModalDisabler(WindowSystem& ws, HWND modalWindow) : ws_(ws) {
        for (HWND h : std::vector<HWND>(ws.topLevels)) {
            Window* w = ws.FindLive(h);
            if (!w || w->HasFlag(WS_DISABLED) || OwnedBy(h, modalWindow)) continue;
            EnableWindow(h, false);
            disabled_.push_back(h);
        }
        ++ws_.modalDepth;
    }
    // Only the windows this object disabled are enabled again.
    ~ModalDisabler() {
        --ws_.modalDepth;
        for (HWND h : disabled_) EnableWindow(h, true);
    }
    ModalDisabler(const ModalDisabler&) = delete;
    ModalDisabler& operator=(const ModalDisabler&) = delete;

private:
    // The modal window itself and the windows it owns stay usable.
    bool OwnedBy(HWND hwnd, HWND modalWindow) const {
        // Follows the owner chain. For a modal dialog D owning a popup P, P's owner is D, so P
        // stays enabled. With no modal window, every enabled top-level is disabled.
        if (!modalWindow) return false;
        for (Window* w = ws_.Find(hwnd); w; w = ws_.Find(w->owner))
            if (w->handle == modalWindow) return true;
        return false;
    }
    WindowSystem& ws_;
    std::vector<HWND> disabled_;
};

}  // namespace

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    WindowSystem* ws = WS();
    Window* w = ws ? ws->Find(hwnd) : nullptr;
    if (!w || !w->proc) return 0;
    // A copy: the procedure may replace itself or destroy its window while it runs.
    WindowProc proc = w->proc;
    return proc(hwnd, msg, wParam, lParam);
}

bool PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    WindowSystem* ws = WS();
    // Window 0 posts a message for no window; a handle that is not live is refused.
    if (!ws || (hwnd != 0 && !ws->FindLive(hwnd))) return false;
    WindowSystem::QueueItem item;
    // The time stamp and pointer position are taken when the message is posted.
    item.msg = MSG{hwnd, msg, wParam, lParam, ws->Now(), ws->pointer.screen, 0};
    ws->queue.push_back(item);
    return true;
}

void PostQuitMessage(int exitCode) {
    if (WindowSystem* ws = WS()) ws->quitCode = exitCode;
}

bool IsQuitPending() {
    WindowSystem* ws = WS();
    return ws && ws->quitCode.has_value();
}

bool PeekMessage(MSG& msg, UINT removeFlags) {
    WindowSystem* ws = WS();
    if (!ws) return false;
    bool remove = (removeFlags & PM_REMOVE) != 0;
    // An input item is turned into a message only now; if it yields none, it is dropped. A message
    // whose window is gone is dropped silently. Without PM_REMOVE the item goes back to the front,
    // already translated, so the next peek sees the same message.
    while (!ws->queue.empty()) {
        WindowSystem::QueueItem item = ws->queue.front();
        ws->queue.pop_front();
        if (item.isInput) {
            MSG made;
            if (!detail::TranslateInput(*ws, item.input, made)) continue;
            item.isInput = false;
            item.msg = made;
        } else if (item.msg.hwnd != 0 && !ws->FindLive(item.msg.hwnd)) {
            continue;  // its window is gone
        }
        msg = item.msg;
        if (!remove) ws->queue.push_front(item);
        return true;
    }
    // A quit is reported only once the queue is empty, so messages posted before it are still
    // delivered.
    if (ws->quitCode) {
        msg = MSG{0, WM_QUIT, static_cast<WPARAM>(*ws->quitCode), 0, ws->Now(),
                  ws->pointer.screen, 0};
        if (remove) ws->quitCode.reset();
        return true;
    }
    // Paint messages are never queued. They are made while a window needs painting, and that state
    // is cleared only by PaintWindow, so PM_REMOVE changes nothing here.
    if (HWND h = detail::FindWindowToPaint(*ws)) {
        msg = MSG{h, WM_PAINT, 0, 0, ws->Now(), ws->pointer.screen, 0};
        return true;
    }
    // Back buffers are presented only when nothing is left to paint, so one burst of paints goes
    // out together.
    detail::FlushPresent(*ws);
    // The horizon caps the timer clock. If a drain started at 1000, a timer due at 1050 waits for
    // a later pass even when Now() is already 1100.
    uint64_t timerNow = ws->timerHorizon ? std::min(*ws->timerHorizon, ws->Now()) : ws->Now();
    if (auto timer = ws->timers.TakeDue(timerNow)) {
        msg = MSG{timer->hwnd, WM_TIMER, timer->id, 0, ws->Now(), ws->pointer.screen, 0};
        // TakeDue has removed the timer, so a peek without removal puts it back as a queued
        // WM_TIMER.
        if (!remove) {
            WindowSystem::QueueItem item;
            item.msg = msg;
            ws->queue.push_front(item);
        }
        return true;
    }
    return false;
}

bool GetMessage(MSG& msg) {
    WindowSystem* ws = WS();
    if (!ws) {
        msg = MSG{0, WM_QUIT, 0, 0, 0, {}, 0};
        return false;
    }
    // A loop that waits is a loop of its own: the horizon of an outer
    // ProcessPendingMessages does not hold it back (timers would never come due).
    std::optional<uint64_t> outerHorizon = ws->timerHorizon;
    // The destructor restores the outer horizon only if the same WindowSystem is still current.
    ws->timerHorizon.reset();
    struct RestoreHorizon {
        WindowSystem* ws;
        std::optional<uint64_t> horizon;
        ~RestoreHorizon() {
            if (WindowSystem::Current() == ws) ws->timerHorizon = horizon;
        }
    } restore{ws, outerHorizon};
    while (!PeekMessage(msg, PM_REMOVE)) ws->GetDisplay().WaitForInput(ws->timers.NextDue());
    return msg.message != WM_QUIT;
}

bool TranslateMessage(const MSG& msg) {
    WindowSystem* ws = WS();
    if (!ws || msg.character == 0) return false;
    // Pushed to the front, so the character message is the next one taken, ahead of anything
    // queued.
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
    WindowSystem::QueueItem item;
    item.msg = msg;
    item.msg.message = msg.message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    item.msg.wParam = msg.character;
    item.msg.character = 0;
    ws->queue.push_front(item);
    return true;
}

LRESULT DispatchMessage(const MSG& msg) {
    WindowSystem* ws = WS();
    if (!ws || msg.hwnd == 0) return 0;
    // One counter for all loops, so the check below runs only when the outermost dispatch ends.
    static int depth = 0;  // modal loops dispatch from inside a message
    ++depth;
    LRESULT result = 0;
    if (msg.message == WM_PAINT) detail::PaintWindow(*ws, msg.hwnd);
    else result = SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    --depth;
    // Every context taken while handling a message is given back by its end; the ones
    // drawing a parent's background into a child are owned by that child's paint.
    VELMORA_CHECK(depth > 0 || WS() != ws || ws->dcs.size() <= ws->paintRedirects.size(),
                  "device contexts left over after a message");
    return result;
}

int AddMessageHook(MessageHook hook) {
    WindowSystem* ws = WS();
    if (!ws || !hook) return 0;
    int id = ws->nextHookId++;
    ws->hooks.emplace_back(id, std::move(hook));
    return id;
}

void RemoveMessageHook(int hookId) {
    if (WindowSystem* ws = WS())
        std::erase_if(ws->hooks, [&](const auto& h) { return h.first == hookId; });
}

bool CallMessageHooks(MSG& msg) {
    WindowSystem* ws = WS();
    if (!ws) return false;
    // A copy: hooks may add or remove hooks; removed ones are not called any more.
    auto hooks = ws->hooks;
    // The newest hook runs first, and the first one returning true consumes the message.
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) {
        bool stillThere = std::any_of(ws->hooks.begin(), ws->hooks.end(),
                                      [&](const auto& h) { return h.first == it->first; });
        if (stillThere && it->second(msg)) return true;
    }
    return false;
}

bool ProcessMessage(MSG& msg) {
    if (msg.message == WM_QUIT) return false;
    // Paint messages bypass the hooks. Translation comes before dispatch, so the WM_CHAR put at
    // the queue's front follows its key-down.
    if (msg.message != WM_PAINT && CallMessageHooks(msg)) return true;
    TranslateMessage(msg);
    DispatchMessage(msg);
    return true;
}

bool ProcessPendingMessages() {
    WindowSystem* ws = WS();
    if (!ws) return false;
    std::optional<uint64_t> outerHorizon = ws->timerHorizon;
    ws->timerHorizon = ws->Now();
    bool running = true;
    MSG msg;
    while (running && PeekMessage(msg, PM_REMOVE)) {
        if (!ProcessMessage(msg)) {
            // Posting the quit again lets the enclosing GetMessage loop see WM_QUIT too.
            PostQuitMessage(static_cast<int>(msg.wParam));  // still ends the running loop
            running = false;
        }
    }
    if (WS() == ws) ws->timerHorizon = outerHorizon;
    return running;
}

int RunMessageLoop() {
    MSG msg;
    while (GetMessage(msg)) ProcessMessage(msg);
    return static_cast<int>(msg.wParam);
}

bool RunModalLoop(HWND modalWindow, const std::function<bool()>& done) {
    WindowSystem* ws = WS();
    if (!ws) return false;
    // The window is watched only if it was live at the start; the loop then ends once it is
    // destroyed.
    bool watchWindow = modalWindow != 0 && ws->FindLive(modalWindow);
    ModalDisabler disabler(*ws, modalWindow);
    MSG msg;
    while (!(done && done())) {
        if (watchWindow && !ws->FindLive(modalWindow)) break;  // nothing left to wait for
        // A quit during the modal loop is posted again for the outer loop, and the modal call
        // reports false.
        if (!GetMessage(msg)) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        ProcessMessage(msg);
    }
    return true;
}

void PaintPendingWindows() {
    WindowSystem* ws = WS();
    if (!ws) return;
    while (HWND h = detail::FindWindowToPaint(*ws)) detail::PaintWindow(*ws, h);
    detail::FlushPresent(*ws);
}

}  // namespace wm
