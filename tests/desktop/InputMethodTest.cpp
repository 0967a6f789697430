// A real input method from Debian (IBus with its libpinyin engine) on a virtual X server: pinyin
// typed into the name edit of the saved builds is composed in the edit, underlined, and the
// Chinese it commits is the name the build is saved under.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include "platform/Color.h"
#include "store/BuildStore.h"
#include "tests/desktop/Session.h"
#include "tests/support/Pixels.h"

namespace lymn {
namespace {

namespace fs = std::filesystem;

using test::waitFor;

class InputMethod : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        if (const std::string why = test::missingDesktopTools(GetParam()); !why.empty())
            GTEST_SKIP() << why;
        for (const char* tool : {"/usr/bin/ibus-daemon", "/usr/bin/ibus", "/usr/bin/dbus-launch",
                                 "/usr/share/ibus/component/libpinyin.xml"})
            if (!fs::exists(tool))
                GTEST_SKIP() << tool << " is missing; ./setup installs ibus, ibus-libpinyin and "
                             << "dbus-x11 for this test";
        session = std::make_unique<test::Session>();
        ASSERT_TRUE(session->ready()) << "Xvfb did not start";
        x = session->x.get();
        folder = test::portableFolder("lymn-ime-" + std::to_string(::getpid()) +
                                      (GetParam() ? "-openbox" : "-bare"));
        // The input method keeps its settings and caches in the home folder: one of the test's.
        home = folder / "home";
        fs::create_directories(home);
        if (GetParam()) {
            manager = x->spawn({"openbox", "--sm-disable"});
            ASSERT_TRUE(waitFor([&] { return session->xd->managerRuns(); }));
        }
        // A session bus of our own, then the input method's daemon on it.
        const std::string bus = x->capture({"env", "HOME=" + home.string(), "dbus-launch"});
        std::smatch m;
        ASSERT_TRUE(std::regex_search(bus, m, std::regex("DBUS_SESSION_BUS_ADDRESS=([^\n]+)")))
            << bus;
        address = m[1];
        if (std::regex_search(bus, m, std::regex("DBUS_SESSION_BUS_PID=([0-9]+)")))
            busPid = std::stoi(m[1]);
        env = {{"HOME", home.string()},      {"DBUS_SESSION_BUS_ADDRESS", address},
               {"XMODIFIERS", "@im=ibus"},   {"SDL_IM_MODULE", "ibus"},
               {"LYMN_SCALE", std::nullopt}, {"GDK_SCALE", std::nullopt}};
        daemon = x->spawn({"ibus-daemon", "--xim", "--panel=disable", "--replace"}, "", env);
        ASSERT_TRUE(waitFor([&] { return !ibus({"list-engine"}).empty(); }, 15000))
            << "IBus did not start: " << x->errors();
    }
    // The engine is chosen for the input that has the keyboard.
    bool choosePinyin() {
        return waitFor([&] {
            ibus({"engine", "libpinyin"});
            return ibus({"engine"}) == "libpinyin";
        });
    }
    void TearDown() override {
        if (program > 0) test::stopProcess(program);
        if (daemon > 0) test::stopProcess(daemon);
        if (busPid > 0) test::stopProcess(busPid);
        if (manager > 0) test::stopProcess(manager);
        session.reset();
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
    }
    std::string ibus(std::vector<std::string> args) {
        std::vector<std::string> argv{"env", "HOME=" + home.string(),
                                      "DBUS_SESSION_BUS_ADDRESS=" + address, "ibus"};
        argv.insert(argv.end(), args.begin(), args.end());
        return x->capture(argv);
    }

    std::unique_ptr<test::Session> session;
    test::Xvfb* x = nullptr;
    fs::path folder, home;
    std::string address;
    test::Xvfb::Changes env;
    pid_t busPid = -1, daemon = -1, manager = -1, program = -1;
};

TEST_P(InputMethod, PinyinIsComposedInTheNameEditAndTheChineseItCommitsIsSaved) {
    const Point buildsTab{1 + 247, 23 + 8};
    const Point nameEdit{1 + 76 + 60, 45 + 324 + 10};
    const Point saveButton{1 + 58 + 40, 45 + 356 + 11};
    // The edit's inside, right of where the caret starts.
    const Rect editInside = Rect::xywh(1 + 76 + 6, 45 + 324 + 3, 300, 15);
    program = x->spawn({(folder / "lymn-sim").string()}, folder.string(), env);
    ASSERT_TRUE(waitFor([&] { return session->mainWindow() != 0; })) << x->errors();
    const Point at = session->xd->bounds(session->mainWindow()).topLeft();
    session->clickAt(at + buildsTab);
    session->clickAt(at + nameEdit);
    const Rect inside = editInside.translated(at);
    ASSERT_TRUE(waitFor([&] { return test::allColor(x->screenshot(), inside, colors::white); }));
    ASSERT_TRUE(choosePinyin()) << "IBus did not take the libpinyin engine: " << x->errors();
    // Composing: letters in the edit, nothing typed yet, a line under them.
    session->xdotool({"type", "--delay", "80", "nihao"});
    Rect ink;
    ASSERT_TRUE(waitFor([&] {
        ink = test::inkBox(x->screenshot(), inside, colors::white);
        return ink.width() > 12;
    })) << "no composition showed in the edit";
    const Bitmap composing = x->screenshot();
    int underlined = 0;
    for (int y = ink.top; y < ink.bottom; ++y)
        if (test::allColor(composing, {ink.left + 2, y, ink.right - 2, y + 1}, colors::black))
            ++underlined;
    EXPECT_GE(underlined, 1) << "the composition is not underlined";
    // Space takes the first candidate; the build is saved under it.
    session->key("space");
    session->clickAt(at + saveButton);
    ASSERT_TRUE(waitFor([&] {
        return fs::exists(folder / "builds.db") && !store::BuildStore(folder).list().empty();
    })) << x->errors();
    EXPECT_EQ(store::BuildStore(folder).list()[0].name, "你好");
}

INSTANTIATE_TEST_SUITE_P(, InputMethod, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? "Openbox" : "NoManager"; });

}  // namespace
}  // namespace lymn
