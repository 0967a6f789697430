#include "platform/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

namespace lymn {

namespace {

// Where the build found the faces the chains name, so that a start need not load fontconfig's
// configuration; each file's family is checked when it is opened.
struct KnownFace {
    const char* family;
    bool bold;
    const char* file;
    int index;
};

const KnownFace kKnownFaces[] = {
#include "KnownFaces.inc"
    {"", false, "", 0},
};

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

struct FontLocator::Impl {
    // fontconfig's configuration is loaded only when a face is not where the build found it.
    FcConfig* loaded = nullptr;

    FcConfig* config() {
        if (!loaded) loaded = FcInitLoadConfigAndFonts();
        return loaded;
    }
    ~Impl() {
        if (loaded) FcConfigDestroy(loaded);
    }

    // fontconfig's best match of a pattern, after its substitutions.
    FcPattern* match(const char* family, std::optional<bool> bold) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        if (bold) {
            FcPatternAddInteger(pattern, FC_WEIGHT, *bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
            FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
        }
        FcConfigSubstitute(config(), pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* found = FcFontMatch(config(), pattern, &result);
        FcPatternDestroy(pattern);
        return found;
    }

    static std::optional<FontFile> fileOf(FcPattern* m) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(m, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
        FcPatternGetInteger(m, FC_INDEX, 0, &index);
        return FontFile{reinterpret_cast<const char*>(file), index};
    }
};

FontLocator::FontLocator() : impl_(std::make_unique<Impl>()) {}
FontLocator::~FontLocator() = default;

// fontconfig does not map the Windows face names to anything useful ("宋体", "Tahoma" and "MS Sans
// Serif" all come back as DejaVu Sans), so they are mapped here. The Latin faces fall back to the
// Song face's strikes for Chinese, as the original desktop linked them; WenQuanYi is the last
// resort.
std::vector<FaceRequest> FontLocator::chain(const std::string& face) {
    if (face == "宋体" || face == "SimSun" || face == "新宋体")
        return {{"AR PL UMing CN", FontRender::Strikes},
                {"WenQuanYi Zen Hei", FontRender::Antialias}};
    if (face == "华文行楷" || face == "STXingkai")
        return {{"AR PL UKai CN", FontRender::Antialias},
                {"AR PL UMing CN", FontRender::Antialias},
                {"WenQuanYi Zen Hei", FontRender::Antialias}};
    return {{"DejaVu Sans", FontRender::Antialias},
            {"AR PL UMing CN", FontRender::Strikes},
            {"WenQuanYi Zen Hei", FontRender::Antialias}};
}

std::vector<FontFile> FontLocator::likelyFiles(const std::string& family, bool bold) {
    const KnownFace* regular = nullptr;
    for (const KnownFace& k : kKnownFaces) {
        if (lower(k.family) != lower(family)) continue;
        if (k.bold == bold) return {FontFile{k.file, k.index}};
        if (!k.bold) regular = &k;
    }
    // A family without a bold file is made bold by the renderer.
    if (bold && regular) return {FontFile{regular->file, regular->index}};
    return {};
}

std::optional<FontFile> FontLocator::search(const std::string& family, bool bold) {
    FcPattern* m = impl_->match(family.c_str(), bold);
    if (!m) return std::nullopt;
    bool same = false;
    FcChar8* found = nullptr;
    for (int i = 0; FcPatternGetString(m, FC_FAMILY, i, &found) == FcResultMatch; ++i)
        if (lower(reinterpret_cast<const char*>(found)) == lower(family)) same = true;
    std::optional<FontFile> file = same ? Impl::fileOf(m) : std::nullopt;
    FcPatternDestroy(m);
    return file;
}

std::optional<FontFile> FontLocator::anyFace(bool) {
    FcPattern* m = impl_->match("sans-serif", std::nullopt);
    if (!m) return std::nullopt;
    std::optional<FontFile> file = Impl::fileOf(m);
    FcPatternDestroy(m);
    return file;
}

}  // namespace lymn
