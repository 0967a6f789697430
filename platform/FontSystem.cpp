/*
 * Draws and measures text with FreeType, using the fallback chains a FontLocator gives for each
 * face name. Every public call first turns the face name into a chain id through chainId, then
 * asks Impl for metrics or glyphs, which walk the chain's faces through face, load or substitute,
 * and openFile; FreeType itself starts only when the first file is opened. Impl owns all shared
 * state: opened faces, mapped font files, chains, and the metric and glyph caches. saveCache
 * writes those caches as a seed; seedCache reads one back and loads it only after checking that
 * its font files are unchanged and its face indices fit the current chains.
 */
#include "platform/FontSystem.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/Error.h"
#include "platform/FontLocator.h"
#include "platform/GlyphSeed.h"
#include "platform/MappedFile.h"
#include "platform/Utf8.h"

namespace lymn {

namespace {

using Render = FontRender;
using Glyph = CachedGlyph;

struct LoadedFace {
    FT_Face face = nullptr;
    std::string family;
    Render render = Render::Antialias;
};

// Packs a glyph's cache key: chain from bit 48 up, height in 10 bits at bit 38, bold at bit 37,
// scale minus one in 2 bits at bit 35, and the character in the low bits. Only heights 0 to 1023
// and scales 1 to 4 survive the round trip through the key* readers. Example: chain 2, height 13,
// bold, scale 2, 'A' gives (2<<48)|(13<<38)|(1<<37)|(1<<35)|0x41.
uint64_t glyphKey(int chain, int height, bool bold, int scale, char32_t ch) {
    return (static_cast<uint64_t>(chain) << 48) | (static_cast<uint64_t>(height & 0x3FF) << 38) |
           (static_cast<uint64_t>(bold) << 37) | (static_cast<uint64_t>((scale - 1) & 3) << 35) |
           ch;
}

int keyChain(uint64_t key) {
    return static_cast<int>(key >> 48);
}
int keyHeight(uint64_t key) {
    return static_cast<int>((key >> 38) & 0x3FF);
}
bool keyBold(uint64_t key) {
    return ((key >> 37) & 1) != 0;
}
int keyScale(uint64_t key) {
    return static_cast<int>((key >> 35) & 3) + 1;
}
char32_t keyChar(uint64_t key) {
    return static_cast<char32_t>(key & 0x7FFFFFFFF);
}

// Lower-cases byte by byte, so family names compare without regard to ASCII case.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

struct FontSystem::Impl {
    FT_Library library = nullptr;
    FontLocator locator;
    // Faces by (family, bold); nullptr face when the family is not installed.
    std::map<std::pair<std::string, bool>, LoadedFace> faces;
    // Faces by (UTF-8 path, face index); a file that failed to open is stored as nullptr, so it is
    // not tried again.
    std::map<std::pair<std::string, int>, FT_Face> files;
    // The font files' contents, mapped while their faces are open.
    std::vector<std::unique_ptr<MappedFile>> mapped;
    // Face names to indices into chains and chainNames, which run in parallel; names whose chains
    // are equal share one id.
    std::map<std::string, int> chainIds;
    std::vector<std::vector<FaceRequest>> chains;
    std::vector<std::string> chainNames;           // the face name that made each chain
    std::vector<GlyphSeed::FileStamp> seededFrom;  // the font files of seeded glyphs
    // Keyed by glyphKey, and also holding blanks for characters no face draws, so a chain is
    // walked once per key.
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::map<std::tuple<int, int, bool>, FontMetrics> metricsCache;
    // Metrics and glyphs made without any face say only that no font was there: not kept in a
    // seed, which would outlive that.
    std::set<std::tuple<int, int, bool>> metricsWithoutFace;

    // FreeType starts with the first font file: a start whose glyphs were all seeded needs none.
    FT_Library freetype() {
        // Resets the handle after a failed init so that the next call tries again rather than
        // using a half-made library.
        if (!library && FT_Init_FreeType(&library) != 0) {
            library = nullptr;
            throw Error("Cannot initialise FreeType");
        }
        return library;
    }

    ~Impl() {
        // The faces are closed before the library; the mapped file contents they read from are
        // members, so they are destroyed only after this body has run.
        for (auto& [key, face] : files)
            if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    int chainId(const std::string& face) {
        auto it = chainIds.find(face);
        if (it != chainIds.end()) return it->second;
        auto chain = FontLocator::chain(face);
        for (int i = 0; i < static_cast<int>(chains.size()); ++i) {
            if (chains[i] == chain) {
                chainIds[face] = i;
                return i;
            }
        }
        // A new chain keeps its first face name in chainNames; the seed stores only that name and
        // rebuilds the chain from it.
        chains.push_back(chain);
        chainNames.push_back(face);
        chainIds[face] = static_cast<int>(chains.size()) - 1;
        return chainIds[face];
    }

    // The first of the likely files of the family that holds a face of that family.
    FT_Face likely(const std::string& family, bool bold) {
        for (const FontFile& f : locator.likelyFiles(family, bold)) {
            FT_Face face = openFile(f.path, f.index);
            // A likely file can hold another family, so the face's own family name must match,
            // ignoring case.
            if (face && face->family_name && lower(face->family_name) == lower(family)) return face;
        }
        return nullptr;
    }

    // Each file's face is opened once, whatever style and chain asks for it.
    FT_Face openFile(const std::string& file, int index) {
        auto key = std::make_pair(file, index);
        auto it = files.find(key);
        if (it != files.end()) return it->second;
        FT_Face face = nullptr;
        // Mapped by the program, whose paths are UTF-8 on every system, rather than opened by
        // FreeType, which takes a name in the system's code page.
        if (auto content = MappedFile::open(pathFromUtf8(file))) {
            // The mapping is kept only when FreeType accepted it, because the face reads from that
            // memory for as long as it is open; on failure the mapping is released at the end of
            // this block.
            if (FT_New_Memory_Face(freetype(), content->data(),
                                   static_cast<FT_Long>(content->size()), index, &face) == 0)
                mapped.push_back(std::move(content));
            else
                face = nullptr;
        }
        // Stored even when null, so a missing or broken file costs one attempt.
        files.emplace(key, face);
        return face;
    }

    // The face of a family: from its likely files, else as the locator's search finds it now.
    LoadedFace& load(const std::string& family, bool bold, Render render) {
        auto key = std::make_pair(family, bold);
        auto it = faces.find(key);
        // Cached per (family, bold) even when nothing was found, and the render mode stays the one
        // from the first request.
        if (it != faces.end()) return it->second;
        LoadedFace loaded;
        loaded.render = render;
        FT_Face face = likely(family, bold);
        if (!face) {
            if (const auto found = locator.search(family, bold))
                face = openFile(found->path, found->index);
        }
        if (face) {
            loaded.face = face;
            loaded.family = family;
        }
        return faces.emplace(key, loaded).first->second;
    }

    // Whatever the system offers for sans-serif text, when none of the chain is installed.
    LoadedFace& substitute(bool bold) {
        // A key of its own, so the substitute's faces sit in the same map as the chain's families.
        auto key = std::make_pair(std::string("\x01substitute"), bold);
        auto it = faces.find(key);
        if (it != faces.end()) return it->second;
        LoadedFace loaded;
        if (const auto found = locator.anyFace(bold)) {
            if (FT_Face face = openFile(found->path, found->index)) {
                loaded.face = face;
                loaded.family = face->family_name ? face->family_name : "";
            }
        }
        return faces.emplace(key, loaded).first->second;
    }

    // Index 0 up to one less than the chain's size picks a chain family; the index equal to the
    // size picks the substitute. Returns nullptr when that face is not installed.
    LoadedFace* face(int chain, int index, bool bold) {
        const auto& req = chains[chain];
        if (index < static_cast<int>(req.size())) {
            LoadedFace& f = load(req[index].family, bold, req[index].render);
            return f.face ? &f : nullptr;
        }
        LoadedFace& s = substitute(bold);
        return s.face ? &s : nullptr;
    }

    int chainLength(int chain) const { return static_cast<int>(chains[chain].size()) + 1; }

    static int strikeFor(FT_Face face, int height) {
        for (int i = 0; i < face->num_fixed_sizes; ++i)
            if (face->available_sizes[i].height == height) return i;
        return -1;
    }

    FontMetrics metrics(int chain, int height, bool bold) {
        auto key = std::make_tuple(chain, height, bold);
        auto it = metricsCache.find(key);
        if (it != metricsCache.end()) return it->second;
        // With no face at all, the ascent is the whole height and the descent zero.
        FontMetrics m{height, 0};
        for (int i = 0; i < chainLength(chain); ++i) {
            LoadedFace* f = face(chain, i, bold);
            if (!f) continue;
            // Cell height as Windows computes it: the scaled Windows ascent and descent.
            const TT_OS2* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(f->face, FT_SFNT_OS2));
            // Font units to pixels. Example: height 16, 2048 units per em, win ascent 1854 and
            // descent 434 give ascent lround(14.48) = 14 and descent lround(3.39) = 3.
            const double scale = static_cast<double>(height) / f->face->units_per_EM;
            const double ascent = os2 ? os2->usWinAscent : f->face->ascender;
            const double descent = os2 ? os2->usWinDescent : -f->face->descender;
            m.ascent = static_cast<int>(std::lround(ascent * scale));
            m.descent = static_cast<int>(std::lround(descent * scale));
            // The first installed face of the chain decides the metrics, even if later faces draw
            // some characters.
            metricsCache[key] = m;
            return m;
        }
        metricsWithoutFace.insert(key);
        metricsCache[key] = m;
        return m;
    }

    static void embolden(Glyph& g) {
        // One extra column, each pixel the stronger of itself and its left neighbour, as the
        // classic desktop widened its bitmap fonts for bold.
        const int w = g.width + 1;
        // Example: a row [0,255,0] of width 3 becomes [0,255,255,0] of width 4, and the advance
        // grows by one pixel.
        std::vector<uint8_t> out(static_cast<size_t>(w) * g.height, 0);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < w; ++x) {
                const uint8_t here = x < g.width ? g.coverage[y * g.width + x] : 0;
                const uint8_t left = x > 0 ? g.coverage[y * g.width + x - 1] : 0;
                out[y * w + x] = std::max(here, left);
            }
        g.coverage = std::move(out);
        g.width = w;
        g.advance += 1;
    }

    // Above scale 1 every face renders from its outlines, at scale times the height.
    bool render(LoadedFace& f, int height, bool bold, bool boldFromFile, int scale, char32_t ch,
                Glyph& g) {
        FT_Face face = f.face;
        const FT_UInt index = FT_Get_Char_Index(face, ch);
        // Index 0 means the face lacks the character; returning false lets glyph try the next face
        // of the chain.
        if (index == 0) return false;
        // Strikes are used only at scale 1 and only when one is exactly the requested pixel
        // height; otherwise the outline is scaled.
        const int strike = f.render == Render::Strikes && scale == 1 ? strikeFor(face, height) : -1;
        height *= scale;
        FT_Int32 flags = FT_LOAD_DEFAULT;
        if (strike >= 0) {
            FT_Select_Size(face, strike);
        } else {
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(height));
            flags |= FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL;
        }
        if (FT_Load_Glyph(face, index, flags) != 0) return false;
        FT_GlyphSlot slot = face->glyph;
        const bool outline = slot->format == FT_GLYPH_FORMAT_OUTLINE;
        const bool synthBold = bold && !boldFromFile;
        if (outline && synthBold && strike < 0)
            FT_Outline_EmboldenXY(&slot->outline, 48 * scale, 0);
        if (outline && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
        const FT_Bitmap& bm = slot->bitmap;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = static_cast<int>(bm.width);
        g.height = static_cast<int>(bm.rows);
        // Rounds the 26.6 advance to whole pixels. Example: 600 gives (600+32)>>6 = 9.
        g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        g.coverage.assign(static_cast<size_t>(g.width) * g.height, 0);
        for (int y = 0; y < g.height; ++y) {
            const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
            for (int x = 0; x < g.width; ++x) {
                uint8_t v = 0;
                if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                    v = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
                else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY)
                    v = row[x];
                g.coverage[static_cast<size_t>(y) * g.width + x] = v;
            }
        }
        // Bitmaps, whether strikes or non-outline glyphs, are widened pixel by pixel; outlines
        // were already widened above and only get the extra advance.
        if (synthBold && (!outline || strike >= 0))
            embolden(g);
        else if (synthBold)
            g.advance += scale;
        return true;
    }

    const Glyph& glyph(int chain, int height, bool bold, char32_t ch, int scale = 1) {
        const uint64_t key = glyphKey(chain, height, bold, scale, ch);
        auto it = glyphs.find(key);
        if (it != glyphs.end()) return it->second;
        Glyph g;
        for (int i = 0; i < chainLength(chain); ++i) {
            // Bold comes from the family's bold file when it has one, else it is synthesised.
            LoadedFace* f = bold ? face(chain, i, true) : nullptr;
            bool boldFile = f && f->face->style_flags & FT_STYLE_FLAG_BOLD;
            if (!boldFile) f = face(chain, i, false);
            if (!f) continue;
            if (render(*f, height, bold, boldFile, scale, ch, g)) {
                g.face = i;
                break;
            }
        }
        // Controls below space and U+FFFD that no face draws keep the glyph's default advance.
        if (g.face < 0 && ch != 0xFFFD && ch >= 0x20) {
            // Nothing renders it: draw it as a box-less blank of half the height.
            g.advance = std::max(1, height * scale / 2);
        }
        // Fetches, and caches, the scale 1 glyph first, so the scaled glyph can take over its
        // advance and ink position.
        if (scale > 1) alignTo(g, glyph(chain, height, bold, ch), scale);
        return glyphs.emplace(key, std::move(g)).first->second;
    }

    // The horizontal centre of a glyph's ink from the pen, weighted by coverage; none for a blank.
    static std::optional<double> inkCentre(const Glyph& g) {
        double sum = 0, weighted = 0;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                const double c = g.coverage[static_cast<size_t>(y) * g.width + x];
                sum += c;
                weighted += c * (x + 0.5);
            }
        if (sum == 0) return std::nullopt;
        // Example: one row [0,255,255] with left 1 gives (255*1.5 + 255*2.5) / 510 = 2, so the
        // centre is 3.
        return g.left + weighted / sum;
    }

    // A glyph drawn above scale 1 takes the place of the glyph of scale 1: its advance multiplied
    // and its ink centred where that glyph's ink is, so that text keeps its layout and extent.
    static void alignTo(Glyph& big, const Glyph& one, int scale) {
        big.advance = one.advance * scale;
        const auto c1 = inkCentre(one), cn = inkCentre(big);
        // Example: a scale 1 centre of 3 at scale 2 is 6; with the big glyph's centre at 5.5 its
        // left moves by lround(0.5) = 1.
        if (c1 && cn) big.left += static_cast<int>(std::lround(*c1 * scale - *cn));
    }

    // The font files behind the cache: those seeded from and those opened since.
    std::vector<GlyphSeed::FileStamp> fileStamps() const {
        std::vector<GlyphSeed::FileStamp> stamps = seededFrom;
        for (const auto& [key, face] : files) {
            auto stamp = face ? GlyphSeed::FileStamp::of(key.first) : std::nullopt;
            // Sorted by path below, so the same set of files always writes in the same order.
            if (stamp && std::find(stamps.begin(), stamps.end(), *stamp) == stamps.end())
                stamps.push_back(*stamp);
        }
        std::sort(stamps.begin(), stamps.end(),
                  [](const auto& a, const auto& b) { return a.path < b.path; });
        return stamps;
    }

    GlyphSeed seed() const {
        GlyphSeed out;
        // Chain indices in the seed are this Impl's chain ids, matching chainNames in order.
        out.files = fileStamps();
        out.chains = chainNames;
        for (const auto& [key, m] : metricsCache)
            if (!metricsWithoutFace.contains(key))
                out.metrics.push_back(
                    {std::get<0>(key), std::get<1>(key), std::get<2>(key), m.ascent, m.descent});
        // In key order, so that the same texts give the same bytes.
        std::vector<uint64_t> keys;
        for (const auto& [key, g] : glyphs)
            if (g.face >= 0) keys.push_back(key);
        std::sort(keys.begin(), keys.end());
        for (uint64_t key : keys)
            out.glyphs.push_back({keyChain(key), keyHeight(key), keyBold(key), keyScale(key),
                                  keyChar(key), glyphs.at(key)});
        return out;
    }

    void take(GlyphSeed seed) {
        for (const auto& f : seed.files)
            if (std::find(seededFrom.begin(), seededFrom.end(), f) == seededFrom.end())
                seededFrom.push_back(f);
        std::vector<int> ids;
        // Maps each seed chain index to this Impl's id for that face name, which may differ from
        // the id it had when saved.
        for (const std::string& name : seed.chains) ids.push_back(chainId(name));
        for (const auto& m : seed.metrics)
            metricsCache.emplace(std::make_tuple(ids[m.chain], m.height, m.bold),
                                 FontMetrics{m.ascent, m.descent});
        for (auto& g : seed.glyphs)
            glyphs.emplace(glyphKey(ids[g.chain], g.height, g.bold, g.scale, g.ch),
                           std::move(g.glyph));
    }
};

FontSystem::FontSystem() : impl_(std::make_unique<Impl>()) {}
FontSystem::~FontSystem() = default;

FontMetrics FontSystem::metrics(const FontSpec& font) {
    // Metrics at scale 1; drawText multiplies the ascent by its scale.
    return impl_->metrics(impl_->chainId(font.face), font.height, font.bold);
}

int FontSystem::textWidth(const FontSpec& font, std::string_view text) {
    const int chain = impl_->chainId(font.face);
    int width = 0;
    // Sums scale 1 advances; since a scaled glyph's advance is the scale times this one, the width
    // at scale s is s times this sum.
    for (char32_t ch : utf8Decode(text))
        width += impl_->glyph(chain, font.height, font.bold, ch).advance;
    return width;
}

void FontSystem::drawText(Bitmap& target, const Rect& clip, int x, int y, const FontSpec& font,
                          Color color, std::string_view text, int scale) {
    const Rect c = clip.intersected(target.deviceRect());
    // A clip that misses the bitmap draws nothing and loads no glyphs.
    if (c.empty()) return;
    const int chain = impl_->chainId(font.face);
    // The glyph's top is measured up from this baseline, so gy below is the row of its first
    // coverage line.
    const int baseline = y + impl_->metrics(chain, font.height, font.bold).ascent * scale;
    int pen = x;
    for (char32_t ch : utf8Decode(text)) {
        const Glyph& g = impl_->glyph(chain, font.height, font.bold, ch, scale);
        const int gx = pen + g.left;
        const int gy = baseline - g.top;
        const Rect box = Rect::xywh(gx, gy, g.width, g.height).intersected(c);
        for (int py = box.top; py < box.bottom; ++py) {
            uint32_t* row = target.row(py);
            const uint8_t* cov = g.coverage.data() + static_cast<size_t>(py - gy) * g.width;
            for (int px = box.left; px < box.right; ++px) {
                const uint8_t a = cov[px - gx];
                if (a == 0) continue;
                // Full coverage writes the colour as it is, zero is skipped, and anything between
                // is blended with the pixel already there.
                if (a == 255) {
                    row[px] = color.pixel();
                } else {
                    row[px] = blend(Color::fromPixel(row[px]), color, a).pixel();
                }
            }
        }
        pen += g.advance;
        // Once the pen has passed the clip's right edge, no later character can show, so the rest
        // of the text is skipped.
        if (pen > c.right) break;
    }
}

std::string FontSystem::familyFor(const FontSpec& font, char32_t ch) {
    const int chain = impl_->chainId(font.face);
    const Glyph& g = impl_->glyph(chain, font.height, font.bold, ch);
    if (g.face < 0) return {};
    // Looks up the regular face at the index that drew the character, so it returns the chain's
    // family name, or the substitute file's own name; it is empty when no face drew it.
    LoadedFace* f = impl_->face(chain, g.face, false);
    return f ? f->family : std::string{};
}

Bitmap FontSystem::colorGlyph(const std::string& family, char32_t ch) {
    LoadedFace& f = impl_->load(family, false, Render::Antialias);
    if (!f.face) throw Error("Font not found: " + family);
    FT_Face face = f.face;
    // Colour fonts often hold only bitmap strikes; the first one is selected, whatever its size.
    if (face->num_fixed_sizes > 0) FT_Select_Size(face, 0);
    const FT_UInt index = FT_Get_Char_Index(face, ch);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0)
        throw Error("Glyph not found in " + family);
    if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);
    const FT_Bitmap& bm = face->glyph->bitmap;
    Bitmap out(static_cast<int>(bm.width), static_cast<int>(bm.rows));
    for (int y = 0; y < out.height(); ++y) {
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < out.width(); ++x) {
            if (bm.pixel_mode == FT_PIXEL_MODE_BGRA) {
                const unsigned char* p = row + 4 * x;
                // Premultiplied BGRA.
                out.setPixel(
                    x, y,
                    (uint32_t{p[3]} << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0]);
            } else {
                const uint32_t a = row[x];
                // A grey glyph becomes black with its coverage as alpha.
                out.setPixel(x, y, a << 24);
            }
        }
    }
    return out;
}

size_t FontSystem::cachedGlyphs() const {
    // Counts blanks and scaled glyphs as well as drawn ones.
    return impl_->glyphs.size();
}

std::vector<uint8_t> FontSystem::saveCache() const {
    return impl_->seed().bytes();
}

bool FontSystem::seedCache(std::span<const uint8_t> bytes) {
    std::optional<GlyphSeed> seed = GlyphSeed::read(bytes);
    // Rejects a seed that cannot be read or whose font files changed since it was saved; nothing
    // is taken then.
    if (!seed || !seed->filesUnchanged()) return false;
    for (const GlyphSeed::Glyph& g : seed->glyphs)
        if (g.glyph.face >= static_cast<int>(FontLocator::chain(seed->chains[g.chain]).size()) + 1)
            return false;
    impl_->take(std::move(*seed));
    return true;
}

}  // namespace lymn
