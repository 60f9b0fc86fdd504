#include "wm/x11/X11ErrorTrap.h"

#include <cstdio>
#include <vector>

namespace wm::x11 {

namespace {
X11ErrorTrap* activeTrap = nullptr;
std::function<void()> connectionLost;

struct HeldError {
    unsigned char code, request, minor;
    unsigned long resource;
};
// A burst of errors (every repaint of a lost window) is held up to this many; the rest
// are only counted.
constexpr size_t kMaxHeldErrors = 64;
std::vector<HeldError> heldErrors;
size_t droppedErrors = 0;

int HandleIoError(::Display*) {
    return 0;  // returning hands over to the exit handler below
}

void HandleIoErrorExit(::Display*, void*) {
    if (connectionLost) connectionLost();
}
}  // namespace

int HandleXError(::Display* dpy, XErrorEvent* e) {
    if (activeTrap) {
        if (activeTrap->errorCode_ == 0) activeTrap->errorCode_ = e->error_code;
        return 0;
    }
    (void)dpy;
    if (heldErrors.size() < kMaxHeldErrors)
        heldErrors.push_back({e->error_code, e->request_code, e->minor_code, e->resourceid});
    else
        ++droppedErrors;
    return 0;
}

void ReportHeldErrors(::Display* dpy, const std::function<bool(unsigned long)>& expected) {
    for (const HeldError& e : heldErrors) {
        if (expected && expected(e.resource)) continue;
        char text[160] = {};
        XGetErrorText(dpy, e.code, text, sizeof text);
        std::fprintf(stderr, "Velmora: X-Fehler %s (Anfrage %d.%d, Ressource 0x%lx)\n", text, e.request,
                     e.minor, e.resource);
    }
    if (droppedErrors > 0) std::fprintf(stderr, "Velmora: %zu weitere X-Fehler\n", droppedErrors);
    heldErrors.clear();
    droppedErrors = 0;
}

void InstallErrorHandlers(::Display* dpy) {
    XSetErrorHandler(HandleXError);
    XSetIOErrorHandler(HandleIoError);
    XSetIOErrorExitHandler(dpy, HandleIoErrorExit, nullptr);
}

void SetConnectionLostCallback(::Display*, std::function<void()> callback) {
    connectionLost = std::move(callback);
}

X11ErrorTrap::X11ErrorTrap(::Display* dpy) : dpy_(dpy), outer_(activeTrap) {
    SyncIfOutstanding();  // errors of earlier requests are not ours
    activeTrap = this;
}

X11ErrorTrap::~X11ErrorTrap() {
    SyncIfOutstanding();
    activeTrap = outer_;
}

bool X11ErrorTrap::Failed() {
    SyncIfOutstanding();
    return errorCode_ != 0;
}

void X11ErrorTrap::SyncIfOutstanding() {
    // When the server's answer to the last request sent has been read, so has every error
    // before it: a round trip would tell nothing new. Grabbing a row of keys then costs
    // one round trip per key instead of three.
    if (LastKnownRequestProcessed(dpy_) + 1 < NextRequest(dpy_)) XSync(dpy_, False);
}

}  // namespace wm::x11
