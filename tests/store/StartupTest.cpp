/*
 * Checks `PrepareDataFile` through the `Startup` fixture. On a first start, the shipped lymn.mdb
 * becomes lymn.db, the connection opens it, and the header is left holding the marker with no
 * Temp.db scratch copy remaining. Later cases cover a signature already present, both files
 * present, another working directory, a missing or directory data file, a leftover or unwritable
 * scratch copy, a read-only data file and long paths. The last case checks that the header helpers
 * touch only the first 16 bytes.
 */
#include <gtest/gtest.h>

#include "platform/Error.h"
#include "store/ConnectionString.h"
#include "store/DataFileHeader.h"
#include "store/DataFileMessages.h"
#include "store/DataFileStartup.h"
#include "store/TADOQuery.h"
#include "tests/store/StartupFixture.h"
#include "tests/store/StoreFixture.h"

namespace lymn::store {
namespace {

TEST_F(Startup, FirstStartRenamesTheShippedFileAndLeavesTheMarker) {
    copyShipped("lymn.mdb");
    TADOConnection con;
    EXPECT_EQ(start(con), "");
    EXPECT_TRUE(con.Connected());
    EXPECT_EQ(con.connectionString(), dataConnectionString(dir / "lymn.db"));
    EXPECT_FALSE(files::exists(dir / "lymn.mdb"));
    // After the start, the header holds the marker again even though the connection is open, so
    // the file at rest cannot be opened without the start-up.
    EXPECT_EQ(head(dir / "lymn.db"), block(kMarker));
    EXPECT_FALSE(files::exists(dir / "Temp.db"));
    EXPECT_EQ(lookupLl(con), 14);
    // A later start works the same way.
    TADOConnection again;
    EXPECT_EQ(start(again), "");
    EXPECT_EQ(lookupLl(again), 14);
    EXPECT_EQ(head(dir / "lymn.db"), block(kMarker));
    // Only the data file and the lock file are left.
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++entries;
    // After two starts the folder holds two entries, the data file and the lock file, and nothing
    // else.
    EXPECT_EQ(entries, 2);
}

TEST_F(Startup, AShippedFileWithTheSignatureWorksToo) {
    copyShipped("lymn.mdb");
    RestoreDataFileHeader(dir / "lymn.mdb");
    EXPECT_EQ(start(), "");
    EXPECT_EQ(head(dir / "lymn.db"), block(kMarker));
}

TEST_F(Startup, WithBothFilesTheShippedOneIsLeftAlone) {
    copyShipped("lymn.db");
    // When lymn.db is already there, it is the file used. The lookup still finds 14, which this
    // lymn.mdb, holding only table x, could not give, and lymn.mdb keeps its bytes.
    sqlFile("lymn.mdb", {"create table x (a)"}, kMarker);
    const auto shipped = bytes(dir / "lymn.mdb");
    TADOConnection con;
    EXPECT_EQ(start(con), "");
    EXPECT_EQ(bytes(dir / "lymn.mdb"), shipped);
    EXPECT_EQ(lookupLl(con), 14);
}

TEST_F(Startup, TheRenameActsInTheExecutablesFolderWhateverTheWorkingDirectory) {
    copyShipped("lymn.mdb");
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directory(elsewhere);
    const fs::path before = fs::current_path();
    // The working directory is put back before any check, so a failed expectation cannot leave
    // later tests running in `elsewhere`.
    fs::current_path(elsewhere);
    const std::string error = start();
    fs::current_path(before);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(files::exists(dir / "lymn.db"));
    EXPECT_FALSE(files::exists(elsewhere / "lymn.db"));
}

TEST_F(Startup, MissingDataFileFailsWithTheEngineErrorAndLeavesNoScratchFile) {
    TADOConnection con;
    EXPECT_EQ(start(con), messages::missing((dir / "lymn.db").string()));
    EXPECT_FALSE(con.Connected());
    EXPECT_FALSE(files::exists(dir / "Temp.db"));
    // The connection string is set, so a later lookup can try again.
    EXPECT_EQ(con.connectionString(), dataConnectionString(dir / "lymn.db"));
}

TEST_F(Startup, ALeftoverScratchFileIsRecoveredWhenTheDataFileIsGone) {
    // With only the scratch copy present, the start recovers it into a whole data file.
    copyShipped("Temp.db");
    expectAWholeStart();
}

TEST_F(Startup, AnUnwritableScratchFileStopsTheSequenceWithCannotOpenFile) {
    copyShipped("lymn.db");
    writeText(dir / "Temp.db", "locked");
    std::filesystem::permissions(dir / "Temp.db", std::filesystem::perms(0444));
    TADOConnection con;
    // An existing read-only Temp.db stops the start with the plain open error, before any
    // connection string is set. The data file keeps its marker.
    EXPECT_EQ(start(con), "Cannot open file " + (dir / "Temp.db").string());
    EXPECT_FALSE(con.Connected());
    EXPECT_EQ(con.connectionString(), "");  // stopped at step 5: no connection string yet
    EXPECT_EQ(head(dir / "lymn.db"), block(kMarker));
}

TEST_F(Startup, AReadOnlyDataFileIsNotReplacedAndCannotBeOpenedWithTheMarker) {
    copyShipped("lymn.db");
    std::filesystem::permissions(dir / "lymn.db", std::filesystem::perms(0444));
    const auto before = bytes(dir / "lymn.db");
    // The start-up could not write the file: the player is told so.
    EXPECT_EQ(start(), messages::noPermission((dir / "lymn.db").string()));
    EXPECT_EQ(bytes(dir / "lymn.db"), before);
    // With the signature it opens, and nothing is written to it.
    std::filesystem::permissions(dir / "lymn.db", std::filesystem::perms(0644));
    // Restoring the signature needs write access, so the mode is raised for that one step and then
    // made read-only again.
    RestoreDataFileHeader(dir / "lymn.db");
    std::filesystem::permissions(dir / "lymn.db", std::filesystem::perms(0444));
    TADOConnection con;
    EXPECT_EQ(start(con), "");
    EXPECT_TRUE(con.Connected());
    // The file could not be written, so the signature stays and the marker is not put back.
    EXPECT_EQ(head(dir / "lymn.db"), block(kStandardSignature));
}

TEST_F(Startup, ADirectoryInPlaceOfTheDataFileFailsCleanly) {
    // A directory named lymn.db gives an error naming that path, is left in place, and no scratch
    // copy is made.
    fs::create_directory(dir / "lymn.db");
    const std::string error = start();
    EXPECT_NE(error.find((dir / "lymn.db").string()), std::string::npos) << error;
    EXPECT_TRUE(files::isDirectory(dir / "lymn.db"));
    EXPECT_FALSE(files::exists(dir / "Temp.db"));
}

TEST_F(Startup, PathsLongerThanAHundredBytesWork) {
    // Each level adds 33 bytes (26 ASCII bytes, 6 for "岚渊", one separator), so six levels add 198
    // bytes and the whole path passes 200.
    for (int i = 0; i < 6; ++i) dir /= "a-folder-with-a-long-name-岚渊";
    fs::create_directories(dir);
    ASSERT_GT(dir.string().size(), 200u);
    copyShipped("lymn.mdb");
    TADOConnection con;
    EXPECT_EQ(start(con), "");
    EXPECT_EQ(lookupLl(con), 14);
}

TEST_F(Startup, HeaderWritesTouchOnlySixteenBytesOfExistingFiles) {
    // The 40-byte file shows that restoring writes only the 16-byte signature: the size stays 40
    // and byte 16 is still 'x'.
    writeText(dir / "f", std::string(40, 'x'));
    RestoreDataFileHeader(dir / "f");
    auto b = bytes(dir / "f");
    EXPECT_EQ(b.size(), 40u);
    EXPECT_TRUE(std::equal(kStandardSignature.begin(), kStandardSignature.end(), b.begin()));
    EXPECT_EQ(b[16], 'x');
    HideDataFileHeader(dir / "f");
    EXPECT_EQ(head(dir / "f"), block(kMarker));
    // No file: nothing happens and nothing is created.
    RestoreDataFileHeader(dir / "none");
    EXPECT_FALSE(files::exists(dir / "none"));
    // A file held by another writer cannot be opened.
    auto held = files::openExistingExclusive(dir / "f");
    ASSERT_TRUE(held);
    try {
        HideDataFileHeader(dir / "f");
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + (dir / "f").string());
    }
}

}  // namespace
}  // namespace lymn::store
