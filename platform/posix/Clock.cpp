/*
 * Turns epoch seconds into local calendar fields, and reads the locale's date and time formats to
 * find their separators.
 */
#include "platform/Clock.h"

#include <langinfo.h>

#include <ctime>

namespace lymn::clock {

std::optional<LocalTime> localTime(int64_t seconds) {
    const auto t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return std::nullopt;
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted to plain numbers.
    return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                     tm.tm_hour,        tm.tm_min,     tm.tm_sec};
}

Separators localeSeparators() {
    const char* d = nl_langinfo(D_FMT);
    const char* t = nl_langinfo(T_FMT);
    return separatorsFromFormats(d ? d : "", t ? t : "");
}

}  // namespace lymn::clock
