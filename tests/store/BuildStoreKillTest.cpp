// The saved builds' store under processes killed in the middle of their saves, as POSIX systems
// kill them (fork and SIGKILL), and the stores such a kill leaves read back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <random>
#include <set>

#include "store/BuildStore.h"
#include "tests/store/BuildStoreFixture.h"

namespace lymn::store {
namespace {

using namespace buildTexts;

// Saves one build in a process that then dies without closing the store, so the build is
// only in the log beside the file.
void saveAndDie(const fs::path& folder, const std::string& name, const std::string& code) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            BuildStore store(folder, [] { return int64_t{5}; });
            store.save(name, code);
            _exit(0);
        } catch (const Error&) {
            _exit(3);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_TRUE(fs::exists(folder / "builds.db-wal"));
}

// What the saving process has done, in memory it shares with the test.
struct Progress {
    // The moment of the last save that returned.
    std::atomic<int64_t> saved{0};
    std::atomic<bool> saving{false};
};

std::string nameAt(int64_t when) {
    return "方案" + std::to_string(when % 37);
}

// Saves builds until it is killed; the clock counts the saves, so each build's time names the
// save its code came from.
[[noreturn]] void saveUntilKilled(const fs::path& dir, int64_t first, Progress& progress) {
    try {
        int64_t when = first;
        BuildStore store(dir, [&when] { return when; });
        for (;; ++when) {
            progress.saving = true;
            store.save(nameAt(when), codeFor(nameAt(when), when));
            progress.saved = when;
            progress.saving = false;
        }
    } catch (const Error&) {
        _exit(3);
    }
}

TEST_F(BuildStoreTest, KilledWhileSavingLeavesOnlyWholeBuilds) {
    void* shared = ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* progress = new (shared) Progress;
    std::mt19937 random(20261209);
    std::uniform_int_distribution<int> waitUs(2000, 25000);
    int cutMidSave = 0;
    for (int round = 0; round < 30; ++round) {
        progress->saved = 0;
        progress->saving = false;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveUntilKilled(dir, (round + 1) * int64_t{1'000'000}, *progress);
        ::usleep(static_cast<useconds_t>(waitUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saving process stopped by itself, status " << status;
        if (progress->saving) ++cutMidSave;

        BuildStore store(dir, clock());
        ASSERT_FALSE(store.movedAside()) << "round " << round;
        ASSERT_TRUE(store.writable()) << store.whyReadOnly();
        const auto builds = store.list();
        std::set<std::string> names;
        for (const auto& b : builds) {
            EXPECT_EQ(b.code, codeFor(b.name, b.changedAt)) << "round " << round << ": " << b.name;
            names.insert(b.name);
        }
        EXPECT_EQ(names.size(), builds.size());
        // A save that returned is kept; its name is not saved again for 37 more.
        if (const int64_t saved = progress->saved; saved != 0) {
            const auto last = store.find(nameAt(saved));
            ASSERT_TRUE(last) << "round " << round;
            EXPECT_EQ(last->changedAt, saved) << "round " << round;
        }
    }
    ::munmap(shared, sizeof(Progress));
    // Most kills came in the middle of a save.
    EXPECT_GT(cutMidSave, 0);
    {
        BuildStore store(dir, clock());
        EXPECT_FALSE(store.list().empty());
        store.save("最后", "CODE-LAST");
    }
    // Closed, the store is one file again.
    EXPECT_FALSE(fs::exists(dir / "builds.db-wal"));
    EXPECT_EQ(BuildStore(dir, clock()).find("最后")->code, "CODE-LAST");
}

TEST_F(BuildStoreTest, ReadOnlyFileListsButRefusesChanges) {
    {
        BuildStore store(dir, clock());
        store.save("一", "CODE-1");
        store.save("二", "CODE-2");
    }
    // A file without write permission bits is read-only for root too.
    fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto before = folderBytes(dir);

    BuildStore store(dir, clock());
    EXPECT_FALSE(store.writable());
    EXPECT_EQ(store.whyReadOnly(), inDir(kFileReadOnly));
    EXPECT_NE(store.whyReadOnly().find(dir.string()), std::string::npos);
    EXPECT_FALSE(store.movedAside());
    const auto builds = store.list();
    ASSERT_EQ(builds.size(), 2u);
    EXPECT_EQ(builds[0].name, "二");
    EXPECT_EQ(store.find("一")->code, "CODE-1");
    EXPECT_EQ(errorOf([&] { store.save("三", "CODE-3"); }), store.whyReadOnly());
    EXPECT_EQ(errorOf([&] { store.save("一", "CODE-9"); }), store.whyReadOnly());
    EXPECT_EQ(errorOf([&] { store.rename(builds[0].id, "四"); }), store.whyReadOnly());
    EXPECT_EQ(errorOf([&] { store.remove(builds[0].id); }), store.whyReadOnly());
    EXPECT_EQ(store.list(), builds);
    EXPECT_EQ(folderBytes(dir), before);

    // A save a killed process left in the log is read through the log, which stays as it is.
    const fs::path logged = dir / "logged";
    fs::create_directories(logged);
    ASSERT_NO_FATAL_FAILURE(saveAndDie(logged, "日志里的", "CODE-L"));
    fs::permissions(logged / BuildStore::kFileName, fs::perms::owner_read);
    const auto file = bytes(logged / BuildStore::kFileName);
    const auto log = bytes(logged / "builds.db-wal");
    BuildStore fromLog(logged, clock());
    EXPECT_FALSE(fromLog.writable());
    ASSERT_TRUE(fromLog.find("日志里的"));
    EXPECT_EQ(fromLog.find("日志里的")->code, "CODE-L");
    EXPECT_EQ(errorOf([&] { fromLog.save("新", "CODE-N"); }), fromLog.whyReadOnly());
    EXPECT_EQ(bytes(logged / BuildStore::kFileName), file);
    EXPECT_EQ(bytes(logged / "builds.db-wal"), log);

    // Damaged and read-only, in a folder that can be written: it goes aside all the same.
    const fs::path other = dir / "other";
    fs::create_directories(other);
    ASSERT_TRUE(files::writeAll(other / BuildStore::kFileName, std::vector<uint8_t>(300, 7)));
    fs::permissions(other / BuildStore::kFileName, fs::perms::owner_read);
    BuildStore fresh(other, clock());
    EXPECT_TRUE(fresh.movedAside());
    EXPECT_TRUE(fresh.writable()) << fresh.whyReadOnly();
    fresh.save("新", "CODE-N");
}

TEST_F(BuildStoreTest, ReadOnlyFolderListsButRefusesChanges) {
    {
        BuildStore store(dir, clock());
        store.save("一", "CODE-1");
    }
    const fs::path empty = dir / "empty";
    const fs::path broken = dir / "broken";
    const fs::path logged = dir / "logged";
    fs::create_directories(empty);
    fs::create_directories(broken);
    fs::create_directories(logged);
    ASSERT_NO_FATAL_FAILURE(saveAndDie(logged, "日志里的", "CODE-L"));
    ASSERT_TRUE(files::writeAll(broken / BuildStore::kFileName, std::vector<uint8_t>(300, 7)));
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    for (const auto& folder : {empty, broken, logged, dir}) fs::permissions(folder, readOnly);
    // The folders are given back their permissions so that they can be removed.
    struct Restore {
        std::vector<fs::path> folders;
        ~Restore() {
            for (const auto& f : folders) fs::permissions(f, fs::perms::owner_all);
        }
    } restore{{dir, empty, broken, logged}};
    if (!permissionsBite(dir))
        GTEST_SKIP() << "this process (root?) creates files in a folder without write permission";
    const auto before = folderBytes(dir);

    BuildStore store(dir, clock());
    EXPECT_FALSE(store.writable());
    EXPECT_EQ(store.whyReadOnly(), inDir(kFolderReadOnly));
    ASSERT_EQ(store.list().size(), 1u);
    EXPECT_EQ(store.find("一")->code, "CODE-1");
    EXPECT_EQ(errorOf([&] { store.save("二", "CODE-2"); }), store.whyReadOnly());
    EXPECT_EQ(errorOf([&] { store.rename(store.list()[0].id, "二"); }), store.whyReadOnly());
    EXPECT_EQ(errorOf([&] { store.remove(store.list()[0].id); }), store.whyReadOnly());
    EXPECT_EQ(store.list().size(), 1u);
    EXPECT_EQ(folderBytes(dir), before);

    // No store yet: nothing to list, and the reason.
    BuildStore none(empty, clock());
    EXPECT_TRUE(none.list().empty());
    EXPECT_EQ(none.whyReadOnly(), formatMessage(kFolderReadOnly, empty.string()));
    EXPECT_EQ(errorOf([&] { none.save("二", "CODE-2"); }), none.whyReadOnly());
    EXPECT_TRUE(fs::is_empty(empty));

    // A save a killed process left in the log is read through it.
    const auto files = folderBytes(logged);
    BuildStore fromLog(logged, clock());
    EXPECT_EQ(fromLog.whyReadOnly(), formatMessage(kFolderReadOnly, logged.string()));
    ASSERT_TRUE(fromLog.find("日志里的"));
    EXPECT_EQ(fromLog.find("日志里的")->code, "CODE-L");
    EXPECT_EQ(folderBytes(logged).count("builds.db"), 1u);
    EXPECT_EQ(folderBytes(logged)["builds.db-wal"], files.at("builds.db-wal"));

    // Damaged where nothing can be moved: left as it is.
    BuildStore stuck(broken, clock());
    EXPECT_FALSE(stuck.movedAside());
    EXPECT_TRUE(stuck.list().empty());
    EXPECT_EQ(stuck.whyReadOnly(), formatMessage(kDamagedStuck, broken.string()));
    EXPECT_EQ(bytes(broken / BuildStore::kFileName), std::vector<uint8_t>(300, 7));
}

}  // namespace
}  // namespace lymn::store
