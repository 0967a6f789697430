/*
 * Drives Program on a HeadlessBackend through window creation, first showing, the run loop ending
 * on each kind of close request, and the preparation of the data file. Each test hands Program a
 * setup function from recordInto, which is applied before any message box can appear, so boxes
 * raised during construction are already captured in Recorded. Two tests go beyond the headless
 * backend: one starts the built lymn-sim with display variables changed, and one reads the version
 * block from the executable's bytes. Folders are made per process id so parallel runs do not
 * collide.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "app/Program.h"
#include "app/Version.h"
#include "store/DataFileMessages.h"
#include "tests/support/HeadlessApp.h"

namespace lymn {
namespace {

// Message boxes in the order they appeared, each prefixed "error: " or "box: ".
struct Recorded {
    std::vector<std::string> boxes;
};

std::function<void(Application&)> recordInto(Recorded& r) {
    // Captures r by reference, so the Recorded must outlive the Program that holds the handler.
    return [&r](Application& app) {
        app.setBoxHandler([&r](BoxKind kind, const std::string&, const std::string& text) {
            r.boxes.push_back((kind == BoxKind::Error ? "error: " : "box: ") + text);
        });
    };
}

TEST(Program, CreatesTheMainWindowWithTitleSizeAndCaption) {
    HeadlessBackend backend;
    Recorded r;
    Program p(backend, std::filesystem::temp_directory_path(), recordInto(r));
    ASSERT_NE(p.form(), nullptr);
    EXPECT_EQ(FormLy, p.form());
    EXPECT_EQ(p.application().title(), "岚渊角色模拟器");
    EXPECT_EQ(p.application().mainForm(), p.form());
    EXPECT_EQ(p.form()->caption(), "岚渊角色模拟器 beta0.1");
    EXPECT_EQ(p.form()->width(), 440);
    EXPECT_EQ(p.form()->height(), 535);
    EXPECT_FALSE(p.form()->windowShown());
    p.show();
    EXPECT_TRUE(p.form()->windowShown());
    // Centred on the desktop when first shown.
    const Rect screen = backend.workArea();
    // Centred on the work area: for a 1024-wide area x is (1024-440)/2 = 292.
    EXPECT_EQ(p.form()->position(), Point((screen.width() - 440) / 2, (screen.height() - 535) / 2));
    HeadlessWindow* w = backend.window(p.form()->window().id());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->presented().size(), Size(440, 535));
    // On a work area lower than the window, its title bar stays on it.
    HeadlessBackend low(Rect::xywh(100, 30, 800, 500));
    Program q(low, std::filesystem::temp_directory_path(), recordInto(r));
    q.show();
    // Work area 800x500 at (100,30): x = 100 + 180 = 280, while the 535-high window is pinned to
    // the area's top, y = 30, rather than going above it.
    EXPECT_EQ(q.form()->position(), Point(100 + (800 - 440) / 2, 30));
}

TEST(Program, RunEndsWhenTheMainWindowClosesAndReturnsZero) {
    HeadlessBackend backend;
    Recorded r;
    Program p(backend, std::filesystem::temp_directory_path(), recordInto(r));
    // The idle handler clicks the close button once the loop runs; run must then return 0.
    p.application().setIdleHandler([&] { p.form()->BtnCloseClick(*p.form()); });
    EXPECT_EQ(p.run(), 0);
    EXPECT_TRUE(p.form()->closed());
}

TEST(Program, ClosingByTheWindowSystemEndsTheProgramTheSameWay) {
    HeadlessBackend backend;
    Recorded r;
    Program p(backend, std::filesystem::temp_directory_path(), recordInto(r));
    // A close request for the main window's own id.
    p.application().setIdleHandler([&] { backend.closeRequest(p.form()->window().id()); });
    EXPECT_EQ(p.run(), 0);
    EXPECT_TRUE(p.form()->closed());
}

TEST(Program, ASessionOrSignalAskingTheProgramToEndClosesTheMainWindow) {
    HeadlessBackend backend;
    Recorded r;
    Program p(backend, std::filesystem::temp_directory_path(), recordInto(r));
    // Id 0 rather than a window id stands for a request to end the whole program.
    p.application().setIdleHandler([&] { backend.closeRequest(0); });
    EXPECT_EQ(p.run(), 0);
    EXPECT_TRUE(p.form()->closed());
}

// A fresh folder holding the given files of the build.
std::filesystem::path folderWith(const std::string& name,
                                 std::initializer_list<const char*> files) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("lymn-program-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const char* f : files)
        std::filesystem::copy_file(std::filesystem::path(LYMN_BINARY_DIR) / f, dir / f);
    return dir;
}

TEST(Program, CreationPreparesTheDataFileAndConnects) {
    const auto dir = folderWith("data", {"lymn.mdb"});
    HeadlessBackend backend;
    Recorded r;
    Program p(backend, dir, recordInto(r));
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_TRUE(p.form()->ADOCon().Connected());
    // lymn.db is prepared from lymn.mdb, and no Temp.db is left behind.
    EXPECT_TRUE(std::filesystem::exists(dir / "lymn.db"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Temp.db"));
    std::filesystem::remove_all(dir);
}

TEST(Program, AnErrorOfTheCreationEventShowsOneErrorBoxAndTheWindowStillOpens) {
    const auto dir = folderWith("nodata", {});
    HeadlessBackend backend;
    Recorded r;
    Program p(backend, dir, recordInto(r));
    // Exactly one error box naming the missing lymn.db, raised during construction, yet a form is
    // still made.
    EXPECT_EQ(r.boxes, std::vector<std::string>{
                           "error: " + store::messages::missing((dir / "lymn.db").string())});
    ASSERT_NE(p.form(), nullptr);
    EXPECT_FALSE(p.form()->ADOCon().Connected());
    p.show();
    EXPECT_TRUE(p.form()->windowShown());
    // Showing the window raises no second box.
    EXPECT_EQ(r.boxes.size(), 1u);
    std::filesystem::remove_all(dir);
}

// Runs the real program with the given environment changes and returns its exit status and
// what it wrote to the error stream; it has 20 seconds to end.
std::pair<int, std::string> runWithout(const std::string& environment) {
    const std::string err = std::filesystem::temp_directory_path() /
                            ("lymn-nodisplay-" + std::to_string(::getpid()) + ".txt");
    // timeout ends the program after 20 seconds with status 124, and 2> keeps only the error
    // stream in the file.
    const std::string command = "env " + environment + " timeout 20 '" +
                                std::string(LYMN_BINARY_DIR) + "/lymn-sim' 2> '" + err + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(err);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(err);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

TEST(Program, WithoutADisplayTheProgramSaysSoAndEndsInsteadOfRunningUnseen) {
    for (const char* environment :
         {"-u DISPLAY -u WAYLAND_DISPLAY", "-u WAYLAND_DISPLAY DISPLAY=:987 XDG_RUNTIME_DIR="}) {
        SCOPED_TRACE(environment);
        const auto [status, text] = runWithout(environment);
        EXPECT_EQ(status, 1);  // 124 would mean it was still running when the time ran out
        EXPECT_NE(text.find("there is no display to open the window on"), std::string::npos)
            << text;
        // The message also tells how to run the program under xvfb-run.
        EXPECT_NE(text.find("xvfb-run -s '-screen 0 1024x768x24'"), std::string::npos);
    }
}

TEST(Program, VersionInformationIsInTheExecutable) {
    const std::string block = version::versionBlock();
    // Each field of the block ends with a newline, so the matches include it.
    EXPECT_NE(block.find("FileVersion=0.1.0.0\n"), std::string::npos);
    EXPECT_NE(block.find("ProductVersion=beta 0.1\n"), std::string::npos);
    EXPECT_NE(block.find("FileDescription=岚渊角色模拟器\n"), std::string::npos);
    EXPECT_NE(block.find("Comments=岚渊角色模拟器 测试版 0.1\n"), std::string::npos);
    // The block sits in its own section of the real program.
    std::ifstream exe(std::string(LYMN_BINARY_DIR) + "/lymn-sim", std::ios::binary);
    ASSERT_TRUE(exe) << "lymn-sim is built before the tests";
    const std::string bytes{std::istreambuf_iterator<char>(exe), {}};
    // The first two fields lie next to each other in the binary, and the section name appears as a
    // string in it.
    EXPECT_NE(bytes.find("FileVersion=0.1.0.0\nProductVersion=beta 0.1"), std::string::npos);
    EXPECT_NE(bytes.find(".lymn.version"), std::string::npos);
}

}  // namespace
}  // namespace lymn
