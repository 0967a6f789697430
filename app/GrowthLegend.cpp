/*
 * Draws a clickable legend that lays the growth columns out in a grid of kColumns entries per row,
 * each entry a colour box and the column's name. shown_ holds one on/off flag per column. toggle
 * flips one flag, repaints that entry and reports the whole set through onChange, while setShown
 * replaces the set quietly. current_ is the entry the keyboard works on: arrows move it, Space
 * toggles it, and a left click both moves it and toggles. It is framed with a focus rectangle only
 * while the legend has focus.
 */
#include "app/GrowthLegend.h"

#include "app/LayoutControls.h"

namespace lymn {

namespace {

const FontSpec kNames = pageFont(12);
const Color kOffText = Color::rgb(0x808080);
const Color kOffBox = Color::rgb(0xA0A0A0);

}  // namespace

GrowthLegend::GrowthLegend(Control* parent) : Control(parent) {
    setTabStop(true);
    setCursor(Cursor::Hand);
    setHint("点一下,显示或隐藏这条线");
    setShowHint(true);
}

void GrowthLegend::setShown(const GrowthColumns& shown) {
    // An equal set returns without repainting, and setShown never calls onChange, so handing the
    // legend a set from outside does not echo back to its listener.
    if (shown == shown_) return;
    shown_ = shown;
    invalidate();
}

void GrowthLegend::toggle(sim::GrowthColumn c) {
    const size_t i = static_cast<size_t>(c);
    shown_[i] = !shown_[i];
    // Only the toggled entry's cell is repainted, but onChange receives the whole set.
    invalidate(entryRect(c));
    if (onChange) onChange(shown_);
}

Rect GrowthLegend::entryRect(sim::GrowthColumn c) const {
    const int i = static_cast<int>(c);
    // Index i sits in grid column i % kColumns and row i / kColumns, each cell width / kColumns
    // wide, so the integer division can leave a few pixels unused at the right. For example, a
    // width of 601 with 6 per row gives 100-pixel cells, and entry 7 lands at x 100 in the second
    // row.
    const int w = width() / kColumns;
    return Rect::xywh((i % kColumns) * w, (i / kColumns) * kRowHeight, w, kRowHeight);
}

void GrowthLegend::paint(Canvas& c) {
    for (const auto& info : sim::GrowthColumnTable) {
        const Rect r = entryRect(info.column);
        const bool on = shown_[static_cast<size_t>(info.column)];
        const Color colour = GrowthChart::seriesColor(info.column);
        // An 11-pixel box, 2 pixels in from the cell's left edge and centred vertically in the
        // row.
        const Rect box = Rect::xywh(r.left + 2, r.top + (r.height() - 11) / 2, 11, 11);
        // On: a box filled with the line's colour; off: an empty grey box.
        c.fillRect(box, colors::white);
        c.frameRect(box, on ? colour : kOffBox);
        if (on) c.fillRect(box.inflated(-2, -2), colour);
        // The name takes the rest of the cell, starting 4 pixels right of the box.
        const Rect name{box.right + 4, r.top, r.right, r.bottom};
        c.drawText(kNames, on ? colors::black : kOffText, name, info.name,
                   text::VCenter | text::NoPrefix);
        if (focused() && info.column == current_) {
            const Size size = c.measureText(kNames, info.name, text::NoPrefix);
            // The frame hugs the measured name with a small margin and is cut to the cell, so it
            // never spills into a neighbouring entry.
            c.drawFocusRect(Rect::xywh(name.left - 2, r.top + (r.height() - size.height) / 2 - 1,
                                       size.width + 4, size.height + 2)
                                .intersected(r));
        }
    }
}

void GrowthLegend::setCurrent(sim::GrowthColumn c) {
    if (c == current_) return;
    // Both the old and the new cell are repainted so the focus frame moves.
    invalidate(entryRect(current_));
    current_ = c;
    invalidate(entryRect(current_));
}

void GrowthLegend::mouseDown(const MouseEvent& e) {
    if (e.button != MouseButton::Left) return;
    for (const auto& info : sim::GrowthColumnTable)
        if (entryRect(info.column).contains(e.pos)) {
            setCurrent(info.column);
            // The first entry containing the point wins. It becomes current and is toggled.
            return toggle(info.column);
        }
}

bool GrowthLegend::wantsKey(const KeyEvent& e) const {
    // Chords with Ctrl or Alt are left to others.
    if (e.mods & (mods::Ctrl | mods::Alt)) return false;
    return e.key == Key::Left || e.key == Key::Right || e.key == Key::Up || e.key == Key::Down ||
           e.key == Key::Space;
}

bool GrowthLegend::keyDown(const KeyEvent& e) {
    if (!wantsKey(e)) return false;
    if (e.key == Key::Space) {
        toggle(current_);
        return true;
    }
    // Left and Right along the entries, Up and Down between the rows.
    const int count = static_cast<int>(sim::kGrowthColumnCount);
    const int step = e.key == Key::Left    ? -1
                     : e.key == Key::Right ? 1
                     : e.key == Key::Up    ? -kColumns
                                           : kColumns;
    const int next = static_cast<int>(current_) + step;
    // Steps run over the linear index, so Right from the last entry of a row goes on to the next
    // row's first entry. A step before the first or past the last entry is ignored, but the key is
    // still reported as handled.
    if (next >= 0 && next < count) setCurrent(static_cast<sim::GrowthColumn>(next));
    return true;
}

}  // namespace lymn
