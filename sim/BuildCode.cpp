/*
 * Turns a Build into a short text code and back. encode packs the picks' table indices, the level,
 * the eight point counts and the levelChanged flag into 82 bits. It pads them to 85, writes them
 * as 17 base-32 characters after kTag, and ends with a check character. decode reverses each step
 * and throws an Error with one of the messages below whenever the text, its check or the values it
 * holds do not form an allowed build.
 */
#include "sim/BuildCode.h"

#include <algorithm>
#include <cstdint>

#include "platform/Error.h"
#include "sim/CodeTables.h"

namespace lymn::sim {

namespace {

constexpr char kNotACode[] = "伙计,这不是方案代码.方案代码以LY开头,共21个字.";
constexpr char kOtherVersion[] = "这个方案代码的版本不认识,可能是更新的模拟器做的.";
constexpr char kBadCheck[] = "方案代码对不上,可能抄错了一个字.";
constexpr char kUnknownCodes[] = "方案代码里的角色或职业不存在.";
constexpr char kBadLevel[] = "方案代码里的等级不对,只能是1到200.";
constexpr char kNotPicked[] = "方案代码里没选角色和职业,却升了级.";
constexpr char kTooManyPoints[] = "方案代码里加的点比等级给的多.";

// The 32 digits leave out I, L, O and U, so the letters most easily misread never appear in a
// code.
constexpr std::string_view kDigits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kPayloadChars = 17;  // 85 bits: 82 used, the rest zero
constexpr int kPointBits = 8;

// The value of a base-32 character, read as people copy it: O as 0, I and L as 1.
int digitValue(char c) {
    // For example, 'o' becomes 'O' and then '0', giving 0, while 'U', absent from kDigits, gives
    // -1.
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (c == 'O') c = '0';
    if (c == 'I' || c == 'L') c = '1';
    const size_t at = kDigits.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The check character over the payload's values: the Luhn scheme in base 32, which catches any
// one changed character and two neighbours swapped (but for "0" and "Z").
int checkValue(const std::array<int, kPayloadChars>& values) {
    int sum = 0;
    bool twice = true;
    // Every second value from the right is doubled, starting with the last payload character, and
    // the two base-32 digits of the product are added: 20 becomes 40, which is 1 and 8, adding 9.
    for (int i = kPayloadChars - 1; i >= 0; --i, twice = !twice) {
        int v = values[static_cast<size_t>(i)];
        if (twice) {
            v *= 2;
            v = v / 32 + v % 32;
        }
        sum += v;
    }
    // The check brings the total to a multiple of 32: a sum of 70 gives 32 - 6 = 26.
    return (32 - sum % 32) % 32;
}

// The build's fields as bits, most significant first.
struct BitPacker {
    unsigned __int128 bits = 0;
    int count = 0;
    void put(uint32_t value, int width) {
        // value must fit in width bits; the field widths add up to 85, well within the 128 bits.
        bits = (bits << width) | value;
        count += width;
    }
};

struct BitReader {
    unsigned __int128 bits;
    int left;
    uint32_t take(int width) {
        // Fields come out from the top in the order they were put, because left starts at the full
        // width.
        left -= width;
        return static_cast<uint32_t>((bits >> left) & ((1u << width) - 1));
    }
};

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool startsWithLy(std::string_view t) {
    return t.size() >= 2 && std::toupper(static_cast<unsigned char>(t[0])) == 'L' &&
           std::toupper(static_cast<unsigned char>(t[1])) == 'Y';
}

}  // namespace

std::string BuildCode::encode(const Build& b) {
    const int appearance = itemIndexOf(AppearanceTable, b.appearance);
    const int profession = itemIndexOf(ProfessionTable, b.profession.empty() ? "0" : b.profession);
    if (appearance < 0 || profession < 0 || b.level < 1 || b.level > 200)
        throw Error(kUnknownCodes);
    BitPacker p;
    p.put(static_cast<uint32_t>(appearance), 5);
    p.put(static_cast<uint32_t>(profession), 4);
    p.put(static_cast<uint32_t>(b.level), 8);
    // Each count is clamped to fit its 8 bits, so a negative count is coded as 0 and one above 255
    // as 255.
    for (int v : b.attributes) p.put(static_cast<uint32_t>(std::clamp(v, 0, 255)), kPointBits);
    for (int v : b.resistances) p.put(static_cast<uint32_t>(std::clamp(v, 0, 255)), kPointBits);
    // Codes made before the bit existed read as the data row loaded, as they were shown then.
    p.put(b.level == 1 && b.levelChanged ? 1 : 0, 1);
    // Pads 85 - 82 = 3 zero bits so that the payload fills exactly 17 characters.
    p.put(0, kPayloadChars * 5 - p.count);
    std::array<int, kPayloadChars> values{};
    BitReader r{p.bits, kPayloadChars * 5};
    std::string out(kTag);
    for (int& v : values) {
        v = static_cast<int>(r.take(5));
        out += kDigits[static_cast<size_t>(v)];
    }
    out += kDigits[static_cast<size_t>(checkValue(values))];
    return out;
}

Build BuildCode::decode(std::string_view text) {
    const std::string_view t = trimmed(text);
    if (!startsWithLy(t)) throw Error(kNotACode);
    // A digit in the tag's version place that differs from kTag's is reported as another version
    // before the length is checked.
    if (t.size() >= 3 && t[2] >= '0' && t[2] <= '9' && t[2] != kTag[2]) throw Error(kOtherVersion);
    if (t.size() != kLength || t[2] != kTag[2]) throw Error(kNotACode);
    std::array<int, kPayloadChars> values{};
    unsigned __int128 bits = 0;
    for (int i = 0; i < kPayloadChars; ++i) {
        const int v = digitValue(t[kTag.size() + static_cast<size_t>(i)]);
        if (v < 0) throw Error(kNotACode);
        values[static_cast<size_t>(i)] = v;
        bits = (bits << 5) | static_cast<unsigned>(v);
    }
    const int check = digitValue(t.back());
    if (check < 0) throw Error(kNotACode);
    if (check != checkValue(values)) throw Error(kBadCheck);
    BitReader r{bits, kPayloadChars * 5};
    const auto appearance = r.take(5);
    const auto profession = r.take(4);
    Build b;
    b.level = static_cast<int>(r.take(8));
    for (int& v : b.attributes) v = static_cast<int>(r.take(kPointBits));
    for (int& v : b.resistances) v = static_cast<int>(r.take(kPointBits));
    b.levelChanged = r.take(1) != 0;
    // The 3 padding bits must read zero, otherwise the text is not a code.
    if (r.take(r.left) != 0) throw Error(kNotACode);
    if (appearance >= AppearanceTable.size() || profession >= ProfessionTable.size())
        throw Error(kUnknownCodes);
    b.appearance = std::string(AppearanceTable[appearance].code);
    b.profession = std::string(ProfessionTable[profession].code);
    if (b.level < 1 || b.level > 200 || (b.levelChanged && b.level != 1)) throw Error(kBadLevel);
    // An index of 0 in either table refuses any level above 1.
    if (b.level > 1 && (appearance == 0 || profession == 0)) throw Error(kNotPicked);
    const int free = Build::pointsOfLevel(b.level);
    auto sum = [](const std::array<int, 4>& a) { return a[0] + a[1] + a[2] + a[3]; };
    // Level 50 gives 40 free points of each kind, so attributes of 10, 10, 10 and 11, summing to
    // 41, are refused.
    if (sum(b.attributes) > free || sum(b.resistances) > free) throw Error(kTooManyPoints);
    return b;
}

}  // namespace lymn::sim
