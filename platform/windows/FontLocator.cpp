#include "platform/FontLocator.h"

// windows.h first: the other headers of the system build on it.
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>
#include <cctype>

#include "platform/Files.h"
#include "platform/Utf8.h"

namespace lymn {

namespace {

// The files of the families the chains name: the faces of Windows in its fonts folder, and the
// free faces the program ships in its fonts folder, cut down to the characters it needs (a user
// may also have installed them whole in the system's). A family may have several rows.
struct FamilyFiles {
    const char* family;
    const char* regular;
    const char* bold;  // nullptr: the renderer makes the regular face bold
};

const FamilyFiles kFamilies[] = {
    {"SimSun", "simsun.ttc", nullptr},
    {"Microsoft Sans Serif", "micross.ttf", nullptr},
    {"Tahoma", "tahoma.ttf", "tahomabd.ttf"},
    {"STXingkai", "STXINGKA.TTF", nullptr},
    {"AR PL UMing CN", "uming.ttc", nullptr},
    {"AR PL UMing CN", "uming.ttf", nullptr},
    {"AR PL UKai CN", "ukai.ttc", nullptr},
    {"AR PL UKai CN", "ukai.ttf", nullptr},
    {"DejaVu Sans", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
    {"WenQuanYi Zen Hei", "wqy-zenhei.ttc", nullptr},
};

// What draws text when none of a chain is there.
const char* const kAnyFace[] = {"segoeui.ttf", "arial.ttf", "tahoma.ttf", "DejaVuSans.ttf"};

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::filesystem::path systemFonts() {
    PWSTR path = nullptr;
    std::filesystem::path out;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Fonts, KF_FLAG_DEFAULT, nullptr, &path)) && path)
        out = path;
    CoTaskMemFree(path);
    return out;
}

}  // namespace

struct FontLocator::Impl {
    // The system's fonts first: the program's own faces serve only where a face is missing.
    std::vector<std::filesystem::path> folders;

    Impl() {
        if (auto fonts = systemFonts(); !fonts.empty()) folders.push_back(fonts);
        const auto exe = files::executableFolder();
        // Beside the program in its portable folder, and in the installed layout.
        folders.push_back(exe / "fonts");
        folders.push_back(exe.parent_path() / "share" / "lymn-sim" / "fonts");
    }

    void addExisting(const char* name, std::vector<FontFile>& out) const {
        for (const auto& folder : folders) {
            const auto file = folder / name;
            if (files::exists(file)) out.push_back({utf8FromPath(file), 0});
        }
    }
};

FontLocator::FontLocator() : impl_(std::make_unique<Impl>()) {}
FontLocator::~FontLocator() = default;

// The faces the original was drawn with where Windows has them: SimSun's bitmap strikes for 宋体,
// Tahoma, Microsoft Sans Serif for MS Sans Serif (whose bitmap face FreeType cannot scale), and
// the free faces of the Linux build after each. Chinese in the Latin faces falls back to the
// Song face, as the desktop links them.
std::vector<FaceRequest> FontLocator::chain(const std::string& face) {
    const FaceRequest simsun{"SimSun", FontRender::Strikes};
    const FaceRequest uming{"AR PL UMing CN", FontRender::Strikes};
    const FaceRequest wqy{"WenQuanYi Zen Hei", FontRender::Antialias};
    if (face == "宋体" || face == "SimSun" || face == "新宋体") return {simsun, uming, wqy};
    if (face == "华文行楷" || face == "STXingkai")
        return {{"STXingkai", FontRender::Antialias},
                {"AR PL UKai CN", FontRender::Antialias},
                {"SimSun", FontRender::Antialias},
                {"AR PL UMing CN", FontRender::Antialias},
                wqy};
    const FaceRequest latin{face == "Tahoma" ? "Tahoma" : "Microsoft Sans Serif",
                            FontRender::Antialias};
    return {latin, {"DejaVu Sans", FontRender::Antialias}, simsun, uming, wqy};
}

std::vector<FontFile> FontLocator::likelyFiles(const std::string& family, bool bold) {
    std::vector<FontFile> out;
    for (const FamilyFiles& f : kFamilies) {
        if (lower(f.family) != lower(family)) continue;
        if (bold && f.bold) impl_->addExisting(f.bold, out);
        impl_->addExisting(f.regular, out);
    }
    return out;
}

std::optional<FontFile> FontLocator::search(const std::string&, bool) {
    // The likely files are all the program knows of.
    return std::nullopt;
}

std::optional<FontFile> FontLocator::anyFace(bool) {
    std::vector<FontFile> found;
    for (const char* name : kAnyFace) impl_->addExisting(name, found);
    if (found.empty()) return std::nullopt;
    return found.front();
}

}  // namespace lymn
