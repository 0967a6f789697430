#pragma once

#include <optional>
#include <string>

namespace lymn {

// What the desktop below SDL needs around SDL's start, and what it says of the screen. Each
// system has its own implementation.
class DesktopSession {
  public:
    // Before SDL starts: raises NoDisplay when there is surely no display to open, and sets up
    // how the desktop's errors are reported.
    static void beforeVideo();
    // After SDL started: how the program ends when the display goes away.
    static void afterVideo();
    // The desktop's resolution for text, in dots per inch as the desktop writes it ("96",
    // "144.0"); nothing when it says none.
    static std::optional<std::string> dpi();
    // How to start the program when there is no display, for the message that says so.
    static std::string noDisplayAdvice(const std::string& program);
};

}  // namespace lymn
