// The start-up under processes killed at each of its steps and under programs starting together,
// as POSIX systems make them (fork, SIGKILL).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "store/DataFileHeader.h"
#include "tests/store/StartupFixture.h"

namespace lymn::store {
namespace {

// A process killed before any step leaves a data file that is whole (either as it was or as the
// step before left it), and the next start works.
TEST_F(Startup, AProcessKilledAtAnyStepLeavesAWholeFileAndTheNextStartWorks) {
    for (int kill = 1; kill <= 12; ++kill) {
        SCOPED_TRACE("killed before step " + std::to_string(kill));
        fs::remove_all(dir);
        fs::create_directories(dir);
        copyShipped("lymn.mdb");
        const auto original = bytes(shippedFile());
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            TADOConnection con;
            try {
                PrepareDataFile(con, dir, [kill](int step) {
                    if (step == kill) ::raise(SIGKILL);
                });
            } catch (...) {
            }
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        // Whichever name it has, the file has the original size and contents after the header.
        const fs::path data = files::exists(dir / "lymn.db") ? dir / "lymn.db" : dir / "lymn.mdb";
        auto now = bytes(data);
        ASSERT_EQ(now.size(), original.size());
        EXPECT_TRUE(std::equal(now.begin() + 16, now.end(), original.begin() + 16));
        const auto h = headerState(now);
        EXPECT_TRUE(h == HeaderState::Marker || h == HeaderState::Signature);
        for (auto& e : fs::directory_iterator(dir))
            EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
        expectAWholeStart();
    }
}

TEST_F(Startup, TwoProgramsStartingTogetherTakeTurns) {
    copyShipped("lymn.mdb");
    std::vector<pid_t> children;
    for (int c = 0; c < 4; ++c) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int failures = 0;
            for (int i = 0; i < 15; ++i) {
                TADOConnection con;
                try {
                    PrepareDataFile(con, dir);
                    TADOQuery q("ADOTemp", con);
                    RunQuery(q, " select * from t_js where zy = 'yj' and js = 'ss'");
                    if (q.fieldAsInteger("ll") != 14) ++failures;
                } catch (...) {
                    ++failures;
                }
            }
            ::_exit(failures);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    EXPECT_EQ(head(dir / "lymn.db"), block(kMarker));
    EXPECT_FALSE(files::exists(dir / "Temp.db"));
}

}  // namespace
}  // namespace lymn::store
