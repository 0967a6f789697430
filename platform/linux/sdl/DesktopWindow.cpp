/*
 * The X11 side of an SDL window is reached through SDL's window-manager info; when that is not
 * X11, valid() is false and every method returns early. The helpers read 32-bit properties, find a
 * running window manager through its check window and send it client messages on the root.
 * setOwner makes a window transient for its owner and, for dialogs, modal; activate asks the
 * manager or raises and focuses directly; beginManagerMove hands a drag to the manager and sends
 * the program its own button release.
 */
#include "platform/sdl/DesktopWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>

#include <vector>

namespace lymn {

namespace {

// Requests about windows that may be gone (a window manager that ended leaves its check
// window's number behind) must not end the program through Xlib's default error handler.
class IgnoreErrors {
  public:
    // Syncing first sends errors of earlier requests to the previous handler, not to this one.
    explicit IgnoreErrors(Display* d) : display_(d) {
        XSync(display_, False);
        previous_ = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    ~IgnoreErrors() {
        // Syncing again makes errors of the guarded requests arrive while the ignoring handler is
        // still in place.
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    IgnoreErrors(const IgnoreErrors&) = delete;
    IgnoreErrors& operator=(const IgnoreErrors&) = delete;

  private:
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*) = nullptr;
};

std::vector<unsigned long> longsProperty(Display* d, Window w, Atom property, Atom type) {
    std::vector<unsigned long> out;
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Reads up to 1024 items without deleting the property; a wrong type or format leaves the
    // result empty.
    if (XGetWindowProperty(d, w, property, 0, 1024, False, type, &actual, &format, &count, &after,
                           &data) == Success &&
        data) {
        if (actual == type && format == 32) {
            // Xlib hands back format-32 data as an array of long.
            const auto* values = reinterpret_cast<const unsigned long*>(data);
            out.assign(values, values + count);
        }
        XFree(data);
    }
    return out;
}

// The window manager's check window, when a manager that follows the desktop's conventions runs:
// the root names it and it names itself.
bool managerRuns(Display* d, Window root) {
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    const auto fromRoot = longsProperty(d, root, check, XA_WINDOW);
    // No property, or window 0, means no manager.
    if (fromRoot.empty() || fromRoot[0] == 0) return false;
    // Only the read of the check window is guarded, since that window may already be gone.
    const IgnoreErrors guard(d);
    const auto fromItself = longsProperty(d, fromRoot[0], check, XA_WINDOW);
    // A stale window number fails here: the read errors and comes back empty, or the window does
    // not name itself.
    return !fromItself.empty() && fromItself[0] == fromRoot[0];
}

bool managerSupports(Display* d, Window root, const char* what) {
    if (!managerRuns(d, root)) return false;
    const Atom wanted = XInternAtom(d, what, False);
    for (unsigned long a : longsProperty(d, root, XInternAtom(d, "_NET_SUPPORTED", False), XA_ATOM))
        if (a == wanted) return true;
    return false;
}

void sendToRoot(Display* d, Window root, Window about, const char* message,
                const std::vector<long>& values) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = about;
    e.xclient.message_type = XInternAtom(d, message, False);
    e.xclient.format = 32;
    // A client message holds at most five longs; further values are dropped.
    for (size_t i = 0; i < values.size() && i < 5; ++i) e.xclient.data.l[i] = values[i];
    // These masks reach the manager, which takes substructure redirection on the root.
    XSendEvent(d, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
}

}  // namespace

// The X11 side of an SDL window: SDL says nothing to the window manager about the owner of a
// borderless dialog or its modality, nor hands it a drag. On another video driver every request
// does nothing.
struct DesktopWindow::Native {
    Display* display = nullptr;
    Window window = 0;
    Window root = 0;
};

DesktopWindow::DesktopWindow(SDL_Window* window) : native_(std::make_unique<Native>()) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // Any failure leaves display null, so valid() is false.
    if (!window || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11)
        return;
    native_->display = info.info.x11.display;
    native_->window = info.info.x11.window;
    native_->root = DefaultRootWindow(native_->display);
}

DesktopWindow::~DesktopWindow() = default;

bool DesktopWindow::valid() const {
    return native_->display != nullptr;
}

void DesktopWindow::setOwner(const DesktopWindow& owner, bool dialog) {
    if (!valid() || !owner.valid()) return;
    Display* d = native_->display;
    const Window self = native_->window;
    // The transient hint is set for dialogs and non-dialogs alike.
    XSetTransientForHint(d, self, owner.native_->window);
    if (dialog) {
        const Atom type = XInternAtom(d, "_NET_WM_WINDOW_TYPE_DIALOG", False);
        XChangeProperty(d, self, XInternAtom(d, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&type), 1);
        // The states SDL set stay; modal joins them.
        const Atom state = XInternAtom(d, "_NET_WM_STATE", False);
        const Atom modal = XInternAtom(d, "_NET_WM_STATE_MODAL", False);
        // The existing states are read so that replacing the property keeps them.
        std::vector<unsigned long> states = longsProperty(d, self, state, XA_ATOM);
        bool has = false;
        for (unsigned long s : states) has = has || s == modal;
        if (!has) states.push_back(modal);
        XChangeProperty(d, self, state, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(states.data()),
                        static_cast<int>(states.size()));
    }
    // Flushing sends the requests now rather than at the next read from the server.
    XFlush(d);
}

void DesktopWindow::activate() {
    if (!valid()) return;
    Display* d = native_->display;
    const Window self = native_->window;
    const Window root = native_->root;
    if (managerRuns(d, root)) {
        // Source 1: a request of the application itself, for a window the user just caused.
        sendToRoot(d, root, self, "_NET_ACTIVE_WINDOW", {1, CurrentTime, 0});
    } else {
        XRaiseWindow(d, self);
        XSetInputFocus(d, self, RevertToParent, CurrentTime);
    }
    XFlush(d);
}

std::optional<Point> DesktopWindow::pointer() const {
    if (!valid()) return std::nullopt;
    Window root = 0, child = 0;
    int x = 0, y = 0, wx = 0, wy = 0;
    unsigned int mask = 0;
    // XQueryPointer fails when the pointer is on another screen; x and y are root coordinates.
    if (!XQueryPointer(native_->display, native_->window, &root, &child, &x, &y, &wx, &wy, &mask))
        return std::nullopt;
    return Point{x, y};
}

bool DesktopWindow::windowManagerMoves() const {
    return valid() && managerSupports(native_->display, native_->root, "_NET_WM_MOVERESIZE");
}

bool DesktopWindow::beginManagerMove(Point pressedAt) {
    if (!windowManagerMoves()) return false;
    Display* d = native_->display;
    const Window self = native_->window;
    const Window root = native_->root;
    // The manager cannot grab the pointer while this program holds it.
    XUngrabPointer(d, CurrentTime);
    // 8 is the move direction of _NET_WM_MOVERESIZE; the values that follow are button 1 and
    // source 1.
    constexpr long kMove = 8;
    sendToRoot(d, root, self, "_NET_WM_MOVERESIZE", {pressedAt.x, pressedAt.y, kMove, 1, 1});
    Window child = None;
    int x = 0, y = 0;
    // The release needs window coordinates as well as root ones.
    XTranslateCoordinates(d, root, self, pressedAt.x, pressedAt.y, &x, &y, &child);
    XEvent release{};
    release.xbutton.type = ButtonRelease;
    release.xbutton.display = d;
    release.xbutton.window = self;
    release.xbutton.root = root;
    release.xbutton.time = CurrentTime;
    release.xbutton.x = x;
    release.xbutton.y = y;
    release.xbutton.x_root = pressedAt.x;
    release.xbutton.y_root = pressedAt.y;
    release.xbutton.state = Button1Mask;
    release.xbutton.button = Button1;
    release.xbutton.same_screen = True;
    // The manager takes the real release, so without this one the window would stay in a pressed
    // state.
    XSendEvent(d, self, False, ButtonReleaseMask, &release);
    XFlush(d);
    return true;
}

}  // namespace lymn
