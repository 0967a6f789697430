// Builds made by clicks come back exactly: from their code, from their screenshot, and through
// undo and redo; and nothing but the level's own handler says that a level text is no number.
#include <random>

#include "tests/sim/SimFixture.h"

namespace lymn {
namespace {

class BuildRoundTrip : public test::SimFixture {
  protected:
    // Everything the page shows and the sheet behind it.
    std::string everything() { return run("index\ndump\nsheet"); }
    // Steps back (forward) until the history ends, with what the page showed at each step.
    std::vector<std::string> walk(const char* command) {
        std::vector<std::string> seen;
        for (std::string before = everything();;) {
            run(command);
            const std::string now = everything();
            if (now == before) return seen;
            seen.push_back(before = now);
        }
    }
};

TEST_F(BuildRoundTrip, UndoReturnsToTheLoadedRowNotToLevelOneOfTheGrowthRules) {
    start({{"yj/ss", {14, 10, 7, 11}}});
    run("pick zy 5\npick js 11");
    const std::string loaded = everything();
    // A Ranger row with tp 10 shows life 110 as loaded, 117 at level 1 by the growth rules.
    EXPECT_EQ(value("sm"), "110");
    run("level 60\nclick la\nclick da");
    for (int i = 0; i < 5 && value("EdtRank") != "1"; ++i) run("undo");
    EXPECT_EQ(everything(), loaded);
    EXPECT_EQ(value("sm"), "110");
    // A level-1 build by the growth rules travels as such in its code.
    run("level 2\nlevel 1");
    const std::string grown = everything();
    const std::string code = run("code");
    run("pick zy 1\nlevel 30");
    run("restore " + code.substr(6));
    EXPECT_EQ(everything(), grown);
    EXPECT_EQ(value("sm"), "117");
}

TEST_F(BuildRoundTrip, RandomBuildsByClicksComeBackFromCodeScreenshotUndoAndRedo) {
    // Rows of their own for every pair, so that each pick shows.
    std::mt19937 rows(20261213);
    std::map<std::string, Row> data;
    for (size_t p = 1; p < sim::ProfessionTable.size(); ++p)
        for (size_t a = 1; a < sim::AppearanceTable.size(); ++a) {
            std::uniform_int_distribution<int> v(1, 40);
            data[std::string(sim::ProfessionTable[p].code) + "/" +
                 std::string(sim::AppearanceTable[a].code)] = {v(rows), v(rows), v(rows), v(rows)};
        }
    const char* buttons[] = {"la", "ld", "ta", "td", "ya",  "yd",  "ja", "jd",
                             "da", "dd", "ma", "md", "lsa", "lsd", "xa", "xd"};
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 rng(seed);
        auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(1, n)(rng); };
        start(data);
        std::vector<std::string> steps{everything()};
        run("pick js " + std::to_string(pick(20)));
        steps.push_back(everything());
        run("pick zy " + std::to_string(pick(8)));
        steps.push_back(everything());
        for (int i = 0; i < 40; ++i) {
            const int what = pick(20);
            if (what == 1)
                run("pick js " + std::to_string(pick(20)));
            else if (what == 2)
                run("pick zy " + std::to_string(pick(8)));
            else if (what <= 5)
                run("level " + std::to_string(pick(4) == 1 ? 1 : pick(200)));
            else if (what == 6)
                run(pick(2) == 1 ? "spin up" : "spin down");
            else
                run(std::string("click ") + buttons[pick(16) - 1]);
            if (everything() != steps.back()) steps.push_back(everything());
        }
        if (value("EdtRank") == "0") run("level 1");
        if (everything() != steps.back()) steps.push_back(everything());
        const std::string end = everything();
        const std::string code = run("code").substr(6);
        ASSERT_EQ(code.size(), 22u) << seed;  // 21 characters and the line's end

        // Undo walks the steps back, every value as it was; redo walks them forward.
        EXPECT_EQ(walk("undo"), std::vector<std::string>(steps.rbegin() + 1, steps.rend())) << seed;
        walk("redo");
        EXPECT_EQ(everything(), end) << seed;

        // The code and the screenshot give the same page from wherever the window stands.
        run("pick js " + std::to_string(pick(20)) + "\nlevel " + std::to_string(pick(200)));
        run("restore " + code);
        EXPECT_EQ(everything(), end) << seed;
        const std::string shot = run("click skinButton1");
        const std::string path =
            shot.substr(shot.find("：") + 3, shot.size() - shot.find("：") - 4);
        run("pick zy " + std::to_string(pick(8)) + "\nlevel 77\nopen " + path);
        EXPECT_EQ(everything(), end) << seed;
    }
}

TEST_F(BuildRoundTrip, AfterALevelTextThatIsNoNumberOnlyTheLevelsOwnHandlerSaysSo) {
    start();
    const char* buttons[] = {"la", "ld", "ta", "td", "ya",  "yd",  "ja", "jd",
                             "da", "dd", "ma", "md", "lsa", "lsd", "xa", "xd"};
    for (const char* text : {"", "abc", "99999999999", "1 2"}) {
        run("pick js 11\npick zy 5\nlevel 15");
        EXPECT_EQ(run(std::string("level ") + text),
                  std::string("error: '") + text + "' is not a valid integer value.\n");
        for (const char* b : buttons) EXPECT_EQ(run(std::string("click ") + b), "") << b << text;
        EXPECT_EQ(run("undo\nredo\ncode"), "code: none\n") << text;
        // The spin reads the leading digits itself; only a number past 32 bits is its error.
        const std::string spun = run("spin up");
        EXPECT_EQ(spun, std::string(text) == "99999999999"
                            ? "error: '99999999999' is not a valid integer value.\n"
                            : "")
            << text;
        run("level " + std::string(text));
        EXPECT_EQ(run("pick js 3\npick zy 2"), "") << text;
    }
}

}  // namespace
}  // namespace lymn
