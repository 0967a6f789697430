/*
 * In-memory windows and a queue of injected input stand in for a display here. createWindow
 * registers each window in a map by id and gives it a callback, run from its destructor, that
 * removes it, so window(id) returns null once the core drops the window. The input helpers build
 * events through at(), which turns window coordinates into global ones and records the pointer,
 * then append them to a queue that pollEvent drains first in, first out. Virtual time moves only
 * through waitEvent on an empty queue or through advance.
 */
#include "platform/headless/HeadlessBackend.h"

#include <functional>

namespace lymn {

HeadlessWindow::HeadlessWindow(uint32_t id, WindowKind kind, const Rect& bounds)
    : id_(id), kind_(kind), position_(bounds.topLeft()), size_(bounds.size()) {}

void HeadlessWindow::present(const Bitmap& frame, const std::vector<Rect>& dirty) {
    // Only the address is kept, so presented() shows whatever the frame holds now, and the
    // caller's bitmap must stay alive while presented() is read.
    presented_ = &frame;
    lastDirty_ = dirty;
    ++presents_;
}

void HeadlessWindow::minimize() {
    minimized_ = true;
}

void HeadlessWindow::activate() {
    ++activations_;
    // A window made outside createWindow has no backend and only counts the activation.
    if (backend_) backend_->active_ = id_;
}

bool HeadlessWindow::beginSystemMove(Point pressedAt) {
    // Without a window manager the caller gets false and must move the window itself.
    if (!backend_ || !backend_->windowManager_) return false;
    ++systemMoves_;
    systemMoveStart_ = pressedAt;
    // The manager has the pointer now: the release comes at once.
    InputEvent up = backend_->at(InputEvent::Type::MouseUp, id_, pressedAt - position_);
    up.button = MouseButton::Left;
    backend_->inject(up);
    return true;
}

namespace {

// Deregisters the window from its backend when the core lets it go.
class OwnedHeadlessWindow : public HeadlessWindow {
  public:
    using HeadlessWindow::HeadlessWindow;
    ~OwnedHeadlessWindow() override { gone(); }
    std::function<void()> gone;
};

}  // namespace

HeadlessBackend::HeadlessBackend(Rect screen, int scale) : screen_(screen), scale_(scale) {}

HeadlessBackend::~HeadlessBackend() = default;

std::unique_ptr<BackendWindow> HeadlessBackend::createWindow(WindowKind kind, const Rect& bounds,
                                                             const std::string& title) {
    // Ids start at 1 and are never reused, so 0 can mean no window.
    const uint32_t id = nextId_++;
    auto w = std::make_unique<OwnedHeadlessWindow>(id, kind, bounds);
    w->setTitle(title);
    // The callback captures this, so the backend must outlive every window it created.
    w->gone = [this, id] { windowGone(id); };
    w->backend_ = this;
    // The map keeps a raw pointer only; the returned unique_ptr owns the window.
    windows_[id] = w.get();
    return w;
}

bool HeadlessBackend::pollEvent(InputEvent& event) {
    if (queue_.empty()) return false;
    event = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

void HeadlessBackend::waitEvent(int64_t timeoutMs) {
    // Waiting is the only way virtual time passes.
    if (queue_.empty() && timeoutMs > 0) now_ += timeoutMs;
}

HeadlessWindow* HeadlessBackend::window(uint32_t id) const {
    auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : it->second;
}

void HeadlessBackend::inject(const InputEvent& e) {
    queue_.push_back(e);
}

InputEvent HeadlessBackend::at(InputEvent::Type type, uint32_t window, Point pos) {
    InputEvent e;
    e.type = type;
    e.window = window;
    e.pos = pos;
    HeadlessWindow* w = this->window(window);
    // An unknown window leaves the global position equal to pos.
    e.global = w ? w->position() + pos : pos;
    // The pointer is recorded when the event is built, not when it is polled, so globalMouse()
    // runs ahead of events still queued.
    mouse_ = e.global;
    return e;
}

void HeadlessBackend::mouseMove(uint32_t window, Point pos) {
    inject(at(InputEvent::Type::MouseMove, window, pos));
}

void HeadlessBackend::mouseDown(uint32_t window, Point pos, MouseButton b, int clicks) {
    InputEvent e = at(InputEvent::Type::MouseDown, window, pos);
    e.button = b;
    e.clicks = clicks;
    inject(e);
}

void HeadlessBackend::mouseUp(uint32_t window, Point pos, MouseButton b) {
    InputEvent e = at(InputEvent::Type::MouseUp, window, pos);
    e.button = b;
    inject(e);
}

// Wheel, close, key, text and drop events skip at(), so they carry no position and leave the
// recorded pointer alone.
void HeadlessBackend::wheel(uint32_t window, int notches) {
    InputEvent e;
    e.type = InputEvent::Type::Wheel;
    e.window = window;
    e.wheel = notches;
    inject(e);
}

void HeadlessBackend::closeRequest(uint32_t window) {
    InputEvent e;
    e.type = InputEvent::Type::Close;
    e.window = window;
    inject(e);
}

void HeadlessBackend::key(InputEvent::Type type, uint32_t window, Key k, unsigned mods) {
    InputEvent e;
    e.type = type;
    e.window = window;
    e.key = k;
    e.mods = mods;
    inject(e);
}

void HeadlessBackend::keyDown(uint32_t window, Key k, unsigned mods) {
    key(InputEvent::Type::KeyDown, window, k, mods);
}

void HeadlessBackend::keyUp(uint32_t window, Key k, unsigned mods) {
    key(InputEvent::Type::KeyUp, window, k, mods);
}

void HeadlessBackend::text(uint32_t window, const std::string& t) {
    InputEvent e;
    e.type = InputEvent::Type::Text;
    e.window = window;
    e.text = t;
    inject(e);
}

void HeadlessBackend::composition(uint32_t window, const std::string& t, int cursor) {
    InputEvent e;
    e.type = InputEvent::Type::Composition;
    e.window = window;
    e.text = t;
    e.cursor = cursor;
    inject(e);
}

void HeadlessBackend::dropFile(uint32_t window, const std::string& path) {
    InputEvent e;
    e.type = InputEvent::Type::DropFile;
    e.window = window;
    e.text = path;
    inject(e);
}

}  // namespace lymn
