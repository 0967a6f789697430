#include "platform/Clock.h"

#include <cctype>
#include <ctime>

namespace lymn::clock {

LocalTime localNow() {
    return localTime(static_cast<int64_t>(std::time(nullptr))).value_or(LocalTime{});
}

namespace {

// The first character of a format that is neither a directive nor a letter, digit or blank.
char firstSeparator(const std::string& format, char fallback) {
    for (size_t i = 0; i < format.size(); ++i) {
        const auto c = static_cast<unsigned char>(format[i]);
        if (c == '%') {
            ++i;
            // Modifiers such as %Ey and %Od.
            if (i < format.size() && (format[i] == 'E' || format[i] == 'O')) ++i;
            continue;
        }
        if (c >= 0x80 || std::isalnum(c) || std::isspace(c)) continue;
        return static_cast<char>(c);
    }
    return fallback;
}

}  // namespace

Separators separatorsFromFormats(const std::string& dateFormat, const std::string& timeFormat) {
    return {firstSeparator(dateFormat, '/'), firstSeparator(timeFormat, ':')};
}

}  // namespace lymn::clock
