/*
 * Checks the build store end to end: saving, listing, finding, renaming and removing named builds,
 * and reopening the same folder. It also covers names refused before anything is written, damaged
 * files moved aside under a numbered name with a fresh store started, an empty file taken as a new
 * store, a missing folder reported as read-only, and a store of a newer version read but never
 * changed. The fixture's `now` feeds the clock given to each store, so every change is stamped
 * with the second set just before it.
 */
#include "store/BuildStore.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "tests/store/BuildStoreFixture.h"

namespace lymn::store {
namespace {

using namespace buildTexts;

TEST_F(BuildStoreTest, SavesListsReplacesRenamesRemovesAndReopens) {
    BuildStore store(dir, clock());
    EXPECT_TRUE(store.writable());
    EXPECT_EQ(store.whyReadOnly(), "");
    EXPECT_FALSE(store.movedAside());
    // Opening a store creates its file at once, before any build is saved.
    EXPECT_TRUE(fs::exists(file()));
    EXPECT_TRUE(store.list().empty());

    now = 100;
    store.save("甲", "CODE-A1");
    now = 200;
    store.save("乙", "CODE-B1");
    store.save("丙", "CODE-C1");
    auto builds = store.list();
    ASSERT_EQ(builds.size(), 3u);
    // Newest first; at the same second the later build first.
    EXPECT_EQ(builds[0].name, "丙");
    EXPECT_EQ(builds[1].name, "乙");
    EXPECT_EQ(builds[2].name, "甲");
    // Ids grow with each save, and that order settles builds of the same second: 丙 was saved after
    // 乙 at 200, so it lists first.
    EXPECT_GT(builds[0].id, builds[1].id);
    EXPECT_EQ(builds[1].code, "CODE-B1");
    EXPECT_EQ(builds[1].changedAt, 200);
    EXPECT_EQ(builds[2].changedAt, 100);
    const int64_t a = builds[2].id, b = builds[1].id;
    int64_t c = builds[0].id;

    // Saving again under a name replaces the code and the time; the build takes a new id, so
    // that it comes first also among builds of the same second, and its old id names nothing.
    now = 300;
    // a2 is larger than every id given so far, c included, so the replaced build takes a new id
    // instead of keeping a.
    const int64_t a2 = store.save("甲", "CODE-A2");
    EXPECT_GT(a2, c);
    builds = store.list();
    ASSERT_EQ(builds.size(), 3u);
    EXPECT_EQ(builds[0], (SavedBuild{a2, "甲", "CODE-A2", 300}));
    EXPECT_EQ(store.find("乙"), (SavedBuild{b, "乙", "CODE-B1", 200}));
    EXPECT_FALSE(store.find("丁"));
    // The id the build had before it was replaced no longer names anything, so renaming it fails
    // as if the build were gone.
    EXPECT_EQ(errorOf([&] { store.rename(a, "庚"); }), kBuildGone);
    // With the clock set back to 200, the time ranks first and the id only breaks ties. The newest
    // id, saved at 200, lists below 甲 at 300.
    now = 200;
    EXPECT_GT(store.save("乙", "CODE-B2"), a2);
    EXPECT_EQ(store.list()[1].name, "乙");
    // Saving the same code again still counts as a change. 丙 takes a newer id than 乙 and so lists
    // ahead of it within second 200.
    const int64_t c2 = store.save("丙", "CODE-C1");
    EXPECT_EQ(c2, store.list()[1].id);
    EXPECT_EQ(store.list()[1].name, "丙");
    const int64_t b2 = store.find("乙")->id;
    c = store.find("丙")->id;

    now = 400;
    // A rename also takes a new id and the current time, so b3 carries 400 and lists first while
    // keeping the code it had.
    const int64_t b3 = store.rename(b2, "丁");
    EXPECT_GT(b3, c);
    EXPECT_EQ(store.list()[0], (SavedBuild{b3, "丁", "CODE-B2", 400}));
    EXPECT_FALSE(store.find("乙"));
    // Its own name again is no clash.
    const int64_t b4 = store.rename(b3, "丁");
    // Renaming to its own name still gives a fresh id, b4, so b3 stops naming anything.
    EXPECT_EQ(errorOf([&] { store.rename(b3, "辛"); }), kBuildGone);

    const auto before = store.list();
    now = 500;
    // A clash reports the name it met, and a failed rename leaves the list exactly as it was, as
    // the check two lines below shows.
    EXPECT_EQ(errorOf([&] { store.rename(b4, "甲"); }), formatMessage(kNameTaken, "甲"));
    // b4 + 1000 is larger than any id handed out, so it names no build.
    EXPECT_EQ(errorOf([&] { store.rename(b4 + 1000, "戊"); }), kBuildGone);
    EXPECT_EQ(store.list(), before);

    store.remove(c);
    EXPECT_FALSE(store.find("丙"));
    EXPECT_EQ(store.list().size(), 2u);
    // A second remove of the same id fails instead of passing silently.
    EXPECT_EQ(errorOf([&] { store.remove(c); }), kBuildGone);
    EXPECT_EQ(errorOf([&] { store.rename(c, "己"); }), kBuildGone);

    // A removed build's id is not given again, also when a change gave it.
    store.save("丙", "CODE-C2");
    EXPECT_GT(store.find("丙")->id, c);
    const int64_t last = store.save("丙", "CODE-C3");
    store.remove(last);
    // last was the largest id when it was removed. The next id still goes past it, so ids do not
    // come from the largest one left in the file.
    EXPECT_GT(store.save("丙", "CODE-C4"), last);

    const auto saved = store.list();
    // A second store on the same folder while the first is still open sees the same list, and its
    // saves show up through the first one.
    BuildStore reopened(dir, clock());
    EXPECT_TRUE(reopened.writable());
    EXPECT_FALSE(reopened.movedAside());
    EXPECT_EQ(reopened.list(), saved);
    reopened.save("庚", "CODE-G");
    EXPECT_EQ(store.find("庚")->code, "CODE-G");
}

// Each refused name must give the same text through `checkName`, `save` and `rename`, and leave
// the store's bytes untouched.
TEST_F(BuildStoreTest, RefusesNamesItCannotKeepAndChangesNothing) {
    BuildStore store(dir, clock());
    store.save("原来的", "CODE-0");
    const int64_t id = store.list()[0].id;
    const auto builds = store.list();
    // The file and its log, where an open store's changes go first.
    const auto stored = std::make_pair(bytes(file()), bytes(dir / "builds.db-wal"));

    // The length limit counts code points, not bytes. At 33 code points, "字" (3 bytes each), "a"
    // (1 byte) and "🙂" (4 bytes) are all too long, while 32 of each pass further down.
    const std::vector<std::pair<std::string, const char*>> refused = {
        {"", kNameEmpty},
        {repeat("字", 33), kNameTooLong},
        {repeat("a", 33), kNameTooLong},
        {repeat("🙂", 33), kNameTooLong},
        {"\xff", kNameNotUtf8},
        {"方案\xe5\xad", kNameNotUtf8},      // cut short
        {"\xc0\xaf", kNameNotUtf8},          // overlong "/"
        {"\xed\xa0\x80", kNameNotUtf8},      // a surrogate
        {"\xf4\x90\x80\x80", kNameNotUtf8},  // above U+10FFFF
        {"\x80xyz", kNameNotUtf8},           // a lone continuation byte
        {"a\nb", kNameControl},
        {"\t", kNameControl},
        {"del\x7f", kNameControl},
        {"c1\xc2\x85", kNameControl},  // U+0085
        {std::string("nul\0in", 6), kNameControl},
    };
    // Every refused name goes through the static check, a save and a rename of an existing build.
    for (const auto& [name, text] : refused) {
        EXPECT_EQ(errorOf([&] { BuildStore::checkName(name); }), text) << name;
        EXPECT_EQ(errorOf([&] { store.save(name, "CODE-X"); }), text) << name;
        EXPECT_EQ(errorOf([&] { store.rename(id, name); }), text) << name;
    }
    EXPECT_EQ(store.list(), builds);
    EXPECT_EQ(std::make_pair(bytes(file()), bytes(dir / "builds.db-wal")), stored);

    // Each refusal reads differently.
    const std::set<std::string> texts = {kNameEmpty,   kNameTooLong, kNameNotUtf8,
                                         kNameControl, kNameTaken,   kBuildGone};
    // If two of the six texts were the same string, the set would hold fewer than six.
    EXPECT_EQ(texts.size(), 6u);

    // 32 code points of any script, whatever their bytes.
    for (const std::string& name :
         {repeat("字", 32), repeat("a", 32), repeat("🙂", 32), std::string("x"),
          std::string("\xef\xbf\xbd"), std::string("Ä ß ñ 한 ع")}) {
        // The code records the name's byte length, so each name gets its own code. For example, 32
        // × "字" is 96 bytes and gives "CODE-96", and "\xef\xbf\xbd" gives "CODE-3".
        store.save(name, "CODE-" + std::to_string(name.size()));
        ASSERT_TRUE(store.find(name)) << name;
        EXPECT_EQ(store.find(name)->code, "CODE-" + std::to_string(name.size()));
    }
    const int64_t renamed = store.rename(id, repeat("名", 32));
    EXPECT_EQ(store.find(repeat("名", 32))->id, renamed);
}

// Four kinds of unusable file are each written in turn over the store's file. Each must be moved
// aside byte for byte under a numbered name, and an empty, writable store must replace it.
TEST_F(BuildStoreTest, MovesADamagedFileAsideUnderADatedNameAndStartsAfresh) {
    // A real store, made longer than a few pages, to cut short.
    const fs::path source = dir / "source";
    fs::create_directories(source);
    {
        BuildStore real(source, clock());
        real.save("整的", "CODE");
    }
    // Adding 500 rows makes the file span many pages, so cutting it in half lands inside real data
    // instead of a one-page file.
    runSql(source / BuildStore::kFileName,
           "with recursive n(i) as (select 1 union all select i + 1 from n where i < 500) "
           "insert into builds (name, code, changed_at) select 'b' || i, 'CODE-' || i, i from n");
    auto truncated = bytes(source / BuildStore::kFileName);
    ASSERT_GT(truncated.size(), 8192u);
    truncated.resize(truncated.size() / 2);

    // The generator's fixed seed gives the same noise on every run.
    std::mt19937 random(7);
    std::vector<uint8_t> noise(8192);
    for (auto& x : noise) x = static_cast<uint8_t>(random());
    // A journal the engine leaves alone (its first byte zero): it goes with its file.
    std::vector<uint8_t> journal(600, 0x5a);
    journal[0] = 0;

    const fs::path others = dir / "others.db";
    runSql(others, "create table t_js (zy text, js text); insert into t_js values ('zd', 'ss')");
    // This file has a `builds` table of the right shape, so a check on the table alone would take
    // it for a store.
    const fs::path lookalike = dir / "lookalike.db";
    runSql(lookalike,
           "create table builds (id integer primary key, name text, code text, changed_at "
           "integer); insert into builds values (1, 'x', 'y', 2)");

    const std::vector<std::pair<const char*, std::vector<uint8_t>>> damaged = {
        {"random bytes with a journal", noise},
        {"a truncated store", truncated},
        {"someone else's database", bytes(others)},
        {"our table without our marks", bytes(lookalike)},
    };
    int number = 0;
    for (const auto& [what, old] : damaged) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(files::writeAll(file(), old));
        // Only the first case gets a journal next to it.
        if (++number == 1) {
            ASSERT_TRUE(files::writeAll(dir / "builds.db-journal", journal));
        }

        BuildStore store(dir, clock());
        ASSERT_TRUE(store.movedAside());
        // Each at the same second: numbered after the first.
        EXPECT_EQ(*store.movedAside(), dir / movedName(number));
        EXPECT_EQ(bytes(*store.movedAside()), old);
        if (number == 1) {
            // The journal is no longer under the live name, so it cannot be applied to the new
            // store.
            EXPECT_FALSE(fs::exists(dir / "builds.db-journal"));
            ASSERT_TRUE(fs::exists(dir / (movedName(1) + "-journal")));
            EXPECT_EQ(bytes(dir / (movedName(1) + "-journal")), journal);
        }
        EXPECT_TRUE(store.writable());
        EXPECT_TRUE(store.list().empty());
        store.save("新的", "CODE-N");

        // The new store written after the move opens normally and is not moved aside again.
        BuildStore again(dir, clock());
        EXPECT_FALSE(again.movedAside());
        ASSERT_EQ(again.list().size(), 1u);
        EXPECT_EQ(again.list()[0].code, "CODE-N");
    }
}

// A zero-byte file is taken as a new store and is not moved aside as damaged.
TEST_F(BuildStoreTest, EmptyFileBecomesAStore) {
    ASSERT_TRUE(files::writeAll(file(), {}));
    BuildStore store(dir, clock());
    EXPECT_FALSE(store.movedAside());
    store.save("一", "CODE-1");
    EXPECT_EQ(BuildStore(dir, clock()).list().size(), 1u);
}

// A folder that does not exist makes the store read-only with a message naming the folder. Reads
// come back empty, a save fails with that same text, and the folder is not created.
TEST_F(BuildStoreTest, MissingFolderIsReportedAndNotMade) {
    const fs::path nowhere = dir / "nowhere";
    BuildStore store(nowhere, clock());
    EXPECT_FALSE(store.writable());
    EXPECT_EQ(store.whyReadOnly(), formatMessage(kFolderMissing, nowhere.string()));
    EXPECT_TRUE(store.list().empty());
    EXPECT_FALSE(store.find("一"));
    EXPECT_EQ(errorOf([&] { store.save("一", "CODE-1"); }), store.whyReadOnly());
    EXPECT_FALSE(fs::exists(nowhere));
}

TEST_F(BuildStoreTest, NewerStoreIsReadButNotChanged) {
    {
        BuildStore store(dir, clock());
        store.save("一", "CODE-1");
    }
    // Setting `user_version` to 2 marks the file as a newer store version. The byte comparison at
    // the end proves that opening the file and trying a save wrote nothing.
    runSql(file(), "pragma user_version = 2");
    const auto before = bytes(file());

    BuildStore store(dir, clock());
    EXPECT_FALSE(store.movedAside());
    EXPECT_FALSE(store.writable());
    EXPECT_EQ(store.whyReadOnly(), inDir(kNewerVersion));
    ASSERT_EQ(store.list().size(), 1u);
    EXPECT_EQ(errorOf([&] { store.save("二", "CODE-2"); }), store.whyReadOnly());
    EXPECT_EQ(bytes(file()), before);
}

}  // namespace
}  // namespace lymn::store
