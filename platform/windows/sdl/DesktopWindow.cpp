#include "platform/sdl/DesktopWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <windows.h>

namespace lymn {

struct DesktopWindow::Native {
    SDL_Window* sdl = nullptr;
    HWND window = nullptr;
};

DesktopWindow::DesktopWindow(SDL_Window* window) : native_(std::make_unique<Native>()) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_WINDOWS)
        return;
    native_->sdl = window;
    native_->window = info.info.win.window;
}

DesktopWindow::~DesktopWindow() = default;

bool DesktopWindow::valid() const {
    return native_->window != nullptr;
}

// An owned window stays above its owner, goes with it when it is minimised and has no button
// of its own on the taskbar. Modality is the program's own loop's business.
void DesktopWindow::setOwner(const DesktopWindow& owner, bool) {
    if (!valid() || !owner.valid()) return;
    SetWindowLongPtrW(native_->window, GWLP_HWNDPARENT,
                      reinterpret_cast<LONG_PTR>(owner.native_->window));
}

void DesktopWindow::activate() {
    if (!valid()) return;
    SDL_RaiseWindow(native_->sdl);
    SetForegroundWindow(native_->window);
}

bool DesktopWindow::windowManagerMoves() const {
    return valid();
}

// As a press on a caption: the system's own move loop runs until the button is released, inside
// this call. It swallows the release, which SDL is then told of.
bool DesktopWindow::beginManagerMove(Point pressedAt) {
    if (!valid()) return false;
    HWND w = native_->window;
    ReleaseCapture();
    SendMessageW(w, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(pressedAt.x, pressedAt.y));
    POINT at{};
    GetCursorPos(&at);
    ScreenToClient(w, &at);
    PostMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    return true;
}

std::optional<Point> DesktopWindow::pointer() const {
    POINT at{};
    if (!GetCursorPos(&at)) return std::nullopt;
    return Point{at.x, at.y};
}

}  // namespace lymn
