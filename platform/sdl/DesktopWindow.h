#pragma once

#include <memory>
#include <optional>

#include "platform/Geometry.h"

struct SDL_Window;

namespace lymn {

// What the desktop's window manager is told about an SDL window beyond SDL's own calls: who
// owns a dialog and that it is modal, the keyboard focus, handing a title-bar drag to the
// manager. Each system has its own implementation; where it cannot, a request does nothing.
class DesktopWindow {
  public:
    explicit DesktopWindow(SDL_Window* window);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    bool valid() const;
    // Before the window is first shown: it belongs to owner and stays above it; a dialog is
    // also marked as a modal dialog window.
    void setOwner(const DesktopWindow& owner, bool dialog);
    // Raises the window and gives it the keyboard focus.
    void activate();
    // Whether the desktop moves windows on request.
    bool windowManagerMoves() const;
    // Hands a move that the left button began at pressedAt (screen coordinates, device pixels)
    // to the desktop; false when it cannot. The desktop then owns the pointer until the button is
    // released, and SDL is told of the release at once: its button state stays true.
    bool beginManagerMove(Point pressedAt);
    // Where the pointer is on the screen (device pixels), as the desktop has it now.
    std::optional<Point> pointer() const;

  private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace lymn
