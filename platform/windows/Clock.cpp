#include "platform/Clock.h"

#include <windows.h>

#include <ctime>

namespace lymn::clock {

std::optional<LocalTime> localTime(int64_t seconds) {
    const auto t = static_cast<__time64_t>(seconds);
    std::tm tm{};
    if (_localtime64_s(&tm, &t) != 0) return std::nullopt;
    return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                     tm.tm_hour,        tm.tm_min,     tm.tm_sec};
}

namespace {

// The first character of a separator the user's locale gives, when it is a plain character.
char separator(LCTYPE what, char fallback) {
    wchar_t text[8] = L"";
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, what, text, 8) < 2) return fallback;
    return text[0] > 0x20 && text[0] < 0x7F ? static_cast<char>(text[0]) : fallback;
}

}  // namespace

Separators localeSeparators() {
    return {separator(LOCALE_SDATE, '/'), separator(LOCALE_STIME, ':')};
}

}  // namespace lymn::clock
