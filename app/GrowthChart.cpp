/*
 * Draws growth curves for levels 1 to the table's last level from up to two tables, using a cached
 * bitmap layer with the hover line and panel painted over it. Each setter stores its input and
 * then calls changed(), which marks the layer stale, fits the scale and margins again, and asks
 * for a repaint. paint() redraws the layer only when it is stale, then draws the hover and the
 * focus rectangle on top. The scale covers every value that is shown, from both tables and the
 * marker, and always includes zero. The mouse and the arrow keys change only the hover level,
 * which repaints just the old and new hover rectangles.
 */
#include "app/GrowthChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/LayoutControls.h"
#include "platform/Application.h"

namespace lymn {

namespace {

using sim::GrowthColumn;

const Color kFrame = Color::rgb(0x808080);
const Color kGrid = Color::rgb(0xE6E6E6);
const Color kAxis = Color::rgb(0x808080);
const Color kAxisText = Color::rgb(0x404040);
const Color kMarkerLine = Color::rgb(0x909090);
const Color kHoverLine = Color::rgb(0x505050);
const Color kPanel = Color::rgb(0xFFFFE1);
const Color kPinnedText = Color::rgb(0x808080);
const Color kMessage = Color::rgb(0x800000);
const FontSpec kNumbers{"MS Sans Serif", 11, false, colors::black};
const FontSpec kNames = pageFont(12);
const FontSpec kMessageFont = pageFont(13);

constexpr int kTop = 10;
constexpr int kRightMargin = 10;
constexpr int kTickLength = 3;
constexpr int kPanelRow = 12;
constexpr int kPanelPad = 4;
constexpr double kLineWidth = 1.6;
constexpr std::array<double, 2> kDash{4, 3};
constexpr std::array<int, 5> kLevelTicks{1, 50, 100, 150, 200};

// A number on the value axis, short: ten thousands as 万, hundred millions as 亿.
std::string axisText(double v) {
    // Formats with two decimals, then trims trailing zeros and a bare point: 12345 becomes 1.2345,
    // then "1.23", giving "1.23万"; 20000 becomes "2.00", then "2", giving "2万".
    auto shortened = [](double x, const char* unit) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f", x);
        std::string s = buffer;
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
        return s + unit;
    };
    // Checks the larger unit first, so 150000000 gives "1.5亿". Values below 1e4 in magnitude are
    // cut to whole numbers by the cast, which rounds toward zero.
    if (std::fabs(v) >= 1e8) return shortened(v / 1e8, "亿");
    if (std::fabs(v) >= 1e4) return shortened(v / 1e4, "万");
    return std::to_string(static_cast<long long>(v));
}

// A step of 1, 2 or 5 times a power of ten giving about four intervals over the range.
double niceStep(double range) {
    // Example: a range of 730 gives raw 182.5, power 100 and n 1.825, so the step is 200. A range
    // of 1 gives a step of 0.5, which the clamp below raises to 1, so the step is never below 1.
    const double raw = range / 4;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double n = raw / power;
    const double step = (n <= 1 ? 1 : n <= 2 ? 2 : n <= 5 ? 5 : 10) * power;
    return std::max(step, 1.0);
}

}  // namespace

GrowthChart::GrowthChart(Control* parent) : Control(parent) {
    // A tab stop lets the keyboard reach the chart, so Left, Right, Home and End can move the
    // hover.
    setTabStop(true);
    setColor(colors::white);
}

Color GrowthChart::seriesColor(GrowthColumn c) {
    static constexpr std::array<uint32_t, sim::kGrowthColumnCount> kColors = {
        0xB03A2E,  // strength
        0xB8860B,  // constitution
        0x6A4FB3,  // spirit
        0x5D6D7E,  // sinew
        0x008040,  // life: the green of the window's value bands
        0x1F5FBF,  // mana
        0xDA7607,  // stamina: the orange of the level caption
        0x800000,  // attack
        0xC0407A,  // damage
        0x800080,  // defence
        0x17899A,  // spell effect
    };
    // The colour is found by the enum value of the column, so the table's order must follow the
    // GrowthColumn enumerators.
    return Color::rgb(kColors[static_cast<size_t>(c)]);
}

void GrowthChart::setTables(const sim::GrowthTable* current, const sim::GrowthTable* pinned) {
    // Unlike the other setters, this one has no equality check, so passing the same pointers again
    // still refits the scale and redraws the layer.
    current_ = current;
    pinned_ = pinned;
    changed();
}

void GrowthChart::setShown(const GrowthColumns& shown) {
    // An unchanged value returns early, so the layer is not rebuilt for nothing.
    if (shown == shown_) return;
    shown_ = shown;
    changed();
}

void GrowthChart::setMarker(const std::optional<GrowthMarker>& marker) {
    if (marker == marker_) return;
    marker_ = marker;
    changed();
}

void GrowthChart::setMessage(const std::string& text) {
    if (text == message_) return;
    message_ = text;
    changed();
}

void GrowthChart::changed() {
    // The scale and margins are refitted before invalidate(), so the next paint's drawLayer uses
    // the new geometry.
    layerValid_ = false;
    fitScale();
    invalidate();
}

void GrowthChart::resized() {
    // A new size moves the plot area and can require a bigger layer, so everything is redone.
    changed();
}

bool GrowthChart::hasCurves() const {
    // A message hides the curves even when tables are set. The hover and the keys check this too.
    return message_.empty() && (current_ || pinned_);
}

void GrowthChart::fitScale() {
    double lo = 0, hi = 0;
    bool any = false;
    auto take = [&](double v) {
        // The first value sets both ends, and later values only widen them. When nothing is shown,
        // lo and hi both stay 0.
        lo = any ? std::min(lo, v) : v;
        hi = any ? std::max(hi, v) : v;
        any = true;
    };
    for (const auto& info : sim::GrowthColumnTable) {
        if (!shown_[static_cast<size_t>(info.column)]) continue;
        for (const sim::GrowthTable* t : {current_, pinned_}) {
            if (!t) continue;
            for (const sim::GrowthValues& v : t->rows())
                for (int32_t x : v.range(info.column)) take(x);
        }
        if (marker_)
            if (const auto& m = marker_->values[static_cast<size_t>(info.column)])
                for (int32_t x : *m) take(x);
    }
    // Zero stays in view: the curves read as growth from nothing.
    lo = std::min(lo, 0.0);
    hi = std::max(hi, 0.0);
    // With all values 0, or nothing shown, hi becomes 1, so the range is never zero and yOf never
    // divides by zero.
    if (hi <= lo) hi = lo + 1;
    step_ = niceStep(hi - lo);
    // The ends are rounded outward to multiples of the step. For example, 0 to 730 with a step of
    // 200 becomes 0 to 800.
    bottom_ = std::floor(lo / step_) * step_;
    top_ = std::ceil(hi / step_) * step_;
    int widest = 0;
    // Half a step of slack in the loop bound keeps the top tick despite floating-point drift.
    // Without an application, the margins keep their earlier values.
    if (Application* app = application())
        for (double v = bottom_; v <= top_ + step_ / 2; v += step_)
            widest = std::max(widest, app->fonts().textWidth(kNumbers, axisText(v)));
    leftMargin_ = std::max(widest + 8, 26);
    if (Application* app = application()) {
        // Room for the last level's label centred on the right edge, and for a line of the
        // taller of the axis fonts under the ticks.
        FontSystem& fonts = app->fonts();
        const std::string last = std::to_string(kLevelTicks.back());
        // Half the width of the last level's label, plus 3, so the centred label fits inside the
        // control. The margin is never less than kRightMargin.
        rightMargin_ = std::max(kRightMargin, (fonts.textWidth(kNumbers, last) + 1) / 2 + 3);
        bottomMargin_ = kTickLength +
                        std::max(fonts.metrics(kNumbers).height(), fonts.metrics(kNames).height()) +
                        3;
    }
}

Rect GrowthChart::plotArea() const {
    // The rectangle is left, top, right, bottom. The curves fill the control apart from the
    // margins that fitScale measured.
    return {leftMargin_, kTop, width() - rightMargin_, height() - bottomMargin_};
}

double GrowthChart::xOf(int level) const {
    const Rect p = plotArea();
    // Level 1 sits on the centre of the first pixel column (left + 0.5), and the last level sits
    // on the centre of the last column (right − 0.5).
    return p.left + 0.5 + (level - 1) * (p.width() - 1) / double(sim::GrowthTable::kLevels - 1);
}

double GrowthChart::yOf(double value) const {
    const Rect p = plotArea();
    // bottom_ maps to the centre of the lowest pixel row and top_ to the centre of the highest.
    // top_ is always above bottom_.
    return p.bottom - 0.5 - (value - bottom_) / (top_ - bottom_) * (p.height() - 1);
}

int GrowthChart::levelAt(int x) const {
    const Rect p = plotArea();
    // 0 means no level. This is returned outside the plot, or when the plot is too narrow to map
    // levels.
    if (x < p.left || x >= p.right || p.width() < 2) return 0;
    // This is the inverse of xOf, rounded to the nearest level. x = left gives 1, and x = right −
    // 1 gives the last level.
    const double t = (x - p.left) / double(p.width() - 1);
    return std::clamp(static_cast<int>(std::lround(t * (sim::GrowthTable::kLevels - 1))) + 1, 1,
                      sim::GrowthTable::kLevels);
}

Rect GrowthChart::hoverLineRect(int level) const {
    // With no level the rectangle is empty, so invalidating or filling it does nothing.
    if (level < 1) return {};
    const Rect p = plotArea();
    const int x = static_cast<int>(std::floor(xOf(level)));
    return {x, p.top, x + 1, p.bottom};
}

void GrowthChart::drawLayer() {
    Application* app = application();
    if (!app) return;
    const int s = scale();
    // The bitmap is reallocated only when the size or the pixel scale has changed. Otherwise it is
    // only cleared.
    if (layer_.width() != width() || layer_.height() != height() || layer_.scale() != s)
        layer_.resize(width(), height(), colors::white, s);
    Canvas c(layer_, &app->fonts());
    c.fillRect(clientRect(), colors::white);
    c.frameRect(clientRect(), kFrame);
    if (!message_.empty()) {
        drawMessage(c);
    } else if (current_ || pinned_) {
        drawAxes(c);
        // The saver restores the clip afterwards, so only the curves and the marker are cut to the
        // plot area, not the axis labels.
        CanvasSaver saver(c);
        c.intersectClip(plotArea());
        // The pinned table is drawn first, so the current build's solid lines lie over its dashed
        // ones.
        if (pinned_) drawCurves(c, *pinned_, true);
        if (current_) drawCurves(c, *current_, false);
        drawMarker(c);
    }
    layerValid_ = true;
}

void GrowthChart::drawMessage(Canvas& c) {
    c.drawText(kMessageFont, kMessage, clientRect().inflated(-8, -8), message_,
               text::HCenter | text::VCenter | text::NoPrefix);
}

void GrowthChart::drawAxes(Canvas& c) {
    const Rect p = plotArea();
    for (double v = bottom_; v <= top_ + step_ / 2; v += step_) {
        const int y = static_cast<int>(std::floor(yOf(v)));
        // The zero line takes the axis colour, and the other value lines are grid. Labels are
        // right-aligned to end 4 pixels left of the plot.
        c.fillRect({p.left, y, p.right, y + 1}, v == 0 ? kAxis : kGrid);
        const Rect label{0, y - 7, p.left - 4, y + 8};
        c.drawText(kNumbers, kAxisText, label, axisText(v),
                   text::Right | text::VCenter | text::NoPrefix | text::NoClip);
    }
    for (int level : kLevelTicks) {
        const int x = static_cast<int>(std::floor(xOf(level)));
        // Level 1 gets no grid line because the left axis drawn below covers that column.
        if (level > 1) c.fillRect({x, p.top, x + 1, p.bottom}, kGrid);
        c.fillRect({x, p.bottom, x + 1, p.bottom + kTickLength}, kAxis);
        const Rect label{x - 20, p.bottom + kTickLength, x + 21, height() - 1};
        c.drawText(kNumbers, kAxisText, label, std::to_string(level),
                   text::HCenter | text::Top | text::NoPrefix);
    }
    c.fillRect({p.left, p.top, p.left + 1, p.bottom}, kAxis);
    c.fillRect({p.left, p.bottom - 1, p.right, p.bottom}, kAxis);
    // On the line of the levels, left of the first one's label.
    const int first = c.measureText(kNumbers, std::to_string(kLevelTicks.front())).width;
    c.drawText(kNames, kAxisText,
               {2, p.bottom + kTickLength, p.left - (first + 1) / 2 - 4, height() - 1}, "等级",
               text::Right | text::Top | text::NoPrefix);
}

void GrowthChart::drawCurves(Canvas& c, const sim::GrowthTable& table, bool dashed) {
    // One buffer is reused for every line, since each line has one point per level.
    std::vector<PointF> points(sim::GrowthTable::kLevels);
    for (const auto& info : sim::GrowthColumnTable) {
        if (!shown_[static_cast<size_t>(info.column)]) continue;
        // Damage is drawn as two lines, its low and high ends. Every other column uses only the
        // first element of its range.
        const size_t ends = info.column == GrowthColumn::Damage ? 2 : 1;
        for (size_t end = 0; end < ends; ++end) {
            for (int level = 1; level <= sim::GrowthTable::kLevels; ++level)
                points[static_cast<size_t>(level - 1)] = {
                    xOf(level), yOf(table.at(level).range(info.column)[end])};
            // An empty dash span draws a solid line.
            painter_.polyline(c, points, kLineWidth, seriesColor(info.column),
                              dashed ? std::span<const double>(kDash) : std::span<const double>());
        }
    }
}

void GrowthChart::drawMarker(Canvas& c) {
    // A marker outside the table's levels draws nothing, not even the dotted line.
    if (!marker_ || marker_->level < 1 || marker_->level > sim::GrowthTable::kLevels) return;
    const Rect p = plotArea();
    const double x = xOf(marker_->level);
    // A dotted upright line: two units drawn, two left out.
    const int column = static_cast<int>(std::floor(x));
    // Each step of 4 pixels fills 2. The last dash is cut at the plot bottom.
    for (int y = p.top; y < p.bottom; y += 4)
        c.fillRect({column, y, column + 1, std::min(y + 2, p.bottom)}, kMarkerLine);
    for (const auto& info : sim::GrowthColumnTable) {
        const auto& v = marker_->values[static_cast<size_t>(info.column)];
        if (!shown_[static_cast<size_t>(info.column)] || !v) continue;
        for (int32_t end : *v) {
            // A larger white disc under the coloured one gives each dot a halo, so it stands out
            // where curves cross.
            painter_.disc(c, {x, yOf(end)}, 3.4, colors::white);
            painter_.disc(c, {x, yOf(end)}, 2.4, seriesColor(info.column));
        }
    }
}

Rect GrowthChart::hoverPanelRect(int level) const {
    Application* app = application();
    if (level < 1 || !app || !hasCurves()) return {};
    FontSystem& fonts = app->fonts();
    // values starts at the width of the title row, so the value column always leaves room for the
    // title.
    int rows = 1, names = 0, values = fonts.textWidth(kNames, "等级 " + std::to_string(level));
    int pins = 0;
    for (const auto& info : sim::GrowthColumnTable) {
        if (!shown_[static_cast<size_t>(info.column)]) continue;
        ++rows;
        names = std::max(names, fonts.textWidth(kNames, info.name));
        if (current_)
            values =
                std::max(values, fonts.textWidth(kNumbers, current_->at(level).text(info.column)));
        if (pinned_)
            pins = std::max(pins, fonts.textWidth(kNumbers, pinned_->at(level).text(info.column)));
    }
    // 12 covers the 9-pixel swatch and its gap, and 8 separates the columns. The pinned column is
    // added only when a pinned table exists.
    const int w = 2 * kPanelPad + 12 + names + 8 + values + (pinned_ ? 8 + pins : 0);
    const int h = 2 * kPanelPad + rows * kPanelRow;
    const Rect p = plotArea();
    const int lineX = hoverLineRect(level).left;
    int x = lineX + 8;
    // The panel goes 8 pixels right of the line. If it would pass the plot's right edge, it goes 8
    // pixels left of the line instead, but never left of x = 1.
    if (x + w > p.right) x = std::max(1, lineX - 8 - w);
    return Rect::xywh(x, p.top + 4, w, h);
}

void GrowthChart::drawHover(Canvas& c) {
    c.fillRect(hoverLineRect(hover_), kHoverLine);
    const Rect panel = hoverPanelRect(hover_);
    c.fillRect(panel, kPanel);
    c.frameRect(panel, colors::black);
    const Rect inner = panel.inflated(-kPanelPad, -kPanelPad);
    const unsigned flags = text::NoPrefix | text::VCenter;
    int y = inner.top;
    c.drawText(kNames, colors::black, {inner.left, y, inner.right, y + kPanelRow},
               "等级 " + std::to_string(hover_), flags);
    // The pinned build's values stand in their own column on the right.
    int pinsLeft = inner.right;
    // pinsLeft ends at the left edge of the widest pinned value, and the current values are
    // right-aligned 8 pixels before it.
    if (pinned_)
        for (const auto& info : sim::GrowthColumnTable)
            if (shown_[static_cast<size_t>(info.column)])
                pinsLeft = std::min(
                    pinsLeft, inner.right - application()->fonts().textWidth(
                                                kNumbers, pinned_->at(hover_).text(info.column)));
    const int valuesRight = pinned_ ? pinsLeft - 8 : inner.right;
    for (const auto& info : sim::GrowthColumnTable) {
        if (!shown_[static_cast<size_t>(info.column)]) continue;
        y += kPanelRow;
        const int mid = y + kPanelRow / 2;
        c.fillRect({inner.left, mid - 1, inner.left + 9, mid + 1}, seriesColor(info.column));
        c.drawText(kNames, colors::black, {inner.left + 12, y, inner.right, y + kPanelRow},
                   info.name, flags);
        if (current_)
            c.drawText(kNumbers, colors::black, {inner.left, y, valuesRight, y + kPanelRow},
                       current_->at(hover_).text(info.column), flags | text::Right);
        if (pinned_)
            c.drawText(kNumbers, kPinnedText, {inner.left, y, inner.right, y + kPanelRow},
                       pinned_->at(hover_).text(info.column), flags | text::Right);
    }
}

void GrowthChart::paint(Canvas& c) {
    if (!layerValid_) drawLayer();
    c.drawBitmap(layer_, {0, 0});
    // The hover is painted fresh over the cached layer every time, so moving it never rebuilds the
    // layer.
    if (hover_ > 0 && hasCurves()) drawHover(c);
    if (focused()) c.drawFocusRect(clientRect().inflated(-2, -2));
}

void GrowthChart::setHoverLevel(int level) {
    // The level is clamped to 0 through the last level, where 0 clears the hover.
    level = std::clamp(level, 0, sim::GrowthTable::kLevels);
    if (level == hover_) return;
    // The old line and panel are invalidated before hover_ changes, so their pixels are repainted
    // with the layer beneath.
    if (hover_ > 0) {
        invalidate(hoverLineRect(hover_));
        invalidate(hoverPanelRect(hover_));
    }
    hover_ = level;
    if (hover_ > 0 && hasCurves()) {
        invalidate(hoverLineRect(hover_));
        invalidate(hoverPanelRect(hover_));
    }
}

bool GrowthChart::wantsKey(const KeyEvent& e) const {
    // Ctrl and Alt combinations are passed on to other handlers, even with an arrow key.
    if (e.mods & (mods::Ctrl | mods::Alt)) return false;
    return e.key == Key::Left || e.key == Key::Right || e.key == Key::Home || e.key == Key::End;
}

bool GrowthChart::keyDown(const KeyEvent& e) {
    if (!wantsKey(e) || !hasCurves()) return false;
    // The first press starts from the hover, else the marker's level, else 1. With a marker at 40
    // and no hover, Right shows 40, and the next Right shows 41.
    const int from = hover_ > 0 ? hover_ : marker_ && marker_->level > 0 ? marker_->level : 1;
    switch (e.key) {
        case Key::Left:
            setHoverLevel(hover_ > 0 ? std::max(1, from - 1) : from);
            break;
        case Key::Right:
            setHoverLevel(hover_ > 0 ? std::min(sim::GrowthTable::kLevels, from + 1) : from);
            break;
        case Key::Home:
            setHoverLevel(1);
            break;
        // End is the only other key that wantsKey lets through.
        default:
            setHoverLevel(sim::GrowthTable::kLevels);
            break;
    }
    return true;
}

void GrowthChart::mouseDown(const MouseEvent&) {
    // Clicking takes the focus, so the keys work after a click on the chart.
    setFocus();
}

void GrowthChart::mouseMove(const MouseEvent& e) {
    const Rect p = plotArea();
    setHoverLevel(p.contains(e.pos) ? levelAt(e.pos.x) : 0);
}

void GrowthChart::mouseLeave() {
    setHoverLevel(0);
}

void GrowthChart::focusIn() {
    // The focus rectangle is drawn in paint over the whole client area, so any change of focus
    // repaints the whole chart.
    invalidate();
}

void GrowthChart::focusOut() {
    invalidate();
}

}  // namespace lymn
