/*
 * Simulated actions are injected into the headless backend, aimed at the form's window by id, and
 * each public action ends with processMessages so its effects have settled when it returns. press
 * and release move the pointer first, so the form sees the pointer arrive before the button
 * changes.
 */
#include "platform/headless/SimulatedUser.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/headless/HeadlessBackend.h"

namespace lymn {

void SimulatedUser::move(Form& f, Point p) {
    backend_.mouseMove(f.window().id(), p);
    f.application().processMessages();
}

void SimulatedUser::press(Form& f, Point p, int clicks) {
    move(f, p);
    backend_.mouseDown(f.window().id(), p, MouseButton::Left, clicks);
    f.application().processMessages();
}

void SimulatedUser::release(Form& f, Point p) {
    move(f, p);
    backend_.mouseUp(f.window().id(), p);
    f.application().processMessages();
}

// Press and release are processed separately, as two moments of the user.
void SimulatedUser::click(Form& f, Point p) {
    press(f, p);
    release(f, p);
}

// Down, text and up are queued together and handled in one pass, in that order.
void SimulatedUser::key(Form& f, Key k, unsigned mods, const std::string& text) {
    backend_.keyDown(f.window().id(), k, mods);
    if (!text.empty()) backend_.text(f.window().id(), text);
    backend_.keyUp(f.window().id(), k, mods);
    f.application().processMessages();
}

void SimulatedUser::type(Form& f, const std::string& text) {
    backend_.text(f.window().id(), text);
    f.application().processMessages();
}

void SimulatedUser::compose(Form& f, const std::string& text, int cursor) {
    backend_.composition(f.window().id(), text, cursor);
    f.application().processMessages();
}

Point SimulatedUser::centre(const Rect& r) {
    // Integer halves: left 10 with width 5 gives x 12.
    return {r.left + r.width() / 2, r.top + r.height() / 2};
}

Point SimulatedUser::centre(const Control& c) {
    return centre(c.formRect());
}

}  // namespace lymn
