// Build codes: every build the window can show travels and comes back whole; anything else is
// refused with one clear reason.
#include <gtest/gtest.h>

#include <random>

#include "platform/Error.h"
#include "sim/BuildCode.h"
#include "sim/CodeTables.h"

namespace lymn::sim {
namespace {

// Picks a table index from 1 to 20 and one from 1 to 8, and a level from 1 to 200; levelChanged
// can only be set at level 1. Each pool is handed out greedily from the level's budget, so its sum
// never exceeds pointsOfLevel(level).
Build randomBuild(std::mt19937& rng) {
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    Build b;
    b.appearance = std::string(AppearanceTable[static_cast<size_t>(1 + pick(20))].code);
    b.profession = std::string(ProfessionTable[static_cast<size_t>(1 + pick(8))].code);
    b.level = 1 + pick(200);
    b.levelChanged = b.level == 1 && pick(2) == 1;
    for (auto* pool : {&b.attributes, &b.resistances}) {
        // Each pool starts from the full budget, so neither pool uses up the other's points.
        int left = Build::pointsOfLevel(b.level);
        for (int& v : *pool) {
            v = pick(left + 1);
            left -= v;
        }
    }
    return b;
}

// Returns decode's error message, or "accepted" when nothing is thrown. Only Error is caught, so
// any other exception fails the test.
std::string refusal(std::string_view text) {
    try {
        BuildCode::decode(text);
    } catch (const Error& e) {
        return e.what();
    }
    return "accepted";
}

TEST(BuildCode, RandomBuildsComeBackWholeInShortPrintableCodes) {
    std::mt19937 rng(12);
    for (int i = 0; i < 5000; ++i) {
        const Build b = randomBuild(rng);
        const std::string code = BuildCode::encode(b);
        // kLength is 21: LY1, 17 payload characters and one check character.
        ASSERT_EQ(code.size(), BuildCode::kLength);
        ASSERT_LT(code.size(), 40u);
        ASSERT_EQ(code.substr(0, 3), "LY1");
        // The code uses only letters and digits, so it can be copied as a single word.
        for (char c : code) ASSERT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << code;
        ASSERT_EQ(BuildCode::decode(code), b) << code;
        // As a chat may change it: lower case, blanks around, O and I for 0 and 1.
        std::string sloppy = code;
        for (char& c : sloppy) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (c == '0') c = 'o';
            // Index 2 is the 1 of the LY1 prefix and is kept; every other 1 becomes i.
            if (c == '1' && &c != &sloppy[2]) c = 'i';
        }
        // Decoding ignores case and blanks around the code, and reads o and i as 0 and 1.
        ASSERT_EQ(BuildCode::decode("  " + sloppy + "\n"), b) << sloppy;
    }
    // The start: nothing picked at level 1.
    const Build start{"", "0", 1, {}, {}};
    EXPECT_EQ(BuildCode::decode(BuildCode::encode(start)), start);
}

TEST(BuildCode, EveryChangedCharacterAndNearlyEverySwapIsCaught) {
    std::mt19937 rng(7);
    // The 32-character alphabet has no I, L, O or U.
    const std::string digits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    for (int i = 0; i < 200; ++i) {
        const std::string code = BuildCode::encode(randomBuild(rng));
        // The loop starts at 3 because the prefix is checked separately.
        for (size_t at = 3; at < code.size(); ++at) {
            for (char d : digits) {
                if (d == code[at]) continue;
                std::string changed = code;
                changed[at] = d;
                ASSERT_NE(refusal(changed), "accepted") << code << " -> " << changed;
            }
            if (at + 1 < code.size() && code[at] != code[at + 1]) {
                std::string swapped = code;
                std::swap(swapped[at], swapped[at + 1]);
                const std::string pair{code[at], code[at + 1]};
                // A swap of 0 and Z is left out of this check.
                if (pair != "0Z" && pair != "Z0") {
                    ASSERT_NE(refusal(swapped), "accepted") << code << " -> " << swapped;
                }
            }
        }
    }
}

TEST(BuildCode, EachRefusalSaysWhatIsWrong) {
    const Build good{"wwl", "jg", 50, {10, 10, 10, 10}, {40, 0, 0, 0}};
    const std::string code = BuildCode::encode(good);
    EXPECT_EQ(refusal(code), "accepted");
    // Wrong text, empty text, a cut-off code and one character too many all get the same refusal.
    EXPECT_NE(refusal("hello").find("不是方案代码"), std::string::npos);
    EXPECT_NE(refusal("").find("不是方案代码"), std::string::npos);
    EXPECT_NE(refusal(code.substr(0, 20)).find("不是方案代码"), std::string::npos);
    EXPECT_NE(refusal(code + "0").find("不是方案代码"), std::string::npos);
    // Another version number is refused for its version, even when nothing follows it.
    EXPECT_NE(refusal("LY2" + code.substr(3)).find("版本"), std::string::npos);
    EXPECT_NE(refusal("LY9").find("版本"), std::string::npos);
    std::string wrongCheck = code;
    wrongCheck.back() = wrongCheck.back() == 'A' ? 'B' : 'A';
    EXPECT_NE(refusal(wrongCheck).find("抄错"), std::string::npos);
    std::string badChar = code;
    // U is outside the alphabet, so the code is refused as text, not for its check character.
    badChar[10] = 'U';
    EXPECT_NE(refusal(badChar).find("不是方案代码"), std::string::npos);

    // Codes made by hand with the right check character but impossible contents.
    auto forged = [](uint32_t appearance, uint32_t profession, uint32_t level,
                     std::array<int, 8> points, bool levelChanged = false) {
        // Re-encode the fields by writing them through the bit layout: appearance 5 bits,
        // profession 4, level 8, then eight counts of 8, and the bit of a level set at 1.
        unsigned __int128 bits = appearance;
        bits = (bits << 4) | profession;
        bits = (bits << 8) | level;
        for (int p : points) bits = (bits << 8) | static_cast<unsigned>(p);
        bits = (bits << 1) | (levelChanged ? 1u : 0u);
        // 5 + 4 + 8 + 64 + 1 = 82 bits; the three zero bits make 85 = 17 x 5, one base-32 digit
        // per 5 bits.
        bits <<= 3;
        const std::string digits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
        std::string payload;
        // Digits run from the highest 5 bits down, i = 16 first.
        for (int i = 16; i >= 0; --i)
            payload += digits[static_cast<size_t>((bits >> (5 * i)) & 31)];
        // The check character is whichever of the 32 the reader takes.
        for (char c : digits) {
            const std::string candidate = "LY1" + payload + c;
            // The first candidate that is not refused for its check character is the one decode
            // computes, whatever else is wrong with the code.
            if (refusal(candidate).find("抄错") == std::string::npos) return candidate;
        }
        return std::string("no check character fits");
    };
    // Level 50 allows 40 attribute points and 40 resistance points.
    EXPECT_EQ(refusal(forged(1, 1, 50, {10, 10, 10, 10, 40, 0, 0, 0})), "accepted");
    EXPECT_TRUE(BuildCode::decode(forged(1, 1, 1, {}, true)).levelChanged);
    // levelChanged is allowed at level 1 only.
    EXPECT_NE(refusal(forged(1, 1, 50, {}, true)).find("等级"), std::string::npos);
    // Indices past the last table entries, 20 and 8, do not exist.
    EXPECT_NE(refusal(forged(21, 1, 50, {})).find("不存在"), std::string::npos);
    EXPECT_NE(refusal(forged(1, 9, 50, {})).find("不存在"), std::string::npos);
    EXPECT_NE(refusal(forged(1, 1, 0, {})).find("等级"), std::string::npos);
    EXPECT_NE(refusal(forged(1, 1, 201, {})).find("等级"), std::string::npos);
    // Nothing picked is refused at level 2, though the start at level 1 allows it.
    EXPECT_NE(refusal(forged(0, 1, 2, {})).find("没选"), std::string::npos);
    EXPECT_NE(refusal(forged(1, 0, 2, {})).find("没选"), std::string::npos);
    // 41 attribute points are more than the 40 that level 50 allows.
    EXPECT_NE(refusal(forged(1, 1, 50, {10, 10, 10, 11, 0, 0, 0, 0})).find("多"),
              std::string::npos);
    EXPECT_NE(refusal(forged(1, 1, 50, {0, 0, 0, 0, 0, 0, 0, 41})).find("多"), std::string::npos);
    // At level 10 even one point is too many.
    EXPECT_NE(refusal(forged(1, 1, 10, {1, 0, 0, 0, 0, 0, 0, 0})).find("多"), std::string::npos);
}

TEST(BuildCode, RandomBytesOfEveryLengthAreRefusedWithABox) {
    std::mt19937 rng(99);
    for (size_t length = 0; length <= 200; ++length)
        for (int i = 0; i < 20; ++i) {
            std::string text(length, '\0');
            for (char& c : text) c = static_cast<char>(rng());
            // Half of the texts begin with as much of LY1 as fits, so they get past the prefix
            // check.
            if (i % 2)
                text.replace(0, std::min<size_t>(3, length),
                             std::string("LY1").substr(0, std::min<size_t>(3, length)));
            EXPECT_NE(refusal(text), "accepted") << length;
        }
}

}  // namespace
}  // namespace lymn::sim
