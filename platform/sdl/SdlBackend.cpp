/*
 * Connects SDL's video layer to the core's backend interface: SdlBackend starts SDL, translates
 * its events, and hands out windows, the clipboard, cursors and text input. The core works in
 * layout units and SDL in device pixels; a scale clamped to 1–3 multiplies one way and divides the
 * other. An SdlWindow stores its bounds, title, icon, minimum size and owner until show() first
 * creates the SDL window, then applies them to it. present() copies the core's ARGB frame into the
 * window surface, either whole or by dirty rectangles. System cursors are created on first use and
 * kept until the backend is destroyed.
 */
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/Error.h"
#include "platform/PixelAllocator.h"
#include "platform/sdl/DesktopSession.h"
#include "platform/sdl/DesktopWindow.h"

namespace lymn {

namespace {

// Named keys are listed one by one; function keys are computed by offset, so SDLK_F5 becomes the
// value of Key::F1 plus 4.
Key translateKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_INSERT:
            return Key::Insert;
        case SDLK_DELETE:
            return Key::Delete;
        default:
            break;
    }
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    // Printable ASCII other than space (handled above) keeps its code as the Key value, so 'a'
    // (97) becomes Key 97; shifted letters still arrive lower case, and Shift shows only in the
    // mods.
    if (k > 32 && k < 127) return static_cast<Key>(k);
    return Key::None;
}

// KMOD_SHIFT, KMOD_CTRL and KMOD_ALT each cover the left and right keys, so either side sets the
// flag; other modifiers are dropped.
unsigned translateMods(Uint16 m) {
    unsigned out = 0;
    if (m & KMOD_SHIFT) out |= mods::Shift;
    if (m & KMOD_CTRL) out |= mods::Ctrl;
    if (m & KMOD_ALT) out |= mods::Alt;
    return out;
}

// Buttons other than left, right and middle become None, and translate then drops their events.
MouseButton translateButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return MouseButton::None;
    }
}

// Device-pixel position of the window with this SDL id; an unknown id leaves a default-constructed
// Point.
Point windowOrigin(Uint32 id) {
    SDL_Window* w = SDL_GetWindowFromID(id);
    Point p;
    if (w) SDL_GetWindowPosition(w, &p.x, &p.y);
    return p;
}

// Positions go through floorDiv because they may be negative on a display left of or above the
// primary one; sizes elsewhere use plain division.
Point toLayout(Point device, int scale) {
    return {floorDiv(device.x, scale), floorDiv(device.y, scale)};
}

// True only when the variable exists and is non-empty, so an empty XCURSOR_SIZE counts as unset.
bool set(const char* variable) {
    const char* v = SDL_getenv(variable);
    return v && *v;
}

// The one place where SDL's events become the core's events, their positions in layout units.
bool translate(const SDL_Event& ev, int scale, InputEvent& out) {
    // Each case fills only the fields its type uses, and pollEvent clears the rest beforehand;
    // false means the event is skipped.
    switch (ev.type) {
        case SDL_MOUSEMOTION:
            out.type = InputEvent::Type::MouseMove;
            out.window = ev.motion.windowID;
            out.pos = toLayout({ev.motion.x, ev.motion.y}, scale);
            // The window origin and the window-relative position are added in device pixels and
            // converted once: a window at (100,50), a pointer at (10,10) and scale 2 give (55,30).
            out.global =
                toLayout(windowOrigin(out.window) + Point{ev.motion.x, ev.motion.y}, scale);
            // Motion and button events carry no modifier state, so the keyboard's current state is
            // read.
            out.mods = translateMods(SDL_GetModState());
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            out.type = ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown
                                                      : InputEvent::Type::MouseUp;
            out.window = ev.button.windowID;
            out.pos = toLayout({ev.button.x, ev.button.y}, scale);
            out.global =
                toLayout(windowOrigin(out.window) + Point{ev.button.x, ev.button.y}, scale);
            out.button = translateButton(ev.button.button);
            out.clicks = ev.button.clicks;
            out.mods = translateMods(SDL_GetModState());
            // An unrecognised button, such as a side button, is not reported.
            return out.button != MouseButton::None;
        case SDL_MOUSEWHEEL:
            out.type = InputEvent::Type::Wheel;
            out.window = ev.wheel.windowID;
            // With flipped scrolling SDL reports the values reversed, so they are negated back; a
            // purely horizontal scroll has y 0 and is dropped.
            out.wheel = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y : ev.wheel.y;
            return out.wheel != 0;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            out.type = ev.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            out.window = ev.key.windowID;
            out.key = translateKey(ev.key.keysym.sym);
            out.mods = translateMods(ev.key.keysym.mod);
            // Keys that translateKey does not know, such as a modifier pressed alone, produce no
            // event.
            return out.key != Key::None;
        case SDL_TEXTINPUT:
            out.type = InputEvent::Type::Text;
            out.window = ev.text.windowID;
            out.text = ev.text.text;
            return true;
        case SDL_TEXTEDITING:
            out.type = InputEvent::Type::Composition;
            out.window = ev.edit.windowID;
            out.text = ev.edit.text;
            out.cursor = ev.edit.start;
            return true;
        case SDL_DROPFILE:
            out.type = InputEvent::Type::DropFile;
            out.window = ev.drop.windowID;
            if (ev.drop.file) out.text = ev.drop.file;
            // SDL allocates the dropped path for the receiver, which must free it; it is freed
            // here once it has been copied into out.text.
            SDL_free(ev.drop.file);
            return !out.text.empty();
        case SDL_QUIT:
            // The session or a signal asks the program to end: window 0 stands for the program.
            out.type = InputEvent::Type::Close;
            out.window = 0;
            return true;
        case SDL_WINDOWEVENT:
            // Set before the inner switch, so each window event names its window; unlisted kinds
            // return false.
            out.window = ev.window.windowID;
            switch (ev.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    out.type = InputEvent::Type::Close;
                    return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.type = InputEvent::Type::Activate;
                    return true;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.type = InputEvent::Type::Deactivate;
                    return true;
                case SDL_WINDOWEVENT_EXPOSED:
                    out.type = InputEvent::Type::Expose;
                    return true;
                case SDL_WINDOWEVENT_LEAVE:
                    out.type = InputEvent::Type::MouseLeave;
                    return true;
                case SDL_WINDOWEVENT_MOVED:
                    out.type = InputEvent::Type::Moved;
                    // data1 and data2 hold the new top-left corner in device pixels.
                    out.global = toLayout({ev.window.data1, ev.window.data2}, scale);
                    return true;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    out.type = InputEvent::Type::Resized;
                    // Sizes use plain division, so a window 881 pixels wide at scale 2 reports
                    // 440.
                    out.size = {ev.window.data1 / scale, ev.window.data2 / scale};
                    return true;
                case SDL_WINDOWEVENT_MINIMIZED:
                    out.type = InputEvent::Type::Minimized;
                    return true;
                case SDL_WINDOWEVENT_RESTORED:
                    out.type = InputEvent::Type::Restored;
                    return true;
                default:
                    return false;
            }
        default:
            return false;
    }
}

// A window of the desktop. Until it is first shown it is only the state the core gave it, in
// layout units; the desktop sees device pixels.
class SdlWindow : public BackendWindow {
  public:
    // The scale is read once here, so setScale on the backend later leaves windows already made at
    // their old scale.
    SdlWindow(SdlBackend& backend, WindowKind kind, const Rect& bounds, std::string title)
        : backend_(backend),
          scale_(backend.scale()),
          kind_(kind),
          bounds_(bounds),
          title_(std::move(title)) {}
    ~SdlWindow() override {
        if (window_) SDL_DestroyWindow(window_);
    }

    // Windows not yet made have no number: no event of the desktop can name them.
    uint32_t id() const override { return window_ ? SDL_GetWindowID(window_) : kNoWindow; }

    void present(const Bitmap& frame, const std::vector<Rect>& dirty) override {
        if (!window_) return;
        SDL_Surface* s = SDL_GetWindowSurface(window_);
        if (!s) return;
        // The window's pixels are new shared memory at the first frame: mapped in one call,
        // not one page fault per 4 KiB of the copy.
        const bool newPixels = s->pixels != prefaulted_;
        // prefaulted_ remembers the last populated surface, so only a surface with a different
        // pixel pointer is populated again.
        if (newPixels) {
            // Pitch times height covers every row, padding included.
            pixel_memory::populate(s->pixels, static_cast<size_t>(s->pitch) * s->h);
            prefaulted_ = s->pixels;
        }
        std::vector<SDL_Rect> rects;
        rects.reserve(dirty.size());
        for (const Rect& r : dirty)
            rects.push_back(
                {r.left * scale_, r.top * scale_, r.width() * scale_, r.height() * scale_});
        // Only what changed is copied, unless the window's pixels are new.
        const bool whole = rects.empty() || !shownOnce_ || newPixels;
        // When there are no dirty rectangles, no frame yet since show(), or a new surface, the
        // whole surface is copied and pushed.
        copyFrame(frame, s, whole ? std::vector<SDL_Rect>{{0, 0, s->w, s->h}} : rects);
        if (whole)
            SDL_UpdateWindowSurface(window_);
        else
            SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
        shownOnce_ = true;
    }

    void show() override {
        make();
        SDL_ShowWindow(window_);
        // Resetting this makes the next present send the full frame even when dirty rectangles are
        // given.
        shownOnce_ = false;
    }
    void hide() override {
        if (window_) SDL_HideWindow(window_);
    }
    // Before the window exists, the stored bounds answer, already in layout units.
    Point position() const override {
        if (!window_) return bounds_.topLeft();
        Point p;
        SDL_GetWindowPosition(window_, &p.x, &p.y);
        return toLayout(p, scale_);
    }
    // bounds_ is kept up to date, so make() creates the window where it was last placed.
    void setPosition(Point p) override {
        bounds_ = Rect::xywh(p.x, p.y, bounds_.width(), bounds_.height());
        if (window_) SDL_SetWindowPosition(window_, p.x * scale_, p.y * scale_);
    }
    // Sizes below 1 are raised to 1; SDL is asked to resize only when the device size actually
    // differs.
    void setSize(Size s) override {
        bounds_ =
            Rect::xywh(bounds_.left, bounds_.top, std::max(s.width, 1), std::max(s.height, 1));
        if (!window_) return;
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        if (w != bounds_.width() * scale_ || h != bounds_.height() * scale_)
            SDL_SetWindowSize(window_, bounds_.width() * scale_, bounds_.height() * scale_);
    }
    // minimum_ stays {0,0} until this is called, and make() applies it only after that.
    void setMinimumSize(Size s) override {
        minimum_ = {std::max(s.width, 1), std::max(s.height, 1)};
        if (window_)
            SDL_SetWindowMinimumSize(window_, minimum_.width * scale_, minimum_.height * scale_);
    }
    void minimize() override {
        if (window_) SDL_MinimizeWindow(window_);
    }
    // DesktopWindow raises the window and gives it the focus; when it is not valid,
    // SDL_RaiseWindow is used instead.
    void activate() override {
        if (!window_) return;
        if (desktop().valid())
            desktop().activate();
        else
            SDL_RaiseWindow(window_);
    }
    // An owner of another BackendWindow type becomes null. The owner is read only in make(), so it
    // takes effect only if set before the first show().
    void setOwner(BackendWindow* owner) override { owner_ = dynamic_cast<SdlWindow*>(owner); }
    // False while the window is not made; pressedAt is scaled to the device pixels DesktopWindow
    // expects.
    bool beginSystemMove(Point pressedAt) override {
        return window_ && desktop().beginManagerMove({pressedAt.x * scale_, pressedAt.y * scale_});
    }
    void setCursor(Cursor c) override {
        if (window_) SDL_SetCursor(backend_.cursor(c));
    }
    void setTitle(const std::string& t) override {
        title_ = t;
        if (window_) SDL_SetWindowTitle(window_, t.c_str());
    }
    void setIcon(const Bitmap& icon) override {
        icon_ = icon;
        if (window_) applyIcon();
    }
    void captureMouse(bool on) override {
        if (window_) SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE);
    }
    // Text input is program-wide in SDL, so the backend tracks one state for all windows.
    void setTextInput(bool on) override { backend_.setTextInput(on); }
    // A zero-width caret is widened to one layout unit before scaling, so the input method gets a
    // rectangle with some width.
    void setTextInputRect(const Rect& caret) override {
        // One rectangle for the program: the window with the keyboard sets it.
        SDL_Rect r{caret.left * scale_, caret.top * scale_, std::max(caret.width(), 1) * scale_,
                   caret.height() * scale_};
        SDL_SetTextInputRect(&r);
    }

  private:
    static constexpr uint32_t kNoWindow = 0xFFFFFFFFu;

    // Creates the SDL window at most once, hidden and borderless, from the stored state. Popups
    // and tooltips get SDL's matching window types; they and dialogs stay off the taskbar. Failure
    // throws Error with SDL's message.
    void make() {
        if (window_) return;
        Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS;
        if (kind_ == WindowKind::Popup) flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR;
        if (kind_ == WindowKind::Tooltip) flags |= SDL_WINDOW_TOOLTIP | SDL_WINDOW_SKIP_TASKBAR;
        if (kind_ == WindowKind::Dialog) flags |= SDL_WINDOW_SKIP_TASKBAR;
        window_ = SDL_CreateWindow(title_.c_str(), bounds_.left * scale_, bounds_.top * scale_,
                                   std::max(bounds_.width(), 1) * scale_,
                                   std::max(bounds_.height(), 1) * scale_, flags);
        if (!window_) throw Error(std::string("Cannot create a window: ") + SDL_GetError());
        // A minimum width of 0 means setMinimumSize was never called.
        if (minimum_.width > 0)
            SDL_SetWindowMinimumSize(window_, minimum_.width * scale_, minimum_.height * scale_);
        applyIcon();
        // Told before the window is mapped, as the window manager reads it then.
        if (owner_ && owner_->window_)
            desktop().setOwner(owner_->desktop(), kind_ == WindowKind::Dialog);
    }

    // Made on first use; each caller checks first that window_ exists, so DesktopWindow never
    // wraps a null window.
    DesktopWindow& desktop() {
        if (!desktop_) desktop_ = std::make_unique<DesktopWindow>(window_);
        return *desktop_;
    }

    // The surface only wraps icon_'s ARGB pixels, 4 bytes each, and is freed as soon as it has
    // been handed to SDL.
    void applyIcon() {
        if (icon_.empty()) return;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint32_t*>(icon_.row(0)), icon_.deviceWidth(), icon_.deviceHeight(), 32,
            icon_.deviceWidth() * 4, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return;
        SDL_SetWindowIcon(window_, s);
        SDL_FreeSurface(s);
    }

    // Copies the parts (device pixels) of the frame into the window's pixels.
    static void copyFrame(const Bitmap& frame, SDL_Surface* s, const std::vector<SDL_Rect>& parts) {
        // Clipped to the smaller of surface and frame, so a frame drawn for an older size overruns
        // neither.
        const Rect bounds = Rect::xywh(0, 0, std::min(s->w, frame.deviceWidth()),
                                       std::min(s->h, frame.deviceHeight()));
        // These two formats share a 32-bit layout, so rows are copied with memcpy; other formats
        // go through SDL_ConvertPixels.
        const bool same = s->format->format == SDL_PIXELFORMAT_RGB888 ||
                          s->format->format == SDL_PIXELFORMAT_ARGB8888;
        const int bytes = s->format->BytesPerPixel;
        SDL_LockSurface(s);
        for (const SDL_Rect& part : parts) {
            const Rect r = Rect::xywh(part.x, part.y, part.w, part.h).intersected(bounds);
            if (r.empty()) continue;
            // The part's top-left byte is row times pitch plus column times bytes per pixel: at
            // (10,2), pitch 3520 and 4 bytes, that is 7080.
            uint8_t* to = static_cast<uint8_t*>(s->pixels) +
                          static_cast<ptrdiff_t>(r.top) * s->pitch +
                          static_cast<ptrdiff_t>(r.left) * bytes;
            if (same) {
                for (int y = r.top; y < r.bottom; ++y, to += s->pitch)
                    std::memcpy(to, frame.row(y) + r.left, sizeof(uint32_t) * r.width());
            } else {
                SDL_ConvertPixels(r.width(), r.height(), SDL_PIXELFORMAT_ARGB8888,
                                  frame.row(r.top) + r.left, frame.deviceWidth() * 4,
                                  s->format->format, to, s->pitch);
            }
        }
        SDL_UnlockSurface(s);
    }

    SdlBackend& backend_;
    int scale_;
    WindowKind kind_;
    Rect bounds_;
    std::string title_;
    Size minimum_{0, 0};
    Bitmap icon_;
    // Null until the first show(); until then, most setters only store state.
    SDL_Window* window_ = nullptr;
    std::unique_ptr<DesktopWindow> desktop_;
    // Not owned; read only in make().
    SdlWindow* owner_ = nullptr;
    // Only compared with the surface's pixel pointer, never dereferenced.
    const void* prefaulted_ = nullptr;
    // False until a frame has been presented since the last show().
    bool shownOnce_ = false;
};

}  // namespace

// The hints and XCURSOR_SIZE are all set before SDL_Init, so video starts with them in place.
SdlBackend::SdlBackend(int scale) : scale_(std::clamp(scale, 1, 3)) {
    // The pointer grows with the window, unless the desktop sets its size.
    if (scale_ > 1 && !set("XCURSOR_SIZE")) {
        // The base size of 24 is scaled, so scale 2 gives 48; cursorSizeOurs_ lets setScale
        // rewrite it later.
        SDL_setenv("XCURSOR_SIZE", std::to_string(24 * scale_).c_str(), 1);
        cursorSizeOurs_ = true;
    }
    // Without this SDL composes through software OpenGL: slower first frame, far more memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // "0" keeps the compositor working for these windows.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A click that focuses a window is also delivered as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // An input method composes in the edit (its text comes as editing events), and shows its
    // candidates in a window of its own at the caret.
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // Kept so that a driver the user named can be told apart from one SDL fell back to.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    DesktopSession::beforeVideo();
    // Any failure to start SDL is reported as NoDisplay.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw NoDisplay(SDL_GetError());
    // Without a display SDL falls back to drivers that show nothing; a window no one can see
    // would run forever. They are used only when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // With SDL_VIDEODRIVER=dummy the dummy driver is accepted; reached by fallback, it shuts SDL
    // down and throws.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        SDL_Quit();
        throw NoDisplay("neither an X11 nor a Wayland display could be opened");
    }
    DesktopSession::afterVideo();
    // No input method is active until a window calls setTextInput(true).
    SDL_StopTextInput();
}

// Only the backend's scale and, when this backend set it, the cursor size change; existing windows
// keep their scale.
void SdlBackend::setScale(int scale) {
    scale_ = std::clamp(scale, 1, 3);
    if (cursorSizeOurs_) SDL_setenv("XCURSOR_SIZE", std::to_string(24 * scale_).c_str(), 1);
}

// Cursors are freed before SDL_Quit, while SDL can still release them.
SdlBackend::~SdlBackend() {
    for (SDL_Cursor* c : cursors_)
        if (c) SDL_FreeCursor(c);
    SDL_Quit();
}

std::unique_ptr<BackendWindow> SdlBackend::createWindow(WindowKind kind, const Rect& b,
                                                        const std::string& title) {
    return std::make_unique<SdlWindow>(*this, kind, b, title);
}

// Drains SDL's queue until an event translates; untranslatable events are dropped, and false means
// the queue is empty. Each event starts from a default InputEvent, so fields from an earlier event
// do not carry over.
bool SdlBackend::pollEvent(InputEvent& event) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        event = InputEvent{};
        if (translate(ev, scale_, event)) return true;
    }
    return false;
}

// Only blocks: the event stays queued for pollEvent. The timeout is capped at 2^30 ms to fit SDL's
// int argument; a negative timeout waits without limit.
void SdlBackend::waitEvent(int64_t timeoutMs) {
    if (timeoutMs < 0)
        SDL_WaitEvent(nullptr);
    else
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<int64_t>(timeoutMs, 1 << 30)));
}

// Milliseconds since SDL started; the 64-bit call does not wrap after 49 days.
int64_t SdlBackend::now() {
    return static_cast<int64_t>(SDL_GetTicks64());
}

Rect SdlBackend::workArea() {
    SDL_Rect r{0, 0, 1024, 768};
    // Display 0 only; its usable bounds, which leave out panels, are preferred over its full
    // bounds.
    if (SDL_GetDisplayUsableBounds(0, &r) != 0) SDL_GetDisplayBounds(0, &r);
    const Point at = toLayout({r.x, r.y}, scale_);
    // The origin is floor-divided and the size plainly divided, so a 1920×1080 display at scale 2
    // gives 960×540.
    return Rect::xywh(at.x, at.y, r.w / scale_, r.h / scale_);
}

Point SdlBackend::globalMouse() {
    // SDL's own idea of the pointer follows its events, which lag behind while the window under
    // the pointer moves; the desktop knows where it is now.
    SDL_Window* w = SDL_GetMouseFocus();
    // The window under the pointer is asked first, the focused one second; a temporary
    // DesktopWindow wraps it only for this query.
    if (!w) w = SDL_GetKeyboardFocus();
    if (w)
        if (const auto p = DesktopWindow(w).pointer()) return toLayout(*p, scale_);
    Point p;
    // Fallback: SDL's global state, in device pixels like the desktop's answer.
    SDL_GetGlobalMouseState(&p.x, &p.y);
    return toLayout(p, scale_);
}

std::string SdlBackend::clipboardText() {
    char* t = SDL_GetClipboardText();
    // A null result from SDL becomes an empty string; SDL's copy is freed in either case.
    std::string out = t ? t : "";
    SDL_free(t);
    return out;
}

void SdlBackend::setClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

// Only changes reach SDL, so windows may call this repeatedly with the same value.
void SdlBackend::setTextInput(bool on) {
    if (on == textInput_) return;
    textInput_ = on;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// The Cursor's value indexes both cursors_ and kinds, so the enum's order must match kinds. Each
// system cursor is created once and reused; one whose creation failed stays null and is tried
// again on the next call.
SDL_Cursor* SdlBackend::cursor(Cursor c) {
    const auto i = static_cast<size_t>(c);
    if (!cursors_[i]) {
        static constexpr SDL_SystemCursor kinds[] = {
            SDL_SYSTEM_CURSOR_ARROW,    SDL_SYSTEM_CURSOR_IBEAM,  SDL_SYSTEM_CURSOR_HAND,
            SDL_SYSTEM_CURSOR_SIZEWE,   SDL_SYSTEM_CURSOR_SIZENS, SDL_SYSTEM_CURSOR_SIZENWSE,
            SDL_SYSTEM_CURSOR_SIZENESW, SDL_SYSTEM_CURSOR_SIZEALL};
        cursors_[i] = SDL_CreateSystemCursor(kinds[i]);
    }
    return cursors_[i];
}

}  // namespace lymn
