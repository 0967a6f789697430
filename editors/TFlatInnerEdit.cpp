/*
 * A single-line text edit. The text is kept as UTF-32 code points in chars_, with a UTF-8 copy in
 * text_, and every index is a code-point index. The selection runs between anchor_ and caret_.
 * Edits go through replaceSelection, which takes a one-step undo snapshot and hands over to
 * changeTo. changeTo stores the new text, collapses the selection, scrolls and fires onChange.
 * Input-method composition is shown in place of the selection without changing chars_. scroll_
 * keeps the caret in view, and the caret rectangle is reported to the window for the input method.
 */
#include "editors/TFlatInnerEdit.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Utf8.h"

namespace lymn {

TFlatInnerEdit::TFlatInnerEdit(Control* parent) : Control(parent) {
    setCursor(Cursor::IBeam);
}

void TFlatInnerEdit::setText(const std::string& t) {
    if (t == text_) return;
    // A program-set text cannot be undone, and it leaves the caret at 0.
    canUndo_ = false;
    anchor_ = 0;
    changeTo(utf8Decode(t), 0);
}

std::string TFlatInnerEdit::selectedText() const {
    return utf8Encode(std::u32string_view(chars_).substr(selectionStart(), selectionLength()));
}

void TFlatInnerEdit::select(int start, int len) {
    const int s = std::clamp(start, 0, length());
    // The anchor goes to start and the caret to start+len, each clamped: select(3, 100) on 5
    // characters gives 3 to 5, and select(4, -2) gives an anchor of 4 with the caret at 2.
    const int e = std::clamp(start + len, 0, length());
    if (s == anchor_ && e == caret_) return;
    anchor_ = s;
    caret_ = e;
    scrollToCaret();
    invalidate();
}

void TFlatInnerEdit::changeTo(std::u32string chars, int caret) {
    const bool changed = chars != chars_;
    chars_ = std::move(chars);
    text_ = utf8Encode(chars_);
    // Any edit collapses the selection onto the new caret.
    caret_ = anchor_ = std::clamp(caret, 0, length());
    scrollToCaret();
    invalidate();
    // Fired after the state is updated, so the handler reads the new text. Nothing fires when the
    // content is equal.
    if (changed && onChange) onChange();
}

void TFlatInnerEdit::replaceSelection(const std::string& t) {
    if (readOnly) return;
    std::u32string insert;
    for (char32_t c : utf8Decode(t))
        if (c >= 0x20 && c != 0x7F) insert.push_back(c);
    const int s = selectionStart();
    const int n = selectionLength();
    // Nothing to insert and nothing selected: no snapshot is taken, so the previous undo survives.
    if (insert.empty() && n == 0) return;
    undoChars_ = chars_;
    undoCaret_ = caret_;
    canUndo_ = true;
    std::u32string next = chars_;
    next.replace(static_cast<size_t>(s), static_cast<size_t>(n), insert);
    // The caret lands after the inserted text: "abcd" with 1 to 3 selected and "X" typed gives
    // "aXd" with the caret at 2.
    changeTo(std::move(next), s + static_cast<int>(insert.size()));
}

void TFlatInnerEdit::backspace() {
    if (readOnly) return;
    if (selectionLength() == 0) {
        if (caret_ == 0) return;
        // Without a selection, the one character before the caret is selected so that
        // replaceSelection deletes it.
        anchor_ = caret_ - 1;
    }
    replaceSelection("");
}

void TFlatInnerEdit::deleteForward() {
    if (readOnly) return;
    if (selectionLength() == 0) {
        if (caret_ >= length()) return;
        anchor_ = caret_ + 1;
    }
    replaceSelection("");
}

void TFlatInnerEdit::copy() {
    if (selectionLength() == 0) return;
    if (Application* app = application()) app->backend().setClipboardText(selectedText());
}

void TFlatInnerEdit::cut() {
    // Cutting from a read-only edit does not even copy.
    if (readOnly || selectionLength() == 0) return;
    copy();
    replaceSelection("");
}

void TFlatInnerEdit::paste() {
    Application* app = application();
    if (!app || readOnly) return;
    std::string t = app->backend().clipboardText();
    // A single-line edit takes the clipboard text up to its first line break.
    const auto nl = t.find_first_of("\r\n");
    // "ab\r\ncd" pastes as "ab".
    if (nl != std::string::npos) t.resize(nl);
    replaceSelection(t);
}

void TFlatInnerEdit::undo() {
    if (!canUndo_ || readOnly) return;
    std::u32string back = undoChars_;
    const int backCaret = undoCaret_;
    // The current state becomes the snapshot, so a second undo redoes the change.
    undoChars_ = chars_;
    undoCaret_ = caret_;
    changeTo(std::move(back), backCaret);
}

void TFlatInnerEdit::moveCaret(int to, bool extend) {
    caret_ = std::clamp(to, 0, length());
    // Extending keeps the anchor, so the selection grows from where it started.
    if (!extend) anchor_ = caret_;
    scrollToCaret();
    invalidate();
}

bool TFlatInnerEdit::wantsKey(const KeyEvent& e) const {
    // Arrows stay in the edit; Tab, Enter and Escape go on to the form.
    return e.key == Key::Left || e.key == Key::Right || e.key == Key::Up || e.key == Key::Down;
}

bool TFlatInnerEdit::keyDown(const KeyEvent& e) {
    keys(e, true);
    const bool shift = e.mods & mods::Shift;
    const bool ctrl = e.mods & mods::Ctrl;
    switch (e.key) {
        // In a single-line edit Up and Down move like Left and Right.
        case Key::Left:
        case Key::Up:
            // Without Shift, an existing selection collapses to its start instead of moving the
            // caret; Right and Down collapse to its end.
            if (!shift && selectionLength() > 0)
                moveCaret(selectionStart(), false);
            else
                moveCaret(caret_ - 1, shift);
            return true;
        case Key::Right:
        case Key::Down:
            if (!shift && selectionLength() > 0)
                moveCaret(selectionStart() + selectionLength(), false);
            else
                moveCaret(caret_ + 1, shift);
            return true;
        case Key::Home:
            moveCaret(0, shift);
            return true;
        case Key::End:
            moveCaret(length(), shift);
            return true;
        case Key::Backspace:
            backspace();
            return true;
        case Key::Delete:
            if (shift)
                cut();
            else
                deleteForward();
            return true;
        case Key::Insert:
            if (shift)
                paste();
            else if (ctrl)
                copy();
            return true;
        default:
            break;
    }
    if (ctrl && !(e.mods & mods::Alt)) {
        // Letter keys are compared as lowercase character codes; Ctrl combined with Alt is not
        // handled here.
        switch (static_cast<int>(e.key)) {
            case 'a':
                selectAll();
                return true;
            case 'c':
                copy();
                return true;
            case 'x':
                cut();
                return true;
            case 'v':
                paste();
                return true;
            case 'z':
                undo();
                return true;
            default:
                break;
        }
    }
    // Unhandled keys return false, so the caller may act on them.
    return false;
}

bool TFlatInnerEdit::keyUp(const KeyEvent& e) {
    keys(e, false);
    return false;
}

bool TFlatInnerEdit::textInput(const std::string& t) {
    // What an input method types ends its composition.
    composition_.clear();
    compositionCursor_ = 0;
    // The committed text goes through the same filtering and undo snapshot as typing.
    replaceSelection(t);
    return true;
}

void TFlatInnerEdit::composition(const std::string& text, int cursor) {
    std::u32string chars = utf8Decode(text);
    // The cursor is clamped to the composition, counted in code points.
    const int at = std::clamp(cursor, 0, static_cast<int>(chars.size()));
    if (chars == composition_ && at == compositionCursor_) return;
    composition_ = std::move(chars);
    compositionCursor_ = at;
    scrollToCaret();
    invalidate();
}

std::string TFlatInnerEdit::compositionText() const {
    return utf8Encode(composition_);
}

std::u32string TFlatInnerEdit::shownChars() const {
    if (composition_.empty()) return chars_;
    std::u32string shown = chars_;
    // The composition replaces the selection only in what is shown; chars_ stays untouched until
    // textInput commits.
    shown.replace(static_cast<size_t>(selectionStart()), static_cast<size_t>(selectionLength()),
                  composition_);
    return shown;
}

int TFlatInnerEdit::shownCaret() const {
    return composition_.empty() ? caret_ : selectionStart() + compositionCursor_;
}

int TFlatInnerEdit::shownX(int index) const {
    Application* app = application();
    // Without an application there are no font metrics; a fixed 6 pixels per character stands in.
    if (!app) return index * 6;
    return app->fonts().textWidth(font(), utf8Encode(shownChars().substr(0, index))) - scroll_;
}

void TFlatInnerEdit::reportCaret() {
    Form* f = form();
    if (!f || !focused()) return;
    const int h = application() ? application()->fonts().metrics(font()).height() : height();
    const int x = shownX(shownCaret());
    const int y = (height() - h) / 2;
    // A 1-pixel-wide rectangle, one font line high and centred vertically, converted to form
    // coordinates.
    f->window().setTextInputRect(Rect{x, y, x + 1, y + h}.translated(formRect().topLeft()));
}

int TFlatInnerEdit::xOf(int index) const {
    Application* app = application();
    if (!app) return index * 6;
    return app->fonts().textWidth(font(),
                                  utf8Encode(std::u32string_view(chars_).substr(0, index))) -
           scroll_;
}

int TFlatInnerEdit::charAt(int x) const {
    for (int i = 0; i < length(); ++i) {
        // Returns the nearest character boundary. With boundaries at x 0, 8 and 16, x=5 passes the
        // midpoint 4 and stops before 12, giving 1.
        const int mid = (xOf(i) + xOf(i + 1)) / 2;
        if (x < mid) return i;
    }
    return length();
}

void TFlatInnerEdit::scrollToCaret() {
    if (!application()) return;
    const int x = shownX(shownCaret());
    if (x < 0)
        scroll_ += x;
    else if (x > width() - 2)
        scroll_ += x - (width() - 2);
    // Never scrolls before the start of the text.
    scroll_ = std::max(scroll_, 0);
    reportCaret();
}

void TFlatInnerEdit::mouseDown(const MouseEvent& e) {
    if (e.button != MouseButton::Left) return;
    dragging_ = true;
    moveCaret(charAt(e.pos.x), (e.mods & mods::Shift) != 0);
    // A double click selects everything after placing the caret.
    if (e.clicks >= 2) selectAll();
}

void TFlatInnerEdit::mouseMove(const MouseEvent& e) {
    if (dragging_) moveCaret(charAt(e.pos.x), true);
}

void TFlatInnerEdit::mouseUp(const MouseEvent&) {
    dragging_ = false;
}

void TFlatInnerEdit::focusIn() {
    if (Form* f = form()) f->window().setTextInput(true);
    reportCaret();
    invalidate();
    // The containing control repaints too, since its look depends on the edit's focus.
    if (parent()) parent()->invalidate();
}

void TFlatInnerEdit::focusOut() {
    if (Form* f = form()) f->window().setTextInput(false);
    composition_.clear();
    compositionCursor_ = 0;
    dragging_ = false;
    invalidate();
    if (parent()) parent()->invalidate();
}

void TFlatInnerEdit::paint(Canvas& c) {
    c.fillRect(clientRect(), background);
    const FontMetrics m = c.fontMetrics(font());
    const int y = (height() - m.height()) / 2;
    if (!composition_.empty()) {
        // The composition in place of the selection, underlined, the caret inside it.
        c.drawTextAt(font(), textColor, {-scroll_, y}, utf8Encode(shownChars()));
        const int from = shownX(selectionStart());
        const int to = shownX(selectionStart() + static_cast<int>(composition_.size()));
        // A 1-pixel underline under the composition, just below the baseline.
        c.fillRect({from, y + m.ascent + 1, to, y + m.ascent + 2}, textColor);
        const int x = shownX(shownCaret());
        if (focused()) c.fillRect({x, y, x + 1, y + m.height()}, textColor);
        return;
    }
    const bool showSelection = focused() && selectionLength() > 0;
    if (showSelection) {
        const int x0 = xOf(selectionStart()), x1 = xOf(selectionStart() + selectionLength());
        c.fillRect({x0, y, x1, y + m.height()}, sysColor(SysColor::Highlight));
    }
    c.drawTextAt(font(), textColor, {-scroll_, y}, text_);
    // The text is drawn in full, then the selected part is drawn again in the highlight text
    // colour, clipped to the selection.
    if (showSelection) {
        // The selected characters again, in the highlight text colour, clipped to the selection.
        const int x0 = xOf(selectionStart()), x1 = xOf(selectionStart() + selectionLength());
        CanvasSaver s(c);
        c.intersectClip({x0, y, x1, y + m.height()});
        c.drawTextAt(font(), sysColor(SysColor::HighlightText), {-scroll_, y}, text_);
    }
    // The caret is drawn only while focused.
    if (focused()) {
        const int x = xOf(caret_);
        c.fillRect({x, y, x + 1, y + m.height()}, textColor);
    }
}

}  // namespace lymn
