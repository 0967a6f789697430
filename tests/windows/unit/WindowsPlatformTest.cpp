// What the Windows build does differently: UTF-8 inside and UTF-16 at the file, path and argument
// boundaries (a user named 张伟), the user's folders, the lock, the faces standing for the
// layout's face names.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "platform/Files.h"
#include "platform/FontLocator.h"
#include "platform/UserFolders.h"
#include "platform/Utf8.h"
#include "platform/headless/HeadlessBackend.h"
#include "tools/lymn-drive/Driver.h"

namespace lymn {
namespace {

namespace fs = std::filesystem;

// 张伟 and 岚渊, written out as the UTF-16 the system keeps and the UTF-8 the program keeps.
const std::wstring kZhangWeiWide = L"\u5f20\u4f1f";
const std::string kZhangWei = "\xe5\xbc\xa0\xe4\xbc\x9f";
const std::wstring kLanYuanWide = L"\u5c9a\u6e0a";

class ChineseFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              (L"lymn-" + kZhangWeiWide + L"-" + std::to_wstring(GetCurrentProcessId()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST(WindowsText, PathsAreUtf8InsideAndUtf16OnTheSystem) {
    EXPECT_EQ(pathFromUtf8(kZhangWei).wstring(), kZhangWeiWide);
    EXPECT_EQ(utf8FromPath(fs::path(kZhangWeiWide)), kZhangWei);
    const fs::path p = pathFromUtf8("C:\\Users\\" + kZhangWei + "\\AppData");
    EXPECT_EQ(p.wstring(), L"C:\\Users\\" + kZhangWeiWide + L"\\AppData");
    EXPECT_TRUE(p.is_absolute());
}

TEST_F(ChineseFolder, FilesKeepTheirChineseNames) {
    const fs::path file = dir / (kLanYuanWide + L".db");
    const std::vector<uint8_t> bytes{1, 2, 3, 4, 5};
    ASSERT_TRUE(files::writeReplace(file, bytes));
    EXPECT_EQ(files::readAll(file), bytes);
    // The name on the disk is the wide name, not its UTF-8 bytes read in a code page.
    std::vector<std::wstring> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().wstring());
    EXPECT_EQ(names, std::vector<std::wstring>{kLanYuanWide + L".db"});

    const auto stamp = files::stamp(file);
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->size, 5u);
    EXPECT_FALSE(files::stamp(dir));  // not a regular file

    EXPECT_TRUE(files::copyReplace(file, dir / L"copy.db"));
    EXPECT_FALSE(files::renameNoReplace(dir / L"copy.db", file));  // never replaces
    EXPECT_TRUE(files::renameNoReplace(dir / L"copy.db", dir / (kZhangWeiWide + L".db")));
    EXPECT_EQ(files::readAll(dir / (kZhangWeiWide + L".db")), bytes);
    EXPECT_TRUE(files::isWritableDirectory(dir));
    EXPECT_TRUE(files::createDirectories(dir / kZhangWeiWide / L"screen"));
}

TEST_F(ChineseFolder, AReadOnlyFileIsNeitherReplacedNorOpenedForWriting) {
    const fs::path file = dir / L"ro.db";
    ASSERT_TRUE(files::writeAll(file, std::vector<uint8_t>{7}));
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(files::isWritableFile(file));
    EXPECT_FALSE(files::copyReplace(file, file));
    EXPECT_FALSE(files::openExistingExclusive(file));
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_TRUE(files::isWritableFile(file));
}

TEST_F(ChineseFolder, TheLockIsHeldUntilItsHolderGoes) {
    const fs::path lockFile = dir / L"lymn.lock";
    {
        const files::LockFile first(lockFile, 0);
        ASSERT_TRUE(first.locked());
        const files::LockFile second(lockFile, 50);
        EXPECT_FALSE(second.locked());
        EXPECT_TRUE(second.busy());
    }
    const files::LockFile again(lockFile, 0);
    EXPECT_TRUE(again.locked());
}

TEST_F(ChineseFolder, TheProgramStartsSavesABuildAndReopensItInAChineseFolder) {
    fs::copy_file(fs::path(LYMN_BINARY_DIR) / "lymn.mdb", dir / "lymn.mdb");
    std::ostringstream out, err;
    {
        tools::Driver driver(dir, out, err);
        for (const char* line : {"pick js 1", "pick zy 1", "save 方案"})
            EXPECT_TRUE(driver.run(line)) << line << ": " << err.str();
    }
    // The start took up the data file beside the program; the builds live beside it too.
    EXPECT_TRUE(fs::exists(dir / "lymn.db"));
    EXPECT_FALSE(fs::exists(dir / "lymn.mdb"));
    EXPECT_TRUE(fs::exists(dir / "builds.db"));
    out.str("");
    tools::Driver again(dir, out, err);
    EXPECT_TRUE(again.run("builds"));
    EXPECT_NE(out.str().find("方案"), std::string::npos) << out.str();
}

TEST(WindowsFolders, TheUsersFoldersComeFromItsVariablesOrTheKnownFolders) {
    const std::string local = "C:\\Users\\" + kZhangWei + "\\AppData\\Local";
    const UserFolders given([&](const char* name) -> std::optional<std::string> {
        if (std::string(name) == "LOCALAPPDATA") return local;
        if (std::string(name) == "APPDATA") return std::string("relative\\path");
        return std::nullopt;
    });
    EXPECT_EQ(given.dataHome(), pathFromUtf8(local));
    // A relative value is not a folder of the user's: the known folder serves.
    ASSERT_TRUE(given.configHome());
    EXPECT_TRUE(given.configHome()->is_absolute());
    ASSERT_TRUE(given.pictures());
    EXPECT_TRUE(given.pictures()->is_absolute());
    // The process's own variables reach the program in UTF-8.
    SetEnvironmentVariableW(L"LYMN_TEST_FOLDER", (L"C:\\" + kZhangWeiWide).c_str());
    EXPECT_EQ(UserFolders::processEnvironment()("LYMN_TEST_FOLDER"), "C:\\" + kZhangWei);
    SetEnvironmentVariableW(L"LYMN_TEST_FOLDER", nullptr);
    EXPECT_FALSE(UserFolders::processEnvironment()("LYMN_TEST_FOLDER"));
}

TEST(WindowsFonts, TheLayoutsFacesAreWindowsFacesFirstAndTheFreeFacesAfter) {
    const auto song = FontLocator::chain("宋体");
    ASSERT_EQ(song.size(), 3u);
    EXPECT_EQ(song[0], (FaceRequest{"SimSun", FontRender::Strikes}));
    EXPECT_EQ(song[1], (FaceRequest{"AR PL UMing CN", FontRender::Strikes}));
    const auto tahoma = FontLocator::chain("Tahoma");
    EXPECT_EQ(tahoma.front().family, "Tahoma");
    EXPECT_EQ(tahoma[1].family, "DejaVu Sans");
    EXPECT_EQ(FontLocator::chain("MS Sans Serif").front().family, "Microsoft Sans Serif");
    EXPECT_EQ(FontLocator::chain("华文行楷").front().family, "STXingkai");
}

// The programs take their arguments in UTF-16: a data file written to a path of Chinese
// characters given on lymn-data.exe's command line lands under that name.
TEST_F(ChineseFolder, AProgramsArgumentsKeepTheirChineseCharacters) {
    const fs::path out = dir / (kLanYuanWide + L".mdb");
    std::wstring command = L"\"" + (fs::path(LYMN_BINARY_DIR) / L"lymn-data.exe").wstring() +
                           L"\" build \"" +
                           (fs::path(LYMN_SOURCE_DIR) / L"data" / L"t_js.csv").wstring() +
                           L"\" \"" + out.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process));
    WaitForSingleObject(process.hProcess, 60000);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_EQ(status, 0u);
    EXPECT_TRUE(fs::exists(out));
}

// The program's resources: its version as the file's properties show it, its icon, and the
// manifest that declares the monitors' resolutions and the UTF-8 code page.
TEST(WindowsProgram, CarriesItsVersionIconAndManifest) {
    const std::wstring exe = (fs::path(LYMN_BINARY_DIR) / L"lymn-sim.exe").wstring();
    DWORD ignored = 0;
    std::vector<uint8_t> info(GetFileVersionInfoSizeW(exe.c_str(), &ignored));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(GetFileVersionInfoW(exe.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
    auto field = [&](const wchar_t* name) {
        const std::wstring key = std::wstring(L"\\StringFileInfo\\080404B0\\") + name;
        wchar_t* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &length))
            return std::string("(none)");
        return utf8FromPath(fs::path(std::wstring(value)));
    };
    EXPECT_EQ(field(L"FileVersion"), "0.1.0.0");
    EXPECT_EQ(field(L"ProductVersion"), "beta 0.1");
    EXPECT_EQ(field(L"FileDescription"), "岚渊角色模拟器");
    EXPECT_EQ(field(L"Comments"), "岚渊角色模拟器 测试版 0.1");

    HMODULE module = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(module);
    EXPECT_TRUE(FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14)));  // icon group
    HRSRC manifest = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_TRUE(manifest);
    const auto* text = static_cast<const char*>(LockResource(LoadResource(module, manifest)));
    const std::string xml(text, SizeofResource(module, manifest));
    EXPECT_NE(xml.find("PerMonitorV2"), std::string::npos);
    EXPECT_NE(xml.find("<activeCodePage"), std::string::npos);
    FreeLibrary(module);
}

}  // namespace
}  // namespace lymn
