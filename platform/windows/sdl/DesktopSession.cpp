#include "platform/sdl/DesktopSession.h"

#include <SDL.h>
// windows.h first: the other headers of the system build on it.
#include <windows.h>

#include <shellscalingapi.h>

namespace lymn {

// The program has its own main, not SDL's: SDL is told that it may start.
void DesktopSession::beforeVideo() {
    SDL_SetMainReady();
    // The program declares itself aware of each monitor's resolution and draws at its own scale;
    // SDL must not scale behind it.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "0");
}

void DesktopSession::afterVideo() {}

// The resolution of the primary monitor, where the window opens.
std::optional<std::string> DesktopSession::dpi() {
    const HMONITOR monitor = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    UINT x = 0, y = 0;
    if (!monitor || FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y)) || x == 0)
        return std::nullopt;
    return std::to_string(x);
}

std::string DesktopSession::noDisplayAdvice(const std::string&) {
    return "start it from the desktop of a signed-in user";
}

}  // namespace lymn
