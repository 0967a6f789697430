// What one command-line argument asks the program to open: a build code, a JPEG file or a lymn
// link's code, and the arguments it refuses with the reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/LaunchRequest.h"
#include "platform/Error.h"
#include "platform/Utf8.h"

namespace lymn {
namespace {

namespace fs = std::filesystem;
using Kind = LaunchRequest::Kind;

// Each test starts with empty sets. A test fills existing with the paths the file test should
// report as present, then inspects asked to see which arguments reached the file test at all.
class LaunchRequestTest : public ::testing::Test {
  protected:
    // The files that exist, as far as the requests are concerned; every path asked is noted.
    LaunchRequest::FileTest fileTest() {
        // The lambda captures this, so every request reads and writes this fixture's sets. Because
        // asked is a set, a path asked about twice is recorded once.
        return [this](const fs::path& p) {
            asked.insert(p.string());
            return existing.count(p.string()) > 0;
        };
    }
    // Every request here goes through this file test, so only
    // TheFileSystemIsAskedWhenNoTestIsGiven touches the real disk.
    LaunchRequest request(const std::string& argument) {
        return LaunchRequest::fromArgument(argument, fileTest());
    }
    void expectCode(const std::string& argument, Kind kind, const std::string& code) {
        SCOPED_TRACE(argument);
        // A thrown Error is turned into a failure carrying its message instead of escaping, so the
        // loops that call this go on to the next argument.
        try {
            const LaunchRequest r = request(argument);
            EXPECT_EQ(r.kind, kind);
            EXPECT_EQ(r.code, code);
            // A code request must never also carry a file.
            EXPECT_TRUE(r.file.empty());
        } catch (const Error& e) {
            ADD_FAILURE() << "refused: " << e.what();
        }
    }
    void expectFile(const std::string& argument, const std::string& file) {
        SCOPED_TRACE(argument);
        try {
            const LaunchRequest r = request(argument);
            EXPECT_EQ(r.kind, Kind::JpegFile);
            // The expected file goes through pathFromUtf8, so arguments holding non-ASCII UTF-8
            // are compared as the decoded path.
            EXPECT_EQ(r.file, pathFromUtf8(file));
            EXPECT_TRUE(r.code.empty());
        } catch (const Error& e) {
            ADD_FAILURE() << "refused: " << e.what();
        }
    }
    // The reason an argument is refused; it must contain the given words.
    void expectRefused(const std::string& argument, const std::string& words) {
        // The trace is cut to 80 characters because some refused arguments run past
        // kMaxArgumentLength.
        SCOPED_TRACE(argument.substr(0, 80));
        try {
            const LaunchRequest r = request(argument);
            // Reaching this line means the argument was taken. The kind is printed as its integer
            // value.
            ADD_FAILURE() << "taken as kind " << static_cast<int>(r.kind) << ", code " << r.code
                          << ", file " << r.file;
        } catch (const Error& e) {
            // Only a substring of the message is required, so the message may add more, such as
            // the scheme or path it refuses.
            EXPECT_NE(std::string(e.what()).find(words), std::string::npos) << e.what();
        }
    }

    // Paths the file test reports as existing, keyed by their string form.
    std::set<std::string> existing;
    // Every path the file test was handed, in string form.
    std::set<std::string> asked;
};

TEST_F(LaunchRequestTest, ABareArgumentIsABuildCodeForTheCodeReader) {
    expectCode("Lq7-0zX3", Kind::BuildCode, "Lq7-0zX3");
    expectCode("x", Kind::BuildCode, "x");
    // Any printable ASCII passes here; the code reader judges it.
    expectCode("!\"$&'()*+,;=@[]{}|~^`%zz", Kind::BuildCode, "!\"$&'()*+,;=@[]{}|~^`%zz");
    expectCode("notes.png", Kind::BuildCode, "notes.png");
    expectCode("--help", Kind::BuildCode, "--help");
    const std::string longest(LaunchRequest::kMaxCodeLength, 'a');
    // A code of exactly kMaxCodeLength characters is accepted. One more character is refused in
    // the next test.
    expectCode(longest, Kind::BuildCode, longest);
}

TEST_F(LaunchRequestTest, ABareArgumentThatCannotBeACodeIsRefused) {
    expectRefused(std::string(LaunchRequest::kMaxCodeLength + 1, 'a'), "too long");
    expectRefused("two words", "blanks");
    expectRefused(" ", "blanks");
    // Any byte above ASCII is refused, whether the argument is all multibyte characters or one
    // accented letter.
    expectRefused("\xE4\xB8\xAD\xE6\x96\x87", "beyond ASCII");
    expectRefused("caf\xC3\xA9", "beyond ASCII");
}

TEST_F(LaunchRequestTest, APathNamedJpgOrJpegIsAJpegFileWhetherOrNotItExists) {
    for (const std::string& path :
         {std::string("shot.jpg"), std::string("/home/u/Pictures/080305140709.JPG"),
          std::string("a.JpEg"), std::string("relative/with blank.jpeg"),
          std::string("/home/u/\xE5\x9B\xBE\xE7\x89\x87/screen/1.jpg"), std::string("./.jpg"),
          std::string("-x.jpg")})
        expectFile(path, path);
    // The .jpg or .jpeg ending alone decides, compared without regard to case, so the file test is
    // never called.
    EXPECT_TRUE(asked.empty()) << "the file system was asked about a .jpg";
    // Only the very end counts.
    expectCode("shot.jpgx", Kind::BuildCode, "shot.jpgx");
    expectCode("shot.jpg.txt", Kind::BuildCode, "shot.jpg.txt");
}

TEST_F(LaunchRequestTest, AnExistingFileIsAJpegFileWhateverItsName) {
    // These paths have no JPEG ending, so only the file test can make them files.
    existing = {"screens/build", "odd name", "weird:name"};
    expectFile("screens/build", "screens/build");
    expectFile("odd name", "odd name");
    // A name that looks like a link of another kind is still the file.
    expectFile("weird:name", "weird:name");
    // Each of the three was asked exactly once, and no other path was asked.
    EXPECT_EQ(asked, existing);
    expectCode("screens/other", Kind::BuildCode, "screens/other");
    // A missing path is not accepted as a file, and its blank then refuses it as a code.
    expectRefused("odd names", "blanks");
}

TEST_F(LaunchRequestTest, TheFileSystemIsAskedWhenNoTestIsGiven) {
    // The process id in the name keeps runs that happen at the same time from sharing the
    // directory.
    const fs::path dir = fs::temp_directory_path() / ("lymn-launch-" + std::to_string(::getpid()));
    fs::create_directories(dir / "folder");
    // The content is no picture: being a file is enough, since the content is never read.
    std::ofstream(dir / "build") << "not a picture yet";
    const LaunchRequest file = LaunchRequest::fromArgument((dir / "build").string());
    const LaunchRequest folder = LaunchRequest::fromArgument((dir / "folder").string());
    const LaunchRequest missing = LaunchRequest::fromArgument((dir / "missing").string());
    // The requests have already been made and their results are plain values, so the directory can
    // go before the checks.
    fs::remove_all(dir);
    EXPECT_EQ(file.kind, Kind::JpegFile);
    EXPECT_EQ(file.file, dir / "build");
    // A folder is no file: the argument stays a code, which the code reader will refuse.
    EXPECT_EQ(folder.kind, Kind::BuildCode);
    EXPECT_EQ(missing.kind, Kind::BuildCode);
}

TEST_F(LaunchRequestTest, ALymnLinkGivesItsCode) {
    expectCode("lymn://build/Lq7-0zX3", Kind::LinkCode, "Lq7-0zX3");
    // One trailing slash is allowed. The scheme and the host match in any case.
    expectCode("lymn://build/Lq7-0zX3/", Kind::LinkCode, "Lq7-0zX3");
    expectCode("LYMN://build/abc", Kind::LinkCode, "abc");
    expectCode("Lymn://BUILD/abc", Kind::LinkCode, "abc");
    // Percent escapes decode with hex digits in either case, so %2D and %2d both give '-'.
    expectCode("lymn://build/a%2Db%2dc", Kind::LinkCode, "a-b-c");
    expectCode("lymn://build/%41%7a", Kind::LinkCode, "Az");
    // Decoded characters the code reader will judge.
    expectCode("lymn://build/a%2Fb", Kind::LinkCode, "a/b");
    // %25 decodes to a lone '%', which is not decoded a second time.
    expectCode("lymn://build/%25", Kind::LinkCode, "%");
    const std::string longest(LaunchRequest::kMaxCodeLength, 'q');
    expectCode("lymn://build/" + longest, Kind::LinkCode, longest);
    // A link that ends in .jpg is still a link.
    expectCode("lymn://build/x.jpg", Kind::LinkCode, "x.jpg");
    // Links are read from their text alone and never reach the file test.
    EXPECT_TRUE(asked.empty());
}

TEST_F(LaunchRequestTest, ALinkOfAnotherShapeIsRefused) {
    // When the two slashes are missing, the message shows the expected shape. Empty hosts, other
    // hosts, user parts and ports get "Not a build link" instead.
    expectRefused("lymn:build/abc", "lymn://build/CODE");
    expectRefused("lymn:/build/abc", "lymn://build/CODE");
    expectRefused("lymn:", "lymn://build/CODE");
    expectRefused("lymn:///build/abc", "Not a build link");
    expectRefused("lymn://other/abc", "Not a build link: lymn://other");
    expectRefused("lymn://builds/abc", "Not a build link");
    expectRefused("lymn://user@build/abc", "Not a build link");
    expectRefused("lymn://build:80/abc", "Not a build link");
    // The code may not be empty, even with slashes after the host.
    expectRefused("lymn://build", "no build code");
    expectRefused("lymn://build/", "no build code");
    expectRefused("lymn://build//", "no build code");
    for (const char* more : {"lymn://build/abc/def", "lymn://build/abc//", "lymn://build//abc",
                             "lymn://build/abc?x=1", "lymn://build/abc#top", "lymn://build/abc/?x"})
        expectRefused(more, "Nothing may follow");
}

TEST_F(LaunchRequestTest, ALinksCodeMustDecodeToPrintableText) {
    for (const char* broken : {"lymn://build/%", "lymn://build/ab%4", "lymn://build/%zz",
                               "lymn://build/%g1", "lymn://build/a%%41"})
        expectRefused(broken, "without two hex digits");
    // Control characters and blanks are judged after decoding, so %00, %0A, %7F and %20 are caught
    // as well as raw ones.
    expectRefused("lymn://build/%00", "control characters");
    expectRefused("lymn://build/a%20b", "blanks");
    expectRefused("lymn://build/a%0Ab", "control characters");
    expectRefused("lymn://build/%7F", "control characters");
    expectRefused("lymn://build/%E4%B8%AD", "beyond ASCII");
    expectRefused("lymn://build/\xE4\xB8\xAD", "beyond ASCII");
    expectRefused("lymn://build/" + std::string(LaunchRequest::kMaxCodeLength + 1, 'q'),
                  "too long");
    // Counted after decoding: three characters each, one once decoded.
    std::string encoded;
    // Raw, the code is three times the limit long. Decoded, it is exactly the limit, and it is
    // accepted.
    for (size_t i = 0; i < LaunchRequest::kMaxCodeLength; ++i) encoded += "%41";
    expectCode("lymn://build/" + encoded, Kind::LinkCode,
               std::string(LaunchRequest::kMaxCodeLength, 'A'));
}

TEST_F(LaunchRequestTest, AFileUrlOfThisComputerIsItsPath) {
    // A file URL is taken with an empty host or localhost. The host is dropped and the path is
    // percent-decoded.
    expectFile("file:///home/u/shot.jpg", "/home/u/shot.jpg");
    expectFile("FILE://localhost/tmp/a%20b.JPEG", "/tmp/a b.JPEG");
    expectFile("file:///home/u/%E5%9B%BE%E7%89%87/1.jpg", "/home/u/\xE5\x9B\xBE\xE7\x89\x87/1.jpg");
    existing = {"/tmp/build"};
    // As with bare paths, an existing file needs no JPEG ending. A missing one without it is
    // refused, naming the path.
    expectFile("file:///tmp/build", "/tmp/build");
    expectRefused("file:///tmp/notes.txt", "Not a JPEG file: /tmp/notes.txt");
    expectRefused("file://otherhost/shot.jpg", "files of this computer");
    expectRefused("file:/home/u/shot.jpg", "files of this computer");
    expectRefused("file:shot.jpg", "files of this computer");
    expectRefused("file://", "files of this computer");
    expectRefused("file:///tmp/a%2.jpg", "without two hex digits");
    expectRefused("file:///tmp/a%00.jpg", "control characters");
    expectRefused("file:///tmp/a%0A.jpg", "control characters");
    expectRefused("file:///tmp/shot.jpg?x=1", "Nothing may follow");
    expectRefused("file:///tmp/shot.jpg#1", "Nothing may follow");
}

TEST_F(LaunchRequestTest, LinksOfOtherKindsAreRefused) {
    // Unknown schemes are refused with the scheme named, including ones with digits, '+', '-' or
    // '.' after a first letter.
    expectRefused("http://example.com/shot.jpg", "Links of the kind http: are not opened");
    expectRefused("https://example.com/build/abc", "https:");
    expectRefused("lymns://build/abc", "lymns:");
    expectRefused("mailto:someone@example.com", "mailto:");
    expectRefused("javascript:alert(1)", "javascript:");
    expectRefused("x-lymn+1.0:abc", "x-lymn+1.0:");
    // Asked first whether such a file exists, and it does not.
    EXPECT_TRUE(asked.count("http://example.com/shot.jpg"));
    // Not shaped as a scheme: a code or a path.
    expectCode("1abc:def", Kind::BuildCode, "1abc:def");
    expectCode(":abc", Kind::BuildCode, ":abc");
    expectFile("dir/a:b.jpg", "dir/a:b.jpg");
}

TEST_F(LaunchRequestTest, EmptyOverlongAndControlArgumentsAreRefused) {
    expectRefused("", "empty");
    // The length limit is checked before the ending, so even a .jpg name over kMaxArgumentLength
    // is refused.
    expectRefused(std::string(LaunchRequest::kMaxArgumentLength + 1, 'a') + ".jpg", "too long");
    expectRefused("lymn://build/" + std::string(LaunchRequest::kMaxArgumentLength, 'a'),
                  "too long");
    for (const std::string& control :
         {std::string("abc\n"), std::string("a\tb.jpg"), std::string("\x7F"),
          std::string("lymn://build/a\rb"), std::string("x\x1B[31m"), std::string("a\0b", 3)})
        expectRefused(control, "control characters");
    // Empty, overlong and control arguments are refused before any file test.
    EXPECT_TRUE(asked.empty()) << "the file system was asked about a refused argument";
    // The longest argument is still looked at.
    const std::string longest = std::string(LaunchRequest::kMaxArgumentLength - 4, 'a') + ".jpg";
    expectFile(longest, longest);
}

}  // namespace
}  // namespace lymn
