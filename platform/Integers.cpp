/*
 * Parses and converts 32-bit integers: parseInt does the reading and returns nothing on bad text,
 * strToInt turns that nothing into an Error, and checkedInt32 narrows wider results with the same
 * range test.
 */
#include "platform/Integers.h"

#include "platform/Error.h"

namespace lymn {

namespace {

[[noreturn]] void invalid(std::string_view text) {
    throw Error(formatMessage("'%s' is not a valid integer value", std::string(text)));
}

// Returns -1 for any character that is not a digit of the base; letters count only in base 16.
int digitValue(char c, int base) {
    if (c >= '0' && c <= '9') return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<int32_t> parseInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    // A "+" is taken and leaves the value positive.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int base = 10;
    // The hex prefix comes after the sign: "-$FF" reads 15 * 16 + 15 = 255, then negates to -255.
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Empty text, blanks alone, a lone sign or a bare "0x" are not numbers.
    if (i >= text.size()) return std::nullopt;
    int64_t value = 0;
    // Trailing blanks fail too, as a blank has no digit value.
    for (; i < text.size(); ++i) {
        const int d = digitValue(text[i], base);
        if (d < 0) return std::nullopt;
        value = value * base + d;
        // Far enough past the range for the test below; stopping here keeps 64 bits enough.
        if (value > int64_t{1} << 32) return std::nullopt;
    }
    // Negating after the loop lets "-2147483648" through, as its magnitude is one past the
    // positive range.
    if (negative) value = -value;
    if (!fitsInt32(value)) return std::nullopt;
    return static_cast<int32_t>(value);
}

int32_t strToInt(std::string_view text) {
    const std::optional<int32_t> value = parseInt(text);
    if (!value) invalid(text);
    return *value;
}

std::string intToStr(int64_t value) {
    return std::to_string(value);
}

int32_t checkedInt32(int64_t value) {
    if (!fitsInt32(value)) throw Error("Integer overflow");
    return static_cast<int32_t>(value);
}

}  // namespace lymn
