/*
 * Turns the scale sources into one ScaleChoice. choose walks the explicit sources in order and
 * falls back to the desktop resolution. fittedTo later lowers a desktop-derived scale that would
 * not fit the screen. Bad input never fails; it gives scale 1 with a one-line warning.
 */
#include "platform/ScaleChoice.h"

#include <cstdlib>
#include <string_view>

namespace lymn {

namespace {

std::optional<int> parseScale(std::string_view text) {
    // Exactly one character from 1 to 3: "2.0", " 2" and "4" are all refused.
    if (text.size() != 1 || text[0] < '1' || text[0] > '3') return std::nullopt;
    return text[0] - '0';
}

// A resolution in dots per inch: digits with an optional fraction ("96", "192.0").
std::optional<double> parseDpi(const std::string& text) {
    if (text.empty() || text.size() > 16) return std::nullopt;
    char* end = nullptr;
    const double dpi = std::strtod(text.c_str(), &end);
    // strtod must use every character, and !(dpi > 0) also refuses NaN.
    if (end != text.c_str() + text.size() || !(dpi > 0) || dpi > 10000) return std::nullopt;
    // Only digits and dots pass, so forms strtod would accept, such as "1e2", "+96" or " 96", are
    // refused.
    if (text.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    return dpi;
}

ScaleChoice refused(const std::string& value, const char* source) {
    return {1, "lymn-sim: the scale \"" + value + "\" from " + source +
                   " is not 1, 2 or 3; the window is drawn at scale 1"};
}

}  // namespace

ScaleChoice ScaleChoice::choose(const Sources& sources) {
    const std::pair<const std::optional<std::string>*, const char*> given[] = {
        {&sources.option, "--scale"},
        {&sources.lymnScale, "LYMN_SCALE"},
        {&sources.gdkScale, "GDK_SCALE"}};
    // The first source that is set decides even when its value is bad: a bad --scale gives scale 1
    // with a warning, and LYMN_SCALE is never looked at.
    for (const auto& [value, source] : given) {
        if (!*value) continue;
        // fromOption is true only for "--scale", the one source name that starts with a dash.
        if (const auto scale = parseScale(**value)) return {*scale, {}, source[0] == '-'};
        return refused(**value, source);
    }
    // xftDpi is called only when no option or variable is set, and an empty function counts as no
    // answer.
    const std::optional<std::string> dpiText = sources.xftDpi ? sources.xftDpi() : std::nullopt;
    if (!dpiText) return {};
    const std::optional<double> dpi = parseDpi(*dpiText);
    if (!dpi)
        return {1, "lymn-sim: the desktop's Xft.dpi \"" + *dpiText +
                       "\" is not a resolution; the window is drawn at scale 1"};
    // 96 dpi gives 1, 192 gives 2, and 240 or more gives 3.
    return {*dpi >= 240 ? 3 : *dpi >= 144 ? 2 : 1, {}};
}

ScaleChoice ScaleChoice::fittedTo(Size deviceArea, Size window) const {
    auto fits = [&](int s) {
        return window.width * s <= deviceArea.width && window.height * s <= deviceArea.height;
    };
    if (fromOption || scale == 1 || fits(scale)) return *this;
    int s = scale;
    while (s > 1 && !fits(s)) --s;
    ScaleChoice fitted = *this;
    fitted.scale = s;
    fitted.warning = "lymn-sim: at scale " + std::to_string(scale) + " the window (" +
                     std::to_string(window.width * scale) + " x " +
                     std::to_string(window.height * scale) + ") does not fit the screen's " +
                     std::to_string(deviceArea.width) + " x " + std::to_string(deviceArea.height) +
                     "; it is drawn at scale " + std::to_string(s);
    return fitted;
}

std::optional<std::string> ScaleChoice::variable(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return std::nullopt;
    return std::string(v);
}

}  // namespace lymn
