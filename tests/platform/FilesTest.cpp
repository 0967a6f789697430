/*
 * Exercises the platform file helpers, plus the clock's separator parsing, each test in a fresh
 * folder of its own. The fixture names the folder by process id and test name and clears it in
 * both `SetUp` and `TearDown`. `write` and `read` go through binary streams. `entries` counts the
 * folder's direct children, so a test can tell that `copyReplace` leaves no temporary file beside
 * its target. The tests check what each helper returns on missing, existing, read-only, locked and
 * directory paths, and that failures leave existing files unchanged.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "tests/support/FileModes.h"

namespace lymn {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id plus test name keeps concurrent runs and separate tests apart; `removeTree`
        // first clears what a crashed run left.
        dir = fs::temp_directory_path() /
              ("lymn-files-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        test::removeTree(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { test::removeTree(dir); }
    void write(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
    std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Counts only the top level, without recursing.
    int entries() {
        int n = 0;
        for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++n;
        return n;
    }
    fs::path dir;
};

TEST_F(FilesTest, RenameNeverReplaces) {
    write(dir / "a", "A");
    write(dir / "b", "B");
    // Renaming onto an existing name is refused and both files keep their bytes.
    EXPECT_FALSE(files::renameNoReplace(dir / "a", dir / "b"));
    EXPECT_EQ(read(dir / "a"), "A");
    EXPECT_EQ(read(dir / "b"), "B");
    EXPECT_TRUE(files::renameNoReplace(dir / "a", dir / "c"));
    EXPECT_FALSE(files::exists(dir / "a"));
    EXPECT_EQ(read(dir / "c"), "A");
    EXPECT_FALSE(files::renameNoReplace(dir / "missing", dir / "d"));
}

TEST_F(FilesTest, CopyReplacesAtomicallyAndLeavesNoTemporaryFile) {
    write(dir / "src", std::string(200000, 'n'));
    write(dir / "dst", "old");
    EXPECT_TRUE(files::copyReplace(dir / "src", dir / "dst"));
    EXPECT_EQ(read(dir / "dst"), std::string(200000, 'n'));
    // Two entries, `src` and `dst`: whatever the copy wrote on the way was renamed or removed.
    EXPECT_EQ(entries(), 2);
    // A failed copy (no source) leaves the old target whole.
    EXPECT_FALSE(files::copyReplace(dir / "nothing", dir / "dst"));
    EXPECT_EQ(read(dir / "dst").size(), 200000u);
    // Copy onto a new name.
    EXPECT_TRUE(files::copyReplace(dir / "src", dir / "new"));
    EXPECT_EQ(read(dir / "new").size(), 200000u);
    // `src`, `dst` and `new`, still with nothing temporary.
    EXPECT_EQ(entries(), 3);
}

TEST_F(FilesTest, CopiesAndReadsKeepEveryByteInOrder) {
    // Longer than any buffer the copy or the read uses, with no two neighbouring runs alike.
    std::string bytes(100003, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 31 + i / 4096) % 251);
    write(dir / "src", bytes);
    ASSERT_TRUE(files::copyReplace(dir / "src", dir / "dst", files::Flush::No));
    EXPECT_EQ(read(dir / "dst"), bytes);
    const auto back = files::readAll(dir / "dst");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(std::string(back->begin(), back->end()), bytes);
    // An empty file gives an empty value, unlike a missing path or a directory, which give no
    // value.
    write(dir / "empty", "");
    ASSERT_TRUE(files::readAll(dir / "empty").has_value());
    EXPECT_TRUE(files::readAll(dir / "empty")->empty());
    EXPECT_FALSE(files::readAll(dir / "missing").has_value());
    EXPECT_FALSE(files::readAll(dir).has_value());
}

TEST_F(FilesTest, CopyDoesNotReplaceReadOnlyTargetsOrDirectories) {
    write(dir / "src", "new");
    write(dir / "ro", "old");
    // Mode 0444 leaves the file readable only, so both the copy and the exclusive open are
    // refused.
    std::filesystem::permissions(dir / "ro", std::filesystem::perms(0444));
    EXPECT_FALSE(files::copyReplace(dir / "src", dir / "ro"));
    EXPECT_EQ(read(dir / "ro"), "old");
    EXPECT_FALSE(files::openExistingExclusive(dir / "ro"));
}

TEST_F(FilesTest, CopyIntoADirectoryNameFails) {
    write(dir / "src", "new");
    fs::create_directory(dir / "sub");
    // A copy is refused both onto a directory name and from a directory; two entries (`src`,
    // `sub`) show neither created anything.
    EXPECT_FALSE(files::copyReplace(dir / "src", dir / "sub"));
    EXPECT_TRUE(files::isDirectory(dir / "sub"));
    EXPECT_FALSE(files::copyReplace(dir / "sub", dir / "x"));
    EXPECT_EQ(entries(), 2);
}

TEST_F(FilesTest, ExclusiveOpenNeedsAnExistingWritableUnlockedFile) {
    EXPECT_FALSE(files::openExistingExclusive(dir / "missing"));
    EXPECT_FALSE(files::exists(dir / "missing"));  // never created
    write(dir / "f", "0123456789");
    {
        // The returned handle holds the file until it leaves this block, which is why the reopen
        // after the block succeeds.
        auto fd = files::openExistingExclusive(dir / "f");
        ASSERT_TRUE(fd);
        // A second opener while the first holds it is refused.
        EXPECT_FALSE(files::openExistingExclusive(dir / "f"));
        const uint8_t ab[] = {'A', 'B'};
        // Writes two bytes at offset 3: "0123456789" becomes "012AB56789".
        EXPECT_TRUE(files::writeAt(fd->get(), 3, ab));
    }
    EXPECT_EQ(read(dir / "f"), "012AB56789");  // not truncated
    EXPECT_TRUE(files::openExistingExclusive(dir / "f"));
    EXPECT_FALSE(files::openExistingExclusive(dir));  // a directory
}

TEST_F(FilesTest, DirectoriesAndDeletion) {
    EXPECT_FALSE(files::isDirectory(dir / "screen"));
    EXPECT_TRUE(files::createDirectory(dir / "screen"));
    EXPECT_TRUE(files::isDirectory(dir / "screen"));
    // Returns false when the directory already exists, as `remove` does for a file already gone.
    EXPECT_FALSE(files::createDirectory(dir / "screen"));
    write(dir / "x", "x");
    EXPECT_TRUE(files::remove(dir / "x"));
    EXPECT_FALSE(files::remove(dir / "x"));
    EXPECT_TRUE(files::isDirectory(files::executableFolder()));
    // Paths far longer than 100 bytes work (and shorter than the 260 characters that Windows'
    // C library, which removes the tests' folders, takes).
    fs::path deep = dir;
    // Each level adds 25 characters plus a separator, 156 in all on top of the folder's own path.
    for (int i = 0; i < 6; ++i) deep /= "a-rather-long-folder-name";
    fs::create_directories(deep);
    write(deep / "src", "deep");
    EXPECT_TRUE(files::copyReplace(deep / "src", deep / "dst"));
    EXPECT_EQ(read(deep / "dst"), "deep");
    EXPECT_GT(deep.string().size(), 160u);
}

TEST(Clock, SeparatorsComeFromTheLocaleFormats) {
    // Each format yields one separator character: a literal ASCII character between fields is
    // taken, otherwise a default, '/' for dates and ':' for times.
    auto us = clock::separatorsFromFormats("%m/%d/%y", "%r");
    EXPECT_EQ(us.date, '/');
    EXPECT_EQ(us.time, ':');  // "%r" has no literal separator
    auto de = clock::separatorsFromFormats("%d.%m.%Y", "%T");
    EXPECT_EQ(de.date, '.');
    auto iso = clock::separatorsFromFormats("%Y-%m-%d", "%H.%M.%S");
    EXPECT_EQ(iso.date, '-');
    EXPECT_EQ(iso.time, '.');
    auto cn = clock::separatorsFromFormats("%Y年%m月%d日", "%H时%M分%S秒");
    EXPECT_EQ(cn.date, '/');  // non-ASCII separators are not one character: the default
    // Months are counted from 1, so a valid month lies in 1 to 12.
    const auto now = clock::localNow();
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
}

}  // namespace
}  // namespace lymn
