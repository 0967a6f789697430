#include "platform/sdl/DesktopSession.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/Xresource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/Error.h"

namespace lymn {

namespace {

bool set(const char* variable) {
    const char* v = SDL_getenv(variable);
    return v && *v;
}

// Errors the X server reports are written to standard error instead of ending the program, as
// Xlib's own handler would. Before SDL starts: SDL puts back at its end the handler it found,
// and errors of its last requests arrive then.
void reportErrorsInsteadOfExiting() {
    XSetErrorHandler([](Display* d, XErrorEvent* e) {
        // SDL wakes its waiting loop with an event sent to a window over a second connection;
        // the window may be destroyed on the first one before that event arrives. Nothing is
        // lost then.
        if (e->error_code == BadWindow && e->request_code == X_SendEvent) return 0;
        char text[256] = "";
        XGetErrorText(d, e->error_code, text, sizeof text);
        std::fprintf(stderr, "lymn-sim: the X server refused request %d about window 0x%lx: %s\n",
                     e->request_code, e->resourceid, text);
        return 0;
    });
}

}  // namespace

void DesktopSession::beforeVideo() {
    if (!SDL_getenv("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY"))
        throw NoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    reportErrorsInsteadOfExiting();
}

// When the connection to the X server breaks (the server ended, the session is over), the
// program ends at once with status 1 and one line on standard error: nothing it could still do
// would reach the user, and the exit handlers of the libraries may wait on the connection for
// ever. The kernel lets go of its locks. After SDL's start, so that no handler of its own takes
// the place of this one.
void DesktopSession::afterVideo() {
    XSetIOErrorHandler([](Display* d) -> int {
        // Only what is safe wherever the break is noticed: one write, then the end.
        char line[512];
        const int n = std::snprintf(line, sizeof line,
                                    "lymn-sim: the connection to the display %s was lost; the "
                                    "program ends\n",
                                    d ? DisplayString(d) : "");
        if (n > 0) {
            const size_t length = std::min(static_cast<size_t>(n), sizeof line - 1);
            [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, length);
        }
        ::_exit(1);
    });
}

// The X resource Xft.dpi (xrdb), read from the display named by DISPLAY.
std::optional<std::string> DesktopSession::dpi() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return std::nullopt;
    std::unique_ptr<Display, int (*)(Display*)> dpy(XOpenDisplay(nullptr), XCloseDisplay);
    if (!dpy) return std::nullopt;
    const char* resources = XResourceManagerString(dpy.get());
    if (!resources) return std::nullopt;
    XrmInitialize();
    std::unique_ptr<_XrmHashBucketRec, void (*)(XrmDatabase)> db(XrmGetStringDatabase(resources),
                                                                 XrmDestroyDatabase);
    if (!db) return std::nullopt;
    char* type = nullptr;
    XrmValue v{};
    if (!XrmGetResource(db.get(), "Xft.dpi", "Xft.Dpi", &type, &v) || !v.addr) return std::nullopt;
    return std::string(v.addr, v.size > 0 && v.addr[v.size - 1] == '\0' ? v.size - 1 : v.size);
}

std::string DesktopSession::noDisplayAdvice(const std::string& program) {
    return "start it under a virtual X server with: xvfb-run -s '-screen 0 1024x768x24' " + program;
}

}  // namespace lymn
