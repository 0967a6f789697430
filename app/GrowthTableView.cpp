/*
 * Shows one row per level and one group of columns per growth value. Each group has a current
 * part, and when a build is pinned it also has pinned and difference parts under a two-row header.
 * setTables stores the table pointers, then measure sizes the level column and every part from the
 * values' extremes, and layout decides whether the horizontal bar is needed, shares out spare
 * width and sets the scroll ranges. top_ (zero-based index of the first visible row) and first_
 * (first visible group) drive painting. Scroll bars, keys and the wheel all go through setTopLevel
 * and setFirstColumn, which clamp. lit_ is the level whose row is highlighted.
 */
#include "app/GrowthTableView.h"

#include <algorithm>
#include <limits>

#include "app/LayoutControls.h"
#include "editors/LightColors.h"
#include "platform/Application.h"

namespace lymn {

namespace {

using sim::GrowthColumn;
using sim::GrowthTable;

const Color kFrame = Color::rgb(0x808080);
const Color kStripe = Color::rgb(0xF5F5F5);
const Color kRule = Color::rgb(0xDDDDDD);
const Color kPinnedText = Color::rgb(0x707070);
const Color kMore = Color::rgb(0x008040);
const Color kLess = Color::rgb(0xC00000);
const FontSpec kNumbers{"MS Sans Serif", 11, false, colors::black};
const FontSpec kHeader = pageFont(12);
constexpr int kHeaderRow = 17;
constexpr int kCellPad = 3;
constexpr std::array<const char*, 3> kPartNames{"当前", "对比", "差值"};

}  // namespace

GrowthTableView::GrowthTableView(Control* parent) : Control(parent) {
    setTabStop(true);
    setColor(colors::white);
    vertical_ = &add<TFlatScrollBar>();
    // The bar's position is a zero-based row, while setTopLevel takes a level, hence the +1.
    vertical_->onScroll = [this](int p) { setTopLevel(p + 1); };
    horizontal_ = &add<TFlatScrollBar>();
    horizontal_->setHorizontal(true);
    horizontal_->onScroll = [this](int p) { setFirstColumn(p); };
    // One group per column in the table's order, which paintHeader relies on when it takes names
    // by group index. Widths stay zero until measure runs.
    for (const auto& info : sim::GrowthColumnTable) groups_.push_back({info.column, {}, 0});
}

void GrowthTableView::setTables(const GrowthTable* current, const GrowthTable* pinned) {
    current_ = current;
    pinned_ = pinned;
    // Measuring must come first: layout uses the group widths.
    measure();
    layout();
    invalidate();
}

void GrowthTableView::setLitLevel(int level) {
    if (level == lit_) return;
    const int old = lit_;
    lit_ = level;
    // Both rows are repainted. rowRect gives an empty rect for level 0 or a row out of view.
    invalidate(rowRect(old));
    invalidate(rowRect(level));
    // A lit row out of view is scrolled to about the middle: level 150 with 20 visible rows makes
    // level 140 the top.
    if (level >= 1 && rowRect(level).empty()) setTopLevel(level - visibleRows() / 2);
}

int GrowthTableView::headerHeight() const {
    // The second header row holds the part names.
    return pinned_ ? 2 * kHeaderRow : kHeaderRow;
}

Rect GrowthTableView::rowsArea() const {
    // The area leaves out the 1-pixel frame, the header and the vertical bar, which always takes
    // its strip. The horizontal bar's strip is left out only when that bar shows.
    const int bottom = height() - 1 - (horizontal_->visible() ? TFlatScrollBar::kWidth : 0);
    return {1, 1 + headerHeight(), width() - 1 - TFlatScrollBar::kWidth, bottom};
}

int GrowthTableView::visibleRows() const {
    // At least one row, even when the view is too short for one, so paging and ranges never reach
    // zero.
    return std::max(1, rowsArea().height() / kRowHeight);
}

Rect GrowthTableView::rowRect(int level) const {
    // i is the row's place among the visible rows: with top_ 10, level 12 is at place 1.
    const int i = level - 1 - top_;
    if (level < 1 || i < 0 || i >= visibleRows()) return {};
    const Rect a = rowsArea();
    return {a.left, a.top + i * kRowHeight, a.right, a.top + (i + 1) * kRowHeight};
}

void GrowthTableView::measure() {
    Application* app = application();
    if (!app) return;
    FontSystem& fonts = app->fonts();
    levelWidth_ =
        std::max(fonts.textWidth(kNumbers, "200"), fonts.textWidth(kHeader, "等级")) + 2 * kCellPad;
    // The widest text of a column is that of one of its extremes.
    for (Group& g : groups_) {
        const std::string_view name = sim::GrowthColumnTable[static_cast<size_t>(g.value)].name;
        for (int part = 0; part < kParts; ++part) {
            // The header over a part shows the part's name when pinned, and otherwise the column's
            // name.
            int widest = fonts.textWidth(
                kHeader, pinned_ ? kPartNames[static_cast<size_t>(part)] : std::string(name));
            const GrowthTable* t = part == kPinned ? pinned_ : current_;
            // Without a table, or for the difference part without a pin, the width comes from the
            // header text alone.
            if (t && (part != kDifference || pinned_)) {
                constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
                // Lows and highs are tracked apart (the two ends of damage). Starting at the
                // extremes makes any first value replace them.
                std::array<int64_t, 2> least{kMax, kMax}, most{-kMax, -kMax};
                for (const sim::GrowthValues& v : t->rows()) {
                    const auto r = v.range(g.value);
                    for (size_t end = 0; end < 2; ++end) {
                        int64_t x = r[end];
                        // The difference is taken against the pinned value at the same level.
                        if (part == kDifference) x -= pinned_->at(v.level).range(g.value)[end];
                        least[end] = std::min(least[end], x);
                        most[end] = std::max(most[end], x);
                    }
                }
                for (const auto& ends : {least, most}) {
                    // A difference has a sign and its damage ends are joined by "/".
                    const bool sign = part == kDifference;
                    std::string text = (sign ? "+" : "") + std::to_string(ends[0]);
                    if (g.value == GrowthColumn::Damage)
                        text += (sign ? "/+" : "-") + std::to_string(ends[1]);
                    widest = std::max(widest, fonts.textWidth(kNumbers, text));
                }
            }
            // Each part gets kCellPad of padding on both sides.
            g.widths[static_cast<size_t>(part)] = widest + 2 * kCellPad;
        }
        g.width = 0;
        // The group's width is the sum of its first parts() parts.
        for (int part = 0; part < parts(); ++part) g.width += g.widths[static_cast<size_t>(part)];
        // When pinned, the group must also be wide enough for the column name across the top
        // header row.
        if (pinned_) g.width = std::max(g.width, fonts.textWidth(kHeader, std::string(name)) + 8);
    }
}

void GrowthTableView::layout() {
    // Whether the values fit beside the level column decides the horizontal bar, which takes
    // rows away.
    const int across = width() - 2 - TFlatScrollBar::kWidth - levelWidth_;
    int fromEnd = 0;
    int lastFirst = static_cast<int>(groups_.size());
    // Goes back from the last group, adding widths while they fit in across. lastFirst ends as the
    // highest first_ that still shows the last group in full. With across 300 and last widths 90,
    // 100, 120: 90 + 100 = 190 fits, 310 does not, so lastFirst = size - 2.
    while (lastFirst > 0 && fromEnd + groups_[static_cast<size_t>(lastFirst - 1)].width <= across)
        fromEnd += groups_[static_cast<size_t>(--lastFirst)].width;
    // The bar shows only when not every group fits.
    horizontal_->setVisible(lastFirst > 0);
    // When all fit, the leftover is shared equally and added to each group's current part. With
    // across 500, a total of 440 and 11 groups, each gets 5.
    spare_ = lastFirst > 0 ? 0 : (across - fromEnd) / static_cast<int>(groups_.size());
    const int bars = horizontal_->visible() ? TFlatScrollBar::kWidth : 0;
    vertical_->setBounds(width() - 1 - TFlatScrollBar::kWidth, 1, TFlatScrollBar::kWidth,
                         height() - 2 - bars);
    horizontal_->setBounds(1, height() - 1 - TFlatScrollBar::kWidth,
                           width() - 2 - TFlatScrollBar::kWidth, TFlatScrollBar::kWidth);
    const int rows = current_ || pinned_ ? GrowthTable::kLevels : 0;
    vertical_->setRange(rows - visibleRows(), visibleRows());
    horizontal_->setRange(lastFirst, static_cast<int>(groups_.size()) - lastFirst);
    // Top row and first group are clamped again, since sizes and ranges may have changed.
    setTopLevel(topLevel());
    setFirstColumn(first_);
    // A bar without a range kept its thumb at the start when the table was scrolled before.
    vertical_->setPosition(top_);
    horizontal_->setPosition(first_);
}

void GrowthTableView::setTopLevel(int level) {
    // top_ is zero-based and clamped so the last page stays full. If kLevels is 200 and 20 rows
    // show, top_ runs from 0 to 180.
    const int top = std::clamp(level - 1, 0, std::max(0, GrowthTable::kLevels - visibleRows()));
    if (top == top_) return;
    top_ = top;
    vertical_->setPosition(top);
    invalidate();
}

void GrowthTableView::setFirstColumn(int column) {
    // With the bar hidden, every group fits, so the view is pinned to the first group.
    const int first = std::clamp(column, 0, horizontal_->visible() ? horizontal_->maximum() : 0);
    if (first == first_) return;
    first_ = first;
    horizontal_->setPosition(first);
    invalidate();
}

std::string GrowthTableView::cellText(GrowthColumn value, Part part, int level,
                                      Color& colour) const {
    // colour is an out-parameter, black unless a case below changes it.
    colour = colors::black;
    if (part == kPinned) {
        colour = kPinnedText;
        return pinned_->at(level).text(value);
    }
    if (!current_) return "";
    if (part == kCurrent) return current_->at(level).text(value);
    std::string d = current_->at(level).differenceText(pinned_->at(level), value);
    // A difference is coloured by its first character: kMore for '+', kLess for '-', grey for
    // anything else.
    colour = d[0] == '+' ? kMore : d[0] == '-' ? kLess : kPinnedText;
    return d;
}

void GrowthTableView::paintHeader(Canvas& c, const Rect& area) {
    const Rect header{area.left, 1, area.right, 1 + headerHeight()};
    c.fillRect(header, sysColor(SysColor::ButtonFace));
    c.fillRect({header.left, header.bottom - 1, header.right, header.bottom},
               sysColor(SysColor::ButtonShadow));
    const unsigned centred = text::HCenter | text::VCenter | text::NoPrefix;
    c.drawText(kHeader, colors::black, {1, 1, 1 + levelWidth_, header.bottom}, "等级", centred);
    CanvasSaver saver(c);
    // Clipping keeps a partly visible group from drawing over the level column.
    c.intersectClip({1 + levelWidth_, 0, area.right, header.bottom});
    int x = 1 + levelWidth_;
    // Groups start at first_ and stop once x passes the area's right edge.
    for (size_t g = static_cast<size_t>(first_); g < groups_.size() && x < area.right; ++g) {
        const Group& group = groups_[g];
        const int width = group.width + spare_;
        const std::string name(sim::GrowthColumnTable[g].name);
        if (!pinned_) {
            c.drawText(kHeader, colors::black, {x, 1, x + width, header.bottom}, name, centred);
        } else {
            c.drawText(kHeader, colors::black, {x, 1, x + width, 1 + kHeaderRow}, name, centred);
            int px = x;
            for (size_t part = 0; part < kParts; ++part) {
                // spare_ widens only the current part, matching paintRow, so the header and cells
                // line up.
                const int w = group.widths[part] + (part == kCurrent ? spare_ : 0);
                c.drawText(kHeader, part == kCurrent ? colors::black : kPinnedText,
                           {px, 1 + kHeaderRow, px + w, header.bottom}, kPartNames[part], centred);
                px += w;
            }
        }
        x += width;
        // A 1-pixel separator at each group's right edge.
        c.fillRect({x - 1, 1, x, header.bottom}, sysColor(SysColor::ButtonShadow));
    }
}

void GrowthTableView::paintRow(Canvas& c, int level, const Rect& r) {
    // The lit row wins over the stripe, and even levels are striped.
    const Color background = level == lit_    ? lightSelectionColor()
                             : level % 2 == 0 ? kStripe
                                              : colors::white;
    c.fillRect(r, background);
    const unsigned right = text::Right | text::VCenter | text::NoPrefix;
    c.drawText(kNumbers, colors::black, {r.left, r.top, r.left + levelWidth_ - kCellPad, r.bottom},
               std::to_string(level), right);
    c.fillRect({r.left + levelWidth_ - 1, r.top, r.left + levelWidth_, r.bottom}, kFrame);
    CanvasSaver saver(c);
    c.intersectClip({r.left + levelWidth_, r.top, r.right, r.bottom});
    int x = r.left + levelWidth_;
    for (size_t g = static_cast<size_t>(first_); g < groups_.size() && x < r.right; ++g) {
        const Group& group = groups_[g];
        for (int part = 0; part < parts(); ++part) {
            const int w = group.widths[static_cast<size_t>(part)] + (part == kCurrent ? spare_ : 0);
            Color colour;
            const std::string text = cellText(group.value, Part(part), level, colour);
            c.drawText(kNumbers, colour, {x, r.top, x + w - kCellPad, r.bottom}, text, right);
            x += w;
        }
        c.fillRect({x - 1, r.top, x, r.bottom}, kRule);
    }
}

void GrowthTableView::paint(Canvas& c) {
    c.fillRect(clientRect(), colors::white);
    c.frameRect(clientRect(), kFrame);
    const Rect area = rowsArea();
    paintHeader(c, area);
    // The clip is used to skip rows outside the region being repainted.
    const Rect clip = c.clip();
    // Nothing picked: an empty table under its header.
    const int rows = current_ || pinned_ ? GrowthTable::kLevels : 0;
    // Rows run from top_ + 1 to the last visible level, capped by the row count.
    for (int level = top_ + 1; level <= std::min(rows, top_ + visibleRows()); ++level) {
        const Rect r = rowRect(level);
        if (r.intersects(clip)) paintRow(c, level, r);
    }
    // Fills the square where the two bars meet.
    if (horizontal_->visible())
        c.fillRect({width() - 1 - TFlatScrollBar::kWidth, height() - 1 - TFlatScrollBar::kWidth,
                    width() - 1, height() - 1},
                   sysColor(SysColor::ButtonFace));
    if (focused()) c.drawFocusRect(area.inflated(-1, -1));
}

bool GrowthTableView::wantsKey(const KeyEvent& e) const {
    // Chords with Ctrl or Alt are left unhandled.
    if (e.mods & (mods::Ctrl | mods::Alt)) return false;
    switch (e.key) {
        case Key::Up:
        case Key::Down:
        case Key::Left:
        case Key::Right:
        case Key::PageUp:
        case Key::PageDown:
        case Key::Home:
        case Key::End:
            return true;
        default:
            return false;
    }
}

bool GrowthTableView::keyDown(const KeyEvent& e) {
    if (!wantsKey(e)) return false;
    const int page = visibleRows();
    switch (e.key) {
        case Key::Up:
            setTopLevel(topLevel() - 1);
            break;
        case Key::Down:
            setTopLevel(topLevel() + 1);
            break;
        case Key::PageUp:
            setTopLevel(topLevel() - page);
            break;
        case Key::PageDown:
            setTopLevel(topLevel() + page);
            break;
        case Key::Home:
            setTopLevel(1);
            break;
        case Key::End:
            setTopLevel(GrowthTable::kLevels);
            break;
        case Key::Left:
            setFirstColumn(first_ - 1);
            break;
        default:
            // Only Right reaches here, since wantsKey let nothing else through.
            setFirstColumn(first_ + 1);
            break;
    }
    return true;
}

bool GrowthTableView::mouseWheel(int notches) {
    // Three rows per notch. Positive notches scroll toward level 1.
    setTopLevel(topLevel() - 3 * notches);
    return true;
}

void GrowthTableView::mouseDown(const MouseEvent&) {
    // A click only takes focus. Rows cannot be selected.
    setFocus();
}

}  // namespace lymn
