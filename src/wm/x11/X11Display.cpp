/*
 * Runs the Display interface over an Xlib connection. Each surface is a top-level X window on the
 * root, paired with an uploader that puts the back buffer's rectangles on screen. Coordinates are
 * logical and are multiplied by scale_ on the way to the server, while Logical and LogicalUp
 * divide device numbers back with explicit rounding. Windows destroyed by someone else stay in
 * surfaces_ marked gone until DestroySurface erases them. Once the connection is lost, as reported
 * through connectionOwner, most calls skip the server. The input method opens late, in
 * EnsureInputMethod, which creates the input contexts of all surfaces that exist by then.
 */
#include "wm/x11/X11Display.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/shape.h>
#include <unistd.h>

#include <clocale>
#include <algorithm>
#include <cstring>
#include <string>

#include "wm/x11/SessionSignals.h"
#include "wm/x11/X11Atoms.h"
#include "wm/x11/X11Clipboard.h"
#include "wm/x11/X11ErrorTrap.h"
#include "wm/x11/X11HotKeys.h"
#include "wm/x11/X11Modifiers.h"
#include "wm/x11/X11Scale.h"
#include "wm/x11/X11SurfaceImage.h"

namespace wm::x11 {

namespace {

// The window manager is asked for no frame of its own: the core draws every frame.
struct MotifWmHints {
    unsigned long flags, functions, decorations;
    long inputMode;
    unsigned long status;
};
// Only the decorations field is valid (bit 1 of flags); with decorations left at 0 the window
// manager draws no frame.
constexpr unsigned long kMotifHintsDecorations = 1ul << 1;

// Keys go through the input method, which needs a locale that the server's input
// method supports; only the character type is set (numbers stay in the C locale).
void SelectInputLocale() {
    const char* ctype = std::setlocale(LC_CTYPE, "");
    // Falls back to C.UTF-8 when the user's locale is unset or Xlib cannot handle it, then to C
    // when that fails as well.
    if (!ctype || !XSupportsLocale()) std::setlocale(LC_CTYPE, "C.UTF-8");
    if (!XSupportsLocale()) std::setlocale(LC_CTYPE, "C");
    // An empty modifier string makes Xlib take the input method from the XMODIFIERS environment
    // variable.
    XSetLocaleModifiers("");
}

XIM OpenInputMethod(::Display* dpy) {
    XIM im = XOpenIM(dpy, nullptr, nullptr, nullptr);
    if (!im) {
        // When the configured input method is unavailable, the built-in one is tried; the result
        // can still be null.
        XSetLocaleModifiers("@im=none");
        im = XOpenIM(dpy, nullptr, nullptr, nullptr);
    }
    return im;
}

unsigned int CursorFontShape(CursorShape shape) {
    switch (shape) {
        case CursorShape::Arrow: return XC_left_ptr;
        case CursorShape::Hand: return XC_hand2;
        case CursorShape::Wait: return XC_watch;
        case CursorShape::IBeam: return XC_xterm;
        case CursorShape::SizeWE: return XC_sb_h_double_arrow;
        case CursorShape::SizeNS: return XC_sb_v_double_arrow;
        case CursorShape::SizeNWSE: return XC_bottom_right_corner;
        case CursorShape::SizeNESW: return XC_bottom_left_corner;
        case CursorShape::SizeAll: return XC_fleur;
    }
    // Reached only for a value outside the listed enumerators.
    return XC_left_ptr;
}

// ASCII bytes are copied. Two-byte sequences led by 0xC2 or 0xC3 decode to one byte: C3 A9 gives
// (3 << 6) | 0x29 = 0xE9. Any other lead byte becomes '?', and stray continuation bytes are
// dropped.
std::string Latin1Title(std::string_view utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size(); ++i) {
        auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            out.push_back(static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F)));
        } else if (c >= 0xC0) {
            out.push_back('?');
        }
    }
    return out;
}

// The lost-connection callback captures nothing, so it reaches the display through this pointer.
// The last display constructed takes it over, and the destructor clears it only if it still points
// there.
X11Display* connectionOwner = nullptr;

}  // namespace

std::unique_ptr<X11Display> X11Display::Open(const char* name) {
    ::Display* dpy = XOpenDisplay(name);
    // Null when the server cannot be reached, for example when DISPLAY names none.
    if (!dpy) return nullptr;
    return std::unique_ptr<X11Display>(new X11Display(dpy));
}

X11Display::X11Display(::Display* dpy)
    : dpy_(dpy), screen_(DefaultScreen(dpy)), root_(RootWindow(dpy, screen_)),
      start_(std::chrono::steady_clock::now()) {
    // Error handlers go in before any other request, so errors raised during set-up pass through
    // them too.
    InstallErrorHandlers(dpy_);
    connectionOwner = this;
    SetConnectionLostCallback(dpy_, [] {
        if (connectionOwner) connectionOwner->connectionLost_ = true;
    });
    atoms_ = std::make_unique<X11Atoms>(dpy_);
    clipboard_ = std::make_unique<X11Clipboard>(dpy_, *atoms_);
    hotKeys_ = std::make_unique<X11HotKeys>(dpy_);
    altMask_ = FindAltModifierMask(dpy_);
    signals_ = std::make_unique<SessionSignals>();
    // The input method itself opens after the first frame (see EnsureInputMethod).
    SelectInputLocale();
    gc_ = XCreateGC(dpy_, root_, 0, nullptr);
    int major, minor;
    Bool pixmaps;
    // Shared memory needs the server on this machine; a remote one refuses the attach.
    shmAvailable_ = XShmQueryVersion(dpy_, &major, &minor, &pixmaps) && !std::getenv("VELMORA_NO_SHM");
    int shapeError;
    hasShape_ = XShapeQueryExtension(dpy_, &shapeEvent_, &shapeError);
    Bool detectable = False;
    // With detectable auto-repeat, a held key sends repeated presses without the fake release
    // before each one, where the server supports it.
    XkbSetDetectableAutoRepeat(dpy_, True, &detectable);
    ScaleInputs scale;
    scale.velmoraScale = std::getenv("VELMORA_SCALE");
    scale.gdkScale = std::getenv("GDK_SCALE");
    scale.resourceManager = XResourceManagerString(dpy_);
    scale.screenWidth = DisplayWidth(dpy_, screen_);
    scale.screenHeight = DisplayHeight(dpy_, screen_);
    // The scale is an integer factor and is chosen once from two environment variables, the X
    // resource string and the screen size.
    scale_ = ChooseScale(scale);
}

// Example with scale_ 2: {10, 20, 110, 70} becomes {20, 40, 220, 140}.
TRect X11Display::DeviceRect(const TRect& r) const {
    return {r.Left * scale_, r.Top * scale_, r.Right * scale_, r.Bottom * scale_};
}

int X11Display::Logical(int device) const {
    // Rounded toward minus infinity: a pointer left of a window stays left of it.
    return device >= 0 ? device / scale_ : -((-device + scale_ - 1) / scale_);
}

// Rounds toward plus infinity: with scale_ 2, device 3 gives 2, the first logical pixel that lies
// wholly at or after it.
int X11Display::LogicalUp(int device) const { return -Logical(-device); }

X11Display::~X11Display() {
    // After a lost connection, every request is skipped and only XCloseDisplay runs.
    if (!connectionLost_) {
        // The clipboard is offered to a clipboard manager for up to two seconds, so copied data
        // can outlive the program.
        clipboard_->HandOverToManager(std::chrono::milliseconds(2000));
        for (auto& [id, s] : surfaces_) {
            s.image.reset();
            if (s.inputContext) XDestroyIC(s.inputContext);
            if (!s.gone) XDestroyWindow(dpy_, s.xid);
        }
        for (auto& [shape, cursor] : cursors_) XFreeCursor(dpy_, cursor);
        // Hot keys and the clipboard go before the input method and the GC, while the connection
        // they use is still open.
        hotKeys_.reset();
        clipboard_.reset();
        if (inputMethod_) XCloseIM(inputMethod_);
        XFreeGC(dpy_, gc_);
    }
    if (connectionOwner == this) connectionOwner = nullptr;
    if (!connectionLost_) {
        XSync(dpy_, False);
        // XSync collects the errors of the requests above; errors about windows already destroyed
        // from outside are passed to ReportHeldErrors through this test.
        ReportHeldErrors(dpy_, [this](unsigned long resource) { return DestroyedFromOutside(resource); });
    }
    XCloseDisplay(dpy_);
}

X11Display::Surface* X11Display::FindAny(SurfaceId id) {
    auto it = surfaces_.find(id);
    return it == surfaces_.end() ? nullptr : &it->second;
}

// Find hides surfaces marked gone, while FindAny still returns them for DestroySurface-style
// cleanup.
X11Display::Surface* X11Display::Find(SurfaceId id) {
    Surface* s = FindAny(id);
    return s && !s->gone ? s : nullptr;
}

const X11Display::Surface* X11Display::Find(SurfaceId id) const {
    auto it = surfaces_.find(id);
    return it == surfaces_.end() || it->second.gone ? nullptr : &it->second;
}

X11Display::Surface* X11Display::FindByXid(::Window xid) {
    for (auto& [id, s] : surfaces_)
        if (s.xid == xid && !s.gone) return &s;
    return nullptr;
}

::Window X11Display::NativeWindow(SurfaceId surface) const {
    const Surface* s = Find(surface);
    return s ? s->xid : 0;
}

TRect X11Display::ScreenRect() const {
    // Integer division drops device pixels beyond the last whole logical pixel.
    return {0, 0, DisplayWidth(dpy_, screen_) / scale_, DisplayHeight(dpy_, screen_) / scale_};
}

TRect X11Display::WorkArea() const {
    TRect screen = ScreenRect();
    if (connectionLost_) return screen;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* raw = nullptr;
    long desktop = 0;
    // _NET_CURRENT_DESKTOP selects the desktop; when it is missing, desktop 0 is used.
    if (XGetWindowProperty(dpy_, root_, atoms_->netCurrentDesktop, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &raw) == Success && raw && count == 1)
        desktop = *reinterpret_cast<long*>(raw);
    if (raw) XFree(raw);
    raw = nullptr;
    TRect area = screen;
    // _NET_WORKAREA holds four values (x, y, width, height) per desktop; Xlib hands format-32 data
    // back as longs.
    if (XGetWindowProperty(dpy_, root_, atoms_->netWorkarea, 0, 1024, False, XA_CARDINAL, &type, &format, &count,
                           &after, &raw) == Success && raw && format == 32) {
        auto* v = reinterpret_cast<long*>(raw);
        unsigned long first = static_cast<unsigned long>(desktop) * 4;
        // A desktop index beyond the list falls back to the first entry; example: 8 values and
        // desktop 2 give first 8, and 11 >= 8 resets it to 0.
        if (first + 3 >= count) first = 0;
        if (count >= 4) {
            // Logical pixels that lie wholly inside the device rectangle.
            TRect r{LogicalUp(static_cast<int>(v[first])), LogicalUp(static_cast<int>(v[first + 1])),
                    Logical(static_cast<int>(v[first] + v[first + 2])),
                    Logical(static_cast<int>(v[first + 1] + v[first + 3]))};
            r = r.Intersect(screen);
            // A work area that shrinks to nothing inside the screen is ignored, and the whole
            // screen is kept.
            if (!r.IsEmpty()) area = r;
        }
    }
    if (raw) XFree(raw);
    return area;
}

bool X11Display::WindowManagerRunning() const {
    // A window manager selects SubstructureRedirect on the root; only one client can.
    XWindowAttributes attributes;
    // Without attributes of the root, the answer is no window manager.
    if (!XGetWindowAttributes(dpy_, root_, &attributes)) return false;
    return (attributes.all_event_masks & SubstructureRedirectMask) != 0;
}

SurfaceId X11Display::CreateSurface(HWND window, const TRect& bounds, const SurfaceOptions& options) {
    Surface s;
    s.window = window;
    s.bounds = bounds;
    s.options = options;
    // Menus, drop-down lists and hints never activate: the window manager leaves them alone.
    s.overrideRedirect = options.popup && options.noActivate;
    XSetWindowAttributes a{};
    // Without a background pixmap, the server leaves the window's contents alone on expose until
    // the first present draws them.
    a.background_pixmap = None;  // no flash of a background before the first present
    a.bit_gravity = NorthWestGravity;
    a.override_redirect = s.overrideRedirect ? True : False;
    a.event_mask = ExposureMask | StructureNotifyMask | FocusChangeMask | EnterWindowMask | LeaveWindowMask |
                   PointerMotionMask | ButtonPressMask | ButtonReleaseMask | KeyPressMask | KeyReleaseMask;
    a.cursor = None;
    const TRect device = DeviceRect(bounds);
    // X rejects a zero width or height, so an empty logical rectangle still gets a 1 × 1 window.
    s.xid = XCreateWindow(dpy_, root_, device.Left, device.Top, static_cast<unsigned>(std::max(1, device.Width())),
                          static_cast<unsigned>(std::max(1, device.Height())), 0, CopyFromParent, InputOutput,
                          CopyFromParent, CWBackPixmap | CWBitGravity | CWOverrideRedirect | CWEventMask, &a);
    s.image = std::make_unique<X11SurfaceImage>(dpy_, DefaultVisual(dpy_, screen_), DefaultDepth(dpy_, screen_),
                                                shmAvailable_, scale_);
    // Before EnsureInputMethod has run, inputMethod_ is null; that function creates the context
    // later.
    if (inputMethod_) CreateInputContext(s);
    if (options.noInput && hasShape_)
        XShapeCombineRectangles(dpy_, s.xid, ShapeInput, 0, 0, nullptr, 0, ShapeSet, Unsorted);
    SurfaceId id = nextSurface_++;
    // The surface is stored before SetWindowProperties runs, so its id exists when properties are
    // set; a new window only receives a cursor shape other than Arrow here.
    auto& stored = surfaces_.emplace(id, std::move(s)).first->second;
    SetWindowProperties(stored);
    if (cursor_ != CursorShape::Arrow) SetCursor(cursor_);
    return id;
}

void X11Display::CreateInputContext(Surface& s) {
    s.inputContext = XCreateIC(inputMethod_, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow,
                               s.xid, XNFocusWindow, s.xid, nullptr);
}

void X11Display::EnsureInputMethod(::Window focusWindow) {
    // Opening the input method reads the locale's compose table, which costs more than
    // everything else the connection needs at start-up; no key needs it before the
    // window's first frame is out.
    if (inputMethodTried_) return;
    // The flag is set before the attempt, so a failed open is never repeated.
    inputMethodTried_ = true;
    inputMethod_ = OpenInputMethod(dpy_);
    if (!inputMethod_) return;
    for (auto& [id, s] : surfaces_) {
        if (s.gone) continue;
        CreateInputContext(s);
        // Only the surface whose X window holds the focus gets focus in the input method.
        if (s.inputContext && s.xid == focusWindow) XSetICFocus(s.inputContext);
    }
}

void X11Display::SetWindowProperties(Surface& s) {
    XSizeHints size{};
    // USPosition asks the window manager to keep the given position, which is in device pixels.
    size.flags = PPosition | USPosition | PSize;
    const TRect device = DeviceRect(s.bounds);
    size.x = device.Left;
    size.y = device.Top;
    size.width = device.Width();
    size.height = device.Height();
    XWMHints hints{};
    hints.flags = InputHint | StateHint;
    // A false input hint tells the window manager not to give the window keyboard focus.
    hints.input = s.options.noActivate ? False : True;
    hints.initial_state = NormalState;
    XClassHint classHint{const_cast<char*>("velmora"), const_cast<char*>("Velmora")};
    XSetWMProperties(dpy_, s.xid, nullptr, nullptr, nullptr, 0, &size, &hints, &classHint);
    Atom protocols[] = {atoms_->wmDeleteWindow};
    // With WM_DELETE_WINDOW, the close button sends a message instead of killing the connection.
    XSetWMProtocols(dpy_, s.xid, protocols, 1);
    long pid = getpid();
    XChangeProperty(dpy_, s.xid, atoms_->netWmPid, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&pid), 1);
    if (s.options.noDecorations) {
        MotifWmHints motif{kMotifHintsDecorations, 0, 0, 0, 0};
        XChangeProperty(dpy_, s.xid, atoms_->motifWmHints, atoms_->motifWmHints, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&motif), 5);
    }
    Atom type = atoms_->netWmWindowTypeNormal;
    // Override-redirect windows are typed as a tooltip when they take no input and as a popup menu
    // otherwise; all other windows are normal.
    if (s.overrideRedirect) type = s.options.noInput ? atoms_->netWmWindowTypeTooltip : atoms_->netWmWindowTypePopupMenu;
    XChangeProperty(dpy_, s.xid, atoms_->netWmWindowType, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&type), 1);
    // The above state is written before the first map, when the window manager reads it.
    if (s.options.topMost && !s.overrideRedirect) {
        Atom state = atoms_->netWmStateAbove;
        XChangeProperty(dpy_, s.xid, atoms_->netWmState, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&state), 1);
    }
    for (auto& [id, other] : surfaces_)
        if (other.window == s.options.owner && s.options.owner != 0 && !other.gone) XSetTransientForHint(dpy_, s.xid, other.xid);
}

bool X11Display::DestroyedFromOutside(unsigned long xid) const {
    return std::find(destroyedFromOutside_.begin(), destroyedFromOutside_.end(), xid) != destroyedFromOutside_.end();
}

void X11Display::SurfaceDestroyedFromOutside(Surface& s) {
    s.gone = true;
    // Only the 16 most recent X ids are remembered, the oldest dropped first; they serve to filter
    // errors in the destructor.
    if (destroyedFromOutside_.size() == 16) destroyedFromOutside_.erase(destroyedFromOutside_.begin());
    destroyedFromOutside_.push_back(s.xid);
    s.visible = false;
    s.image.reset();
    if (s.inputContext) XDestroyIC(s.inputContext);
    s.inputContext = nullptr;
    if (focusedWindow_ == s.xid) focusedWindow_ = None;
    // The id is found by address, because the surface is passed by reference. The close request
    // lets the layers above destroy the window, and the entry stays in surfaces_ until they do.
    for (auto& [id, surface] : surfaces_)
        if (&surface == &s) {
            InputEvent in;
            in.kind = InputEvent::Kind::CloseRequest;
            in.surface = id;
            Feed(in);
        }
}

void X11Display::DestroySurface(SurfaceId id) {
    auto it = surfaces_.find(id);
    if (it == surfaces_.end()) return;
    Surface& s = it->second;
    s.image.reset();
    if (s.inputContext) XDestroyIC(s.inputContext);
    // A window destroyed from outside is not destroyed a second time.
    if (!s.gone) XDestroyWindow(dpy_, s.xid);
    surfaces_.erase(it);
    // The flush sends the destroy now, rather than with the next request.
    XFlush(dpy_);
}

void X11Display::ShowSurface(SurfaceId id, bool visible) {
    Surface* s = Find(id);
    // A repeated show or hide sends nothing.
    if (!s || s->visible == visible) return;
    s->visible = visible;
    if (visible) {
        // The window manager places the window where the core says (USPosition).
        XMoveWindow(dpy_, s->xid, s->bounds.Left * scale_, s->bounds.Top * scale_);
        // The time of the user's last key or click (a hot key's, say): a window manager
        // that prevents focus stealing lets a window shown in answer to it come first.
        if (lastUserTime_ != CurrentTime && !s->overrideRedirect) {
            long time = static_cast<long>(lastUserTime_);
            XChangeProperty(dpy_, s->xid, atoms_->netWmUserTime, XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(&time), 1);
        }
        // XMapRaised maps the window on top of its siblings.
        XMapRaised(dpy_, s->xid);
    } else if (s->overrideRedirect) {
        XUnmapWindow(dpy_, s->xid);
    } else {
        // XWithdrawWindow also tells the window manager that the window is withdrawn, not merely
        // iconified.
        XWithdrawWindow(dpy_, s->xid, screen_);
    }
    XFlush(dpy_);
}

void X11Display::MoveSurface(SurfaceId id, const TRect& bounds) {
    Surface* s = Find(id);
    if (!s) return;
    s->bounds = bounds;
    const TRect device = DeviceRect(bounds);
    // As in CreateSurface, each side is kept at least 1 device pixel.
    XMoveResizeWindow(dpy_, s->xid, device.Left, device.Top, static_cast<unsigned>(std::max(1, device.Width())),
                      static_cast<unsigned>(std::max(1, device.Height())));
}

void X11Display::SetSurfaceTitle(SurfaceId id, std::string_view utf8) {
    Surface* s = Find(id);
    if (!s) return;
    std::string latin1 = Latin1Title(utf8);
    // WM_NAME gets a Latin-1 copy for window managers that read only that, while _NET_WM_NAME
    // carries the UTF-8 text unchanged.
    XStoreName(dpy_, s->xid, latin1.c_str());
    XChangeProperty(dpy_, s->xid, atoms_->netWmName, atoms_->utf8String, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.size()));
}

void X11Display::SetSurfaceShape(SurfaceId id, const gfx::Region* shape) {
    Surface* s = Find(id);
    // Without the shape extension, every window stays rectangular.
    if (!s || !hasShape_) return;
    if (!shape) {
        // A None mask makes the bounding shape rectangular again.
        XShapeCombineMask(dpy_, s->xid, ShapeBounding, 0, 0, None, ShapeSet);
        return;
    }
    std::vector<XRectangle> rects;
    // Scaling keeps the rectangles' y-x banding.
    for (const TRect& logical : shape->Rects()) {
        const TRect r = DeviceRect(logical);
        // Device coordinates are narrowed to X's 16-bit rectangle fields.
        rects.push_back({static_cast<short>(r.Left), static_cast<short>(r.Top), static_cast<unsigned short>(r.Width()),
                         static_cast<unsigned short>(r.Height())});
    }
    XShapeCombineRectangles(dpy_, s->xid, ShapeBounding, 0, 0, rects.data(), static_cast<int>(rects.size()), ShapeSet,
                            YXBanded);
}

void X11Display::RestackSurfaces(const std::vector<SurfaceId>& bottomToTop) {
    // Raising each window in turn works through a window manager's frames, where the
    // client windows are no siblings that one restack request could order.
    for (SurfaceId id : bottomToTop)
        if (Surface* s = Find(id); s && s->visible) XRaiseWindow(dpy_, s->xid);
}

void X11Display::Present(SurfaceId id, const gfx::Bitmap& backBuffer, const gfx::Region& area) {
    Surface* s = Find(id);
    // The back buffer has no size check here; the uploader receives the area's rectangles as they
    // are.
    if (!s || connectionLost_) return;
    s->image->Put(s->xid, gc_, backBuffer, area.Rects());
    XFlush(dpy_);
}

void X11Display::SetCursor(CursorShape shape) {
    cursor_ = shape;
    auto it = cursors_.find(shape);
    // Font cursors are created once per shape and reused until the destructor frees them.
    if (it == cursors_.end()) it = cursors_.emplace(shape, XCreateFontCursor(dpy_, CursorFontShape(shape))).first;
    for (auto& [id, s] : surfaces_)
        if (!s.gone) XDefineCursor(dpy_, s.xid, it->second);
    XFlush(dpy_);
}

bool X11Display::GrabPointer(SurfaceId id) {
    Surface* s = Find(id);
    if (!s) return false;
    // Owner events: our windows get their events as usual, a press anywhere else comes
    // to the grab window (and closes the menu that asked for the grab).
    unsigned mask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask | EnterWindowMask | LeaveWindowMask;
    int result = XGrabPointer(dpy_, s->xid, True, mask, GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
    // False when another client holds a grab or the window is not viewable.
    return result == GrabSuccess;
}

void X11Display::UngrabPointer() {
    XUngrabPointer(dpy_, CurrentTime);
    XFlush(dpy_);
}

void X11Display::Minimize(SurfaceId id) {
    // The flush runs even for an unknown id; it sends nothing new then.
    if (Surface* s = Find(id)) XIconifyWindow(dpy_, s->xid, screen_);
    XFlush(dpy_);
}

void X11Display::Activate(SurfaceId id) {
    Surface* s = Find(id);
    // Hidden or no-activate surfaces are left alone.
    if (!s || !s->visible || s->options.noActivate) return;
    if (WindowManagerRunning()) {
        // Source 1 (an application) with the time of the user's last key or click, e.g.
        // the hot key that opened this dialog: the window manager then lets it come first.
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = s->xid;
        e.xclient.message_type = atoms_->netActiveWindow;
        e.xclient.format = 32;
        // The second value is the user's last input time; CurrentTime is sent when none is known.
        e.xclient.data.l[0] = 1;
        e.xclient.data.l[1] = static_cast<long>(lastUserTime_);
        XSendEvent(dpy_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    } else {
        XRaiseWindow(dpy_, s->xid);
        X11ErrorTrap trap(dpy_);  // not viewable yet: the focus follows with the map
        // The trap catches the error when the window cannot take focus yet.
        XSetInputFocus(dpy_, s->xid, RevertToParent, CurrentTime);
    }
    XFlush(dpy_);
}

void X11Display::Beep() {
    XBell(dpy_, 0);
    XFlush(dpy_);
}

bool X11Display::SetClipboard(const ClipboardContent& content) {
    // After a lost connection, clipboard and hot key calls answer false or empty without touching
    // the server.
    return !connectionLost_ && clipboard_->Set(content);
}

std::optional<std::string> X11Display::ClipboardText() {
    if (connectionLost_) return std::nullopt;
    return clipboard_->Text();
}

std::optional<gfx::Bitmap> X11Display::ClipboardPicture() {
    if (connectionLost_) return std::nullopt;
    return clipboard_->Picture();
}

bool X11Display::RegisterHotKey(HWND window, int id, unsigned modifiers, unsigned virtualKey) {
    return !connectionLost_ && hotKeys_->Register(window, id, modifiers, virtualKey);
}

void X11Display::UnregisterHotKey(HWND window, int id) {
    if (!connectionLost_) hotKeys_->Unregister(window, id);
}

bool X11Display::TranslucencyAvailable() const {
    // A compositing manager owns _NET_WM_CM_S<screen>; without one opacity shows nothing.
    return !connectionLost_ && screen_ == 0 && XGetSelectionOwner(dpy_, atoms_->netWmCmSelection) != None;
}

void X11Display::SetSurfaceOpacity(SurfaceId id, uint8_t opacity) {
    Surface* s = Find(id);
    if (!s) return;
    // Full opacity removes the property rather than storing the maximum value.
    if (opacity == 255) {
        XDeleteProperty(dpy_, s->xid, atoms_->netWmWindowOpacity);
    } else {
        // The compositor reads a 32-bit fraction of fully opaque.
        long value = static_cast<long>(static_cast<uint64_t>(opacity) * 0xFFFFFFFFull / 255);
        XChangeProperty(dpy_, s->xid, atoms_->netWmWindowOpacity, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&value), 1);
    }
    XFlush(dpy_);
}

uint64_t X11Display::Now() const {
    // Milliseconds since the display was constructed, on a steady clock, so wall-clock changes
    // never make it jump.
    auto elapsed = std::chrono::steady_clock::now() - start_;
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace wm::x11
