// What cmake --install, cpack -G DEB and cpack -G TGZ make of this build folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Version.h"

namespace fs = std::filesystem;

namespace {

// The build folder, taken from the LYMN_BINARY_DIR macro; cpack reads its CPackConfig.cmake and
// the archive test compares against its lymn.mdb.
const std::string kBinaryDir = LYMN_BINARY_DIR;
const std::string kMetainfo = "io.github.lymn.Simulator.metainfo.xml";
// Font packages the Debian Depends field must name exactly; the libraries further down only need a
// matching name prefix.
const char* const kFonts[] = {"fonts-arphic-uming", "fonts-arphic-ukai", "fonts-wqy-zenhei",
                              "fonts-dejavu-core"};

std::string shellQuoted(const fs::path& p) {
    // Single quotes make a path with spaces reach the shell command as one word.
    return "'" + p.string() + "'";
}

// Runs a shell command; its output (with the error output) goes to *output.
int run(const std::string& command, std::string* output = nullptr) {
    // Appending 2>&1 sends the error stream into the same pipe, so a failing tool's messages end
    // up in *output and in the assertion text.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    // pclose gives the wait status; a failed popen or a command ended by a signal yields -1, so
    // callers comparing with 0 see both as failure.
    const int status = ::pclose(pipe);
    // The text is stored only after the whole stream is read; a null output pointer just drops it.
    if (output) *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool haveTool(const std::string& name) {
    // command -v succeeds only when the name resolves to something runnable; its printed path is
    // discarded.
    return run("command -v " + name + " >/dev/null") == 0;
}

// Only newlines and spaces at the end and spaces at the front go, so "amd64\n" becomes "amd64";
// tabs stay.
std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    return s;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The regular files under a folder, relative to it.
std::set<std::string> filesUnder(const fs::path& dir) {
    std::set<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (!e.is_directory()) files.insert(fs::relative(e.path(), dir).string());
    return files;
}

// The desktop layout under a prefix, as cmake --install and the Debian package lay it out.
std::set<std::string> systemLayout(const std::string& prefix) {
    // The prefix is either empty or ends with "/": "" matches paths relative to an install prefix
    // and "usr/" matches the stripped dpkg-deb listing.
    std::set<std::string> files = {
        prefix + "bin/lymn-sim",
        prefix + "share/lymn-sim/lymn.mdb",
        prefix + "share/applications/lymn-sim.desktop",
        prefix + "share/metainfo/" + kMetainfo,
        prefix + "share/doc/lymn-sim/copyright",
        prefix + "share/doc/lymn-sim/changelog.gz",
        prefix + "share/man/man1/lymn-sim.1.gz",
    };
    // One icon per size, e.g. 48 gives share/icons/hicolor/48x48/apps/lymn-sim.png, so the layout
    // has 7 fixed files plus 8 icons.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string n = std::to_string(size);
        std::string icon = prefix;
        icon.append("share/icons/hicolor/").append(n).append("x").append(n);
        files.insert(icon.append("/apps/lymn-sim.png"));
    }
    return files;
}

// The shared libraries an ELF file names in its dynamic section.
std::vector<std::string> needed(const fs::path& elf) {
    std::string out;
    std::vector<std::string> libs;
    // If readelf fails the list stays empty, so names() on it is false rather than the test
    // erroring.
    if (run("readelf -d " + shellQuoted(elf), &out) != 0) return libs;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const auto open = line.find("(NEEDED)");
        // A NEEDED line reads like "0x... (NEEDED) Shared library: [libfreetype.so.6]"; the text
        // between the brackets is the library.
        const auto lb = line.find('['), rb = line.find(']');
        if (open != std::string::npos && lb != std::string::npos && rb > lb)
            libs.push_back(line.substr(lb + 1, rb - lb - 1));
    }
    return libs;
}

// A prefix match, so "libfreetype.so" accepts "libfreetype.so.6" whatever soname number follows.
bool names(const std::vector<std::string>& libs, const std::string& prefix) {
    for (const auto& l : libs)
        if (l.rfind(prefix, 0) == 0) return true;
    return false;
}

// The package names of a Depends field, without versions or alternatives' bars.
std::set<std::string> dependencyNames(const std::string& field) {
    std::set<std::string> out;
    std::string name;
    bool inVersion = false;
    auto flush = [&] {
        name = trimmed(name);
        if (!name.empty()) out.insert(name);
        name.clear();
    };
    for (char c : field) {
        // The order of these four checks keeps both parentheses and all between them out of the
        // name: '(' switches version mode on before the append test, ')' switches it off only
        // after.
        if (c == '(') inVersion = true;
        if (!inVersion && (c == ',' || c == '|')) flush();
        if (!inVersion && c != ',' && c != '|') name += c;
        if (c == ')') inVersion = false;
    }
    // The last name has no comma after it, so it is flushed here; an empty field gives an empty
    // set.
    flush();
    return out;
}

// Prefix matching lets "libsdl2" accept a library package whose name carries a version suffix.
bool hasPackageStartingWith(const std::set<std::string>& packages, const std::string& prefix) {
    for (const auto& p : packages)
        if (p.rfind(prefix, 0) == 0) return true;
    return false;
}

// A scratch folder per test, removed afterwards.
class Packages : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep concurrent test processes and the tests of one run
        // from sharing a folder.
        scratch = fs::temp_directory_path() /
                  ("lymn-packages-" + std::to_string(::getpid()) + "-" + info->name());
        // Clears anything left by an earlier run with the same process id and test name.
        fs::remove_all(scratch);
        fs::create_directories(scratch);
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        fs::remove_all(scratch, ec);
    }

    // Runs cpack with the build folder's configuration; returns the one package it made.
    fs::path cpack(const std::string& generator, const std::string& extension) {
        std::string out;
        // -B puts the package under scratch/out, and --config uses the build folder's
        // configuration instead of the current directory's.
        const int rc = run(shellQuoted(LYMN_CPACK) + " -G " + generator + " -B " +
                               shellQuoted(scratch / "out") + " --config " +
                               shellQuoted(kBinaryDir + "/CPackConfig.cmake"),
                           &out);
        // EXPECT rather than ASSERT because this helper returns a value; the failure is still
        // recorded and the search goes on.
        EXPECT_EQ(rc, 0) << out;
        std::vector<fs::path> made;
        // If cpack failed the output folder may not exist, and iterating it would throw.
        if (fs::exists(scratch / "out"))
            for (const auto& e : fs::directory_iterator(scratch / "out"))
                if (e.path().string().ends_with(extension)) made.push_back(e.path());
        EXPECT_EQ(made.size(), 1u) << out;
        // An empty path means nothing matched; callers ASSERT on it before use.
        return made.empty() ? fs::path() : made.front();
    }

    fs::path scratch;
};

TEST_F(Packages, AnInstallLaysOutTheDesktopProgramAndNothingElse) {
    std::string out;
    ASSERT_EQ(run(shellQuoted(LYMN_CMAKE) + " --install " + shellQuoted(kBinaryDir) + " --prefix " +
                      shellQuoted(scratch / "prefix"),
                  &out),
              0)
        << out;
    // Compared with an empty prefix because filesUnder gives paths relative to the install prefix.
    EXPECT_EQ(filesUnder(scratch / "prefix"), systemLayout(""));
    // The layout is checked before this skip, so a missing readelf drops only the linkage check.
    if (!haveTool("readelf")) GTEST_SKIP() << "readelf (binutils) is not installed";
    const auto libs = needed(scratch / "prefix/bin/lymn-sim");
    // A NEEDED entry for FreeType shows the installed program is linked against the shared
    // library.
    EXPECT_TRUE(names(libs, "libfreetype.so")) << "bin/lymn-sim is not the shared flavour";
}

TEST_F(Packages, TheDebianPackageHoldsTheDesktopLayoutAndDependsOnItsLibrariesAndFonts) {
    for (const char* tool : {"dpkg", "dpkg-deb", "dpkg-shlibdeps", "file", "readelf", "ldd",
                             "desktop-file-validate", "appstreamcli"})
        if (!haveTool(tool)) GTEST_SKIP() << tool << " is not installed; ./setup installs it";
    std::string arch;
    ASSERT_EQ(run("dpkg --print-architecture", &arch), 0);
    arch = trimmed(arch);
    const fs::path deb = cpack("DEB", ".deb");
    ASSERT_FALSE(deb.empty());
    // E.g. on amd64 the name is "lymn-sim_" + kFileVersion + "_amd64.deb".
    EXPECT_EQ(deb.filename().string(),
              std::string("lymn-sim_") + lymn::version::kFileVersion + "_" + arch + ".deb");

    // Control fields.
    auto field = [&deb](const std::string& name) {
        std::string value;
        // dpkg-deb -f prints the field's value; trimming removes its final newline.
        EXPECT_EQ(run("dpkg-deb -f " + shellQuoted(deb) + " " + name, &value), 0) << value;
        return trimmed(value);
    };
    EXPECT_EQ(field("Package"), "lymn-sim");
    EXPECT_EQ(field("Version"), lymn::version::kFileVersion);
    EXPECT_EQ(field("Architecture"), arch);
    EXPECT_EQ(field("Section"), "utils");
    EXPECT_NE(field("Maintainer").find('@'), std::string::npos);
    const std::string description = field("Description");
    // A Debian description continues on following lines, so a newline shows a long description is
    // present.
    EXPECT_NE(description.find('\n'), std::string::npos) << "no long description: " << description;
    const std::string depends = field("Depends");
    const auto packages = dependencyNames(depends);
    for (const char* font : kFonts) EXPECT_TRUE(packages.count(font)) << font << ": " << depends;
    for (const char* lib : {"libsdl2", "libfreetype", "libfontconfig", "libsqlite3", "libjpeg"})
        EXPECT_TRUE(hasPackageStartingWith(packages, lib)) << lib << ": " << depends;

    // Exactly the desktop layout under /usr.
    std::string listing;
    ASSERT_EQ(run("dpkg-deb -c " + shellQuoted(deb), &listing), 0) << listing;
    std::set<std::string> listed;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        // The listing is in tar's long form; lines whose permission string starts with 'd' are
        // folders and are skipped.
        if (line.empty() || line[0] == 'd') continue;
        // The path is the last space-separated word, e.g. "./usr/bin/lymn-sim", which then becomes
        // "usr/bin/lymn-sim".
        std::string path = line.substr(line.rfind(' ') + 1);
        if (path.rfind("./", 0) == 0) path.erase(0, 2);
        listed.insert(path);
    }
    EXPECT_EQ(listed, systemLayout("usr/"));

    // The program links the distribution's libraries, and keeps its version block.
    const fs::path root = scratch / "root";
    // The listing string is reused only to collect the extraction's output.
    ASSERT_EQ(run("dpkg-deb -x " + shellQuoted(deb) + " " + shellQuoted(root), &listing), 0)
        << listing;
    const fs::path program = root / "usr/bin/lymn-sim";
    const auto libs = needed(program);
    for (const char* lib :
         {"libfreetype.so", "libfontconfig.so", "libsqlite3.so", "libjpeg.so", "libSDL2-2.0.so"})
        EXPECT_TRUE(names(libs, lib)) << program << " does not link " << lib << " dynamically";
    // libpng comes in through FreeType when the program itself calls none of it.
    std::string loaded;
    EXPECT_EQ(run("ldd " + shellQuoted(program), &loaded), 0) << loaded;
    // ldd resolves indirect dependencies as well, unlike readelf's NEEDED list, so libpng shows up
    // only here.
    EXPECT_NE(loaded.find("libpng16.so"), std::string::npos) << loaded;
    // ldd prints "not found" for a library it cannot resolve on this system.
    EXPECT_EQ(loaded.find("not found"), std::string::npos) << loaded;
    std::string version;
    // The exit status is ignored; only the presence of the version string in the dumped section
    // counts.
    run("readelf -p .lymn.version " + shellQuoted(program), &version);
    EXPECT_NE(version.find(lymn::version::kFileVersion), std::string::npos) << version;

    // The menu entry and the metadata as installed.
    std::string said;
    EXPECT_EQ(run("desktop-file-validate " +
                      shellQuoted(root / "usr/share/applications/lymn-sim.desktop"),
                  &said),
              0)
        << said;
    // Besides a zero exit status, the validator must print nothing at all, not even hints.
    EXPECT_EQ(said, "");
    EXPECT_EQ(run("appstreamcli validate --no-net " +
                      shellQuoted(root / "usr/share/metainfo" / kMetainfo),
                  &said),
              0)
        << said;
    // No errors or warnings; infos and pedantic notes may stay.
    auto noErrorsOrWarnings = [](const std::string& report) {
        std::istringstream in(report);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("E:", 0) == 0 || line.rfind("W:", 0) == 0) return false;
        return true;
    };
    EXPECT_TRUE(noErrorsOrWarnings(said)) << said;
    // Debian's own check of the package: its changelog, manual page, section and licence.
    if (!haveTool("lintian")) GTEST_SKIP() << "lintian is not installed; ./setup installs it";
    // A display limit of 0 shows every tag, and the exit status is not checked; only the E:/W:
    // lines of the report decide.
    run("lintian --tag-display-limit 0 " + shellQuoted(deb), &said);
    EXPECT_TRUE(noErrorsOrWarnings(said)) << said;
    EXPECT_NE(readFile(root / "usr/share/doc/lymn-sim/copyright").find("License: Expat"),
              std::string::npos);
}

TEST_F(Packages, ThePortableArchiveHoldsTheProgramBesideItsData) {
    for (const char* tool : {"tar", "readelf"})
        if (!haveTool(tool)) GTEST_SKIP() << tool << " is not installed";
    const fs::path archive = cpack("TGZ", ".tar.gz");
    ASSERT_FALSE(archive.empty());
    std::string out;
    ASSERT_EQ(run("tar -xzf " + shellQuoted(archive) + " -C " + shellQuoted(scratch), &out), 0)
        << out;
    // The archive unpacks into one top folder, "lymn-sim-" + kFileVersion + "-Linux".
    const std::string top = std::string("lymn-sim-") + lymn::version::kFileVersion + "-Linux";
    const fs::path folder = scratch / top;
    // Flat: the program, its data and a README sit side by side, with nothing else.
    EXPECT_EQ(filesUnder(folder), (std::set<std::string>{"lymn-sim", "lymn.mdb", "README"}));
    EXPECT_EQ(fs::status(folder / "lymn-sim").permissions() & fs::perms::owner_exec,
              fs::perms::owner_exec);
    // Byte for byte the database built in the build folder.
    EXPECT_EQ(readFile(folder / "lymn.mdb"), readFile(kBinaryDir + "/lymn.mdb"));
    const auto libs = needed(folder / "lymn-sim");
    // SDL2 is linked dynamically in both the static and the shared flavour.
    EXPECT_TRUE(names(libs, "libSDL2-2.0.so"));
    // LYMN_PORTABLE_STATIC is a build-time macro; when it is nonzero none of the listed libraries
    // may appear among the NEEDED entries.
    if (LYMN_PORTABLE_STATIC) {
        // The portable program carries its libraries and C++ runtime.
        for (const char* lib : {"libfreetype.so", "libfontconfig.so", "libsqlite3.so", "libjpeg.so",
                                "libpng16.so", "libstdc++.so"})
            EXPECT_FALSE(names(libs, lib)) << lib << " is linked dynamically";
    }
}

}  // namespace
