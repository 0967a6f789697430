/*
 * Starts the whole program headless twice at each scale, once with the font cache seeded from the
 * compiled-in startup glyphs and once without, and compares what each run draws. `start` copies
 * the built data file into a fresh folder and builds a `Program` whose setup callback fails the
 * test on any box and may seed the cache. It then counts cached glyphs before and after `show()`
 * and keeps the first frame. The test needs identical frames, no glyph added during a seeded show,
 * and many glyphs rendered by an unseeded one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/Program.h"
#include "app/StartupGlyphs.h"
#include "platform/headless/HeadlessBackend.h"

namespace lymn {
namespace {

namespace fs = std::filesystem;

// Glyph counts are taken around `show()`, so a seeded run that draws only what it was given keeps
// both counts equal.
struct FirstFrame {
    Bitmap frame;
    size_t glyphsBeforeShow = 0;
    size_t glyphsAfterShow = 0;
};

// A whole start beside a fresh data file, up to the first frame.
FirstFrame start(bool seeded, int scale) {
    // The folder is named by process id and removed first, so a folder left by an earlier run
    // cannot leak into this start.
    const fs::path dir = fs::temp_directory_path() / ("lymn-seed-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(fs::path(LYMN_BINARY_DIR) / "lymn.mdb", dir / "lymn.mdb");
    FirstFrame out;
    {
        // The block ends before the folder is removed, so the program and backend are destroyed
        // while their files still exist.
        HeadlessBackend backend(Rect::xywh(0, 0, 1024, 768), scale);
        Program program(backend, dir, [&](Application& app) {
            app.setBoxHandler([](BoxKind, const std::string&, const std::string& text) {
                ADD_FAILURE() << "box: " << text;
            });
            if (seeded) {
                EXPECT_TRUE(app.fonts().seedCache(startupGlyphs()));
            }
        });
        // Read after construction, so it includes any glyphs the setup callback seeded.
        out.glyphsBeforeShow = program.application().fonts().cachedGlyphs();
        program.show();
        out.glyphsAfterShow = program.application().fonts().cachedGlyphs();
        out.frame = program.form()->frame();
    }
    fs::remove_all(dir);
    return out;
}

// At scale 1 and at scale 2 alike.
TEST(StartupGlyphs, TheBuiltInGlyphsDrawTheFirstFrameAsTheFontsDo) {
    if (startupGlyphs().empty())
        GTEST_SKIP() << "this build compiles in no glyphs of the first frame (a cross build, "
                        "whose fonts are not the build machine's): the program renders them";
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const FirstFrame rendered = start(false, scale);
        const FirstFrame seeded = start(true, scale);
        EXPECT_EQ(seeded.frame, rendered.frame);
        // Every glyph of the first frame came with the program: none was rendered at start.
        EXPECT_LE(rendered.glyphsAfterShow, seeded.glyphsAfterShow);
        EXPECT_EQ(seeded.glyphsBeforeShow, seeded.glyphsAfterShow);
        // Requires over 100 glyphs in the unseeded run, so the equal counts of a seeded run cannot
        // come from a frame with almost no text.
        EXPECT_GT(rendered.glyphsAfterShow, 100u);
    }
}

}  // namespace
}  // namespace lymn
