// The refresh as the user feels it: from a Ctrl+A key press, sent with XTest, until the
// first pixels of the new chart frame reach the X server (seen through the DAMAGE
// extension), at the three smoothing levels (aa: 2 "Hoch", 1 "Mittel", 0 "Niedrig").
// One velmora runs on a bare Xvfb for all levels; the level is chosen the way a user does,
// from the chart's popup menu with the keyboard.
//
// Looks for velmora at $VELMORA_BIN, else beside the build tree (../src/app/velmora
// relative to this program). Needs Xvfb. Run through bench/refresh.sh.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "support/VelmoraUnderXvfb.h"

namespace {

using namespace bench_support;

// Damage at least this large in both directions is the chart's picture; the clock and the
// figures in the panels are smaller.
constexpr int kChartMinimum = 300;

// Velmora on its own Xvfb, its window watched for damage.
class Session {
public:
    Session() {
        if (server_.name.empty()) return;
        dpy_ = XOpenDisplay(server_.name.c_str());
        if (!dpy_) return;
        int event, error, major, minor;
        if (!XTestQueryExtension(dpy_, &event, &error, &major, &minor) ||
            !XDamageQueryExtension(dpy_, &damageEvent_, &error))
            return;
        XSelectInput(dpy_, DefaultRootWindow(dpy_), SubstructureNotifyMask);
        const std::string velmora = VelmoraPath();
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            setenv("DISPLAY", server_.name.c_str(), 1);
            execl(velmora.c_str(), velmora.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        const auto limit = Clock::now() + std::chrono::seconds(10);
        XEvent e;
        while (!window_ && NextEvent(dpy_, e, limit))
            if (e.type == MapNotify && IsVelmora(dpy_, e.xmap.window)) window_ = e.xmap.window;
        while (window_ && !ShowsStatusBar(dpy_, *window_) && Clock::now() < limit) usleep(1000);
        if (!window_) return;
        damage_ = XDamageCreate(dpy_, *window_, XDamageReportRawRectangles);
        ready_ = true;
    }
    ~Session() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (dpy_) XCloseDisplay(dpy_);
    }

    bool Ready() const { return ready_; }

    // Presses Ctrl+A and waits for the chart's damage; the seconds in between, or nothing.
    std::optional<double> Refresh() {
        Settle();
        const auto start = Clock::now();
        Key(XK_Control_L, true);
        Key(XK_a, true);
        Key(XK_a, false);
        Key(XK_Control_L, false);
        XFlush(dpy_);
        if (!WaitForChart(start + std::chrono::seconds(3))) return std::nullopt;
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    // Chooses a smoothing level in the chart's popup menu: the third entry, then the
    // level's entry in its submenu (0 "Hoch", 1 "Mittel", 2 "Niedrig").
    bool ChooseSmoothing(int entry) {
        if (!chart_ && !Refresh()) return false;
        Settle();
        XTestFakeMotionEvent(dpy_, -1, chart_->x + chart_->width / 2, chart_->y + chart_->height / 2, CurrentTime);
        XTestFakeButtonEvent(dpy_, 3, True, CurrentTime);
        XTestFakeButtonEvent(dpy_, 3, False, CurrentTime);
        XFlush(dpy_);
        if (!WaitForMap()) return false;
        Tap(XK_Down);
        Tap(XK_Down);
        Tap(XK_Right);
        XFlush(dpy_);
        if (!WaitForMap()) return false;
        for (int i = 0; i < entry; ++i) Tap(XK_Down);
        Tap(XK_Return);
        XFlush(dpy_);
        return WaitForChart(Clock::now() + std::chrono::seconds(3));
    }

private:
    void Key(KeySym sym, bool down) { XTestFakeKeyEvent(dpy_, XKeysymToKeycode(dpy_, sym), down, CurrentTime); }
    void Tap(KeySym sym) {
        Key(sym, true);
        Key(sym, false);
    }

    // Lets the last frame's events pass: nothing for 100 ms.
    void Settle() {
        XEvent e;
        while (NextEvent(dpy_, e, Clock::now() + std::chrono::milliseconds(100))) {
        }
        XDamageSubtract(dpy_, damage_, None, None);
    }

    bool WaitForMap() {
        XEvent e;
        const auto limit = Clock::now() + std::chrono::seconds(3);
        while (NextEvent(dpy_, e, limit))
            if (e.type == MapNotify) return true;
        return false;
    }

    bool WaitForChart(Clock::time_point limit) {
        XEvent e;
        while (NextEvent(dpy_, e, limit)) {
            if (e.type != damageEvent_ + XDamageNotify) continue;
            const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
            if (d.area.width < kChartMinimum || d.area.height < kChartMinimum) continue;
            if (!chart_) {
                // The chart's place on the screen, for the popup menu.
                Window child;
                int x, y;
                XTranslateCoordinates(dpy_, *window_, DefaultRootWindow(dpy_), d.area.x, d.area.y, &x, &y, &child);
                chart_ = XRectangle{short(x), short(y), d.area.width, d.area.height};
            }
            return true;
        }
        return false;
    }

    Server server_;
    ::Display* dpy_ = nullptr;
    pid_t pid_ = -1;
    std::optional<Window> window_;
    int damageEvent_ = 0;
    Damage damage_ = 0;
    std::optional<XRectangle> chart_;
    bool ready_ = false;
};

Session& TheSession() {
    static Session session;
    return session;
}

void BM_CtrlAToNewFrame(benchmark::State& state) {
    Session& session = TheSession();
    if (!session.Ready()) {
        state.SkipWithError("velmora did not start on Xvfb (or XTest or DAMAGE is missing)");
        return;
    }
    const int level = int(state.range(0));
    if (!session.ChooseSmoothing(2 - level)) {
        state.SkipWithError("the smoothing level could not be chosen");
        return;
    }
    for (auto _ : state) {
        const std::optional<double> seconds = session.Refresh();
        if (!seconds) {
            state.SkipWithError("no new chart frame within 3 s");
            break;
        }
        state.SetIterationTime(*seconds);
    }
}
BENCHMARK(BM_CtrlAToNewFrame)
    ->ArgName("aa")
    ->Arg(2)
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

}  // namespace

BENCHMARK_MAIN();
