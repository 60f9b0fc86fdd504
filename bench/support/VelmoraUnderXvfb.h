#pragma once
// What the benchmarks that run the real program share: finding velmora, a bare Xvfb of
// their own, and watching the program's window on it.
//
// Looks for velmora at $VELMORA_BIN, else beside the build tree (../src/app/velmora
// relative to the benchmark program).

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench_support {

using Clock = std::chrono::steady_clock;

// The status bar's colour (14076870) as the server's RGB.
constexpr unsigned long kStatusBarPixel = 0xC6CBD6;

inline std::string VelmoraPath() {
    if (const char* path = std::getenv("VELMORA_BIN")) return path;
    auto self = std::filesystem::read_symlink("/proc/self/exe");
    return (self.parent_path().parent_path() / "src/app/velmora").string();
}

// A bare Xvfb of its own (a free display number through -displayfd); `name` is empty
// when it did not start. It ends with the benchmark, however that ends.
struct Server {
    pid_t pid = -1;
    std::string name;
    Server() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = fork();
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);  // gone with the benchmark, however it ends
            close(fds[0]);
            int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, 2);
            std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char c;
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (poll(&p, 1, 15000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
        close(fds[0]);
        if (!number.empty()) name = ":" + number;
    }
    ~Server() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

inline bool IsVelmora(::Display* dpy, Window w) {
    char* name = nullptr;
    bool found = XFetchName(dpy, w, &name) && name && std::string(name) == "Velmora";
    if (name) XFree(name);
    return found;
}

// Waits for the next event from the server, at most until `limit`.
inline bool NextEvent(::Display* dpy, XEvent& event, Clock::time_point limit) {
    while (!XPending(dpy)) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(limit - Clock::now());
        if (left.count() <= 0) return false;
        pollfd p{ConnectionNumber(dpy), POLLIN, 0};
        poll(&p, 1, static_cast<int>(left.count()) + 1);
    }
    XNextEvent(dpy, &event);
    return true;
}

// Whether the window shows the status bar's colour near its bottom: its first frame is out.
inline bool ShowsStatusBar(::Display* dpy, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, w, &a)) return false;
    XImage* image = XGetImage(dpy, w, 300, a.height - 8, 1, 1, AllPlanes, ZPixmap);
    if (!image) return false;
    bool painted = (XGetPixel(image, 0, 0) & 0xFFFFFF) == kStatusBarPixel;
    XDestroyImage(image);
    return painted;
}

}  // namespace bench_support
