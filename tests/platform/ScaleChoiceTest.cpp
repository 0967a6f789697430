// The scale of the windows: which source decides, and the values that are refused.
#include <gtest/gtest.h>

#include "platform/ScaleChoice.h"

namespace lymn {
namespace {

using Sources = ScaleChoice::Sources;

// Wraps the resolution in a function that returns the same value each time and counts its calls in
// *asked, so a test can tell whether choose queried it at all.
std::function<std::optional<std::string>()> dpi(std::optional<std::string> value, int* asked) {
    return [value, asked] {
        ++*asked;
        return value;
    };
}

TEST(ScaleChoice, TheOptionThenLymnScaleThenGdkScaleThenTheDesktopsResolution) {
    int asked = 0;
    auto choose = [&](std::optional<std::string> option, std::optional<std::string> lymn,
                      std::optional<std::string> gdk, std::optional<std::string> xft) {
        // The sources are, in order, the option, LYMN_SCALE, GDK_SCALE and the resolution; only
        // the resolution is a function.
        return ScaleChoice::choose(Sources{option, lymn, gdk, dpi(xft, &asked)});
    };
    EXPECT_EQ(choose("3", "2", "1", "96").scale, 3);
    EXPECT_EQ(choose({}, "2", "3", "96").scale, 2);
    EXPECT_EQ(choose({}, {}, "3", "96").scale, 3);
    // A GDK_SCALE of 1 wins even over a resolution of 300.
    EXPECT_EQ(choose({}, {}, "1", "300").scale, 1);
    // The desktop is asked only when nothing before it is given.
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(choose({}, {}, {}, "96").scale, 1);
    // The boundaries fit dpi / 96 rounded to the nearest whole number: 143.9 gives 1.499 and scale
    // 1, 144 gives 1.5 and scale 2, 240 gives 2.5 and scale 3.
    EXPECT_EQ(choose({}, {}, {}, "143.9").scale, 1);
    EXPECT_EQ(choose({}, {}, {}, "144").scale, 2);
    EXPECT_EQ(choose({}, {}, {}, "192.000000").scale, 2);
    EXPECT_EQ(choose({}, {}, {}, "239").scale, 2);
    EXPECT_EQ(choose({}, {}, {}, "240").scale, 3);
    // 384 / 96 = 4, but the scale stops at 3.
    EXPECT_EQ(choose({}, {}, {}, "384").scale, 3);
    // With no resolution at all, the result is scale 1 and no warning.
    const ScaleChoice none = choose({}, {}, {}, {});
    EXPECT_EQ(none.scale, 1);
    EXPECT_TRUE(none.warning.empty());
    // Each of the eight choices above had only the resolution, and each asked it once.
    EXPECT_EQ(asked, 8);
}

TEST(ScaleChoice, AnythingElseIsRefusedWithOneLineAndScaleOne) {
    int asked = 0;
    // Only the exact texts 1, 2 and 3 pass, so zero, four, words, an empty text, a decimal,
    // blanks, a minus sign, two digits and a non-ASCII byte sequence are all refused.
    for (const char* bad : {"0", "4", "abc", "", "2.0", " 2", "2 ", "-1", "22", "\xe4\xba\x8c"}) {
        SCOPED_TRACE(bad);
        // A refused value decides all the same: the sources after it are not used.
        for (int source = 0; source < 3; ++source) {
            // A resolution of 300 would give 3, so a result of 1 shows that it was never reached.
            Sources s{{}, {}, {}, dpi("300", &asked)};
            (source == 0 ? s.option : source == 1 ? s.lymnScale : s.gdkScale) = bad;
            // A valid GDK_SCALE behind the bad value is ignored as well.
            if (source < 2) s.gdkScale = "3";
            const ScaleChoice c = ScaleChoice::choose(s);
            EXPECT_EQ(c.scale, 1);
            EXPECT_NE(c.warning.find(std::string("\"") + bad + "\""), std::string::npos)
                << c.warning;
            EXPECT_NE(c.warning.find(source == 0   ? "--scale"
                                     : source == 1 ? "LYMN_SCALE"
                                                   : "GDK_SCALE"),
                      std::string::npos);
            EXPECT_EQ(c.warning.find('\n'), std::string::npos);
        }
    }
    for (const char* bad : {"", "abc", "-96", "0", "96dpi", "1e3"}) {
        const ScaleChoice c = ScaleChoice::choose(Sources{{}, {}, {}, dpi(bad, &asked)});
        EXPECT_EQ(c.scale, 1) << bad;
        EXPECT_NE(c.warning.find("Xft.dpi"), std::string::npos) << bad;
    }
    // Only the six refused resolutions were asked, because bad values in the first three sources
    // never reach it.
    EXPECT_EQ(asked, 6);
    for (const char* good : {"1", "2", "3"})
        EXPECT_TRUE(ScaleChoice::choose(Sources{good, {}, {}, {}}).warning.empty());
}

TEST(ScaleChoice, ADesktopScaleTooLargeForTheScreenFallsBackToTheLargestThatFits) {
    const Size window{440, 535};
    const ScaleChoice gdk = ScaleChoice::choose(Sources{{}, {}, "2", {}});
    // 880 x 1070 is taller than 1280 x 1024: scale 1, said in one line.
    const ScaleChoice small = gdk.fittedTo({1280, 1024}, window);
    EXPECT_EQ(small.scale, 1);
    EXPECT_NE(small.warning.find("does not fit"), std::string::npos) << small.warning;
    EXPECT_EQ(small.warning.find('\n'), std::string::npos);
    // 880 x 1070 fits on 1920 x 1080, so the scale stays 2 and there is no warning.
    EXPECT_EQ(gdk.fittedTo({1920, 1080}, window).scale, 2);
    EXPECT_TRUE(gdk.fittedTo({1920, 1080}, window).warning.empty());
    // From the resolution at 288 dpi: 1320 x 1605 falls to 2 on a 1920 x 1200 screen.
    int asked = 0;
    const ScaleChoice xft = ScaleChoice::choose(Sources{{}, {}, {}, dpi("288", &asked)});
    // 288 / 96 = 3 gives 1605 rows, more than 1200 and also more than 1600, so both screens fall
    // back to 2.
    EXPECT_EQ(xft.fittedTo({1920, 1200}, window).scale, 2);
    EXPECT_EQ(xft.fittedTo({2560, 1600}, window).scale, 2);
    EXPECT_EQ(xft.fittedTo({3840, 2160}, window).scale, 3);
    // Asked for on the command line it stays; the program's variable falls back as well.
    EXPECT_EQ(ScaleChoice::choose(Sources{"2", {}, {}, {}}).fittedTo({1280, 1024}, window).scale,
              2);
    // Both 3 and 2 are too tall for 1024 rows, so the scale lands at 1.
    EXPECT_EQ(ScaleChoice::choose(Sources{{}, "3", {}, {}}).fittedTo({1280, 1024}, window).scale,
              1);
}

// An empty variable counts as unset here, unlike an empty value put straight into Sources, which
// is refused.
TEST(ScaleChoice, AnEmptyVariableCountsAsNotSet) {
    ::setenv("LYMN_TEST_SCALE_VARIABLE", "", 1);
    EXPECT_FALSE(ScaleChoice::variable("LYMN_TEST_SCALE_VARIABLE"));
    ::setenv("LYMN_TEST_SCALE_VARIABLE", "2", 1);
    EXPECT_EQ(ScaleChoice::variable("LYMN_TEST_SCALE_VARIABLE"), "2");
    ::unsetenv("LYMN_TEST_SCALE_VARIABLE");
    EXPECT_FALSE(ScaleChoice::variable("LYMN_TEST_SCALE_VARIABLE"));
}

}  // namespace
}  // namespace lymn
