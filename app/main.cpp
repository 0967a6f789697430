/*
 * Starts the simulator: parses the command line, picks a display scale, builds the program on the
 * SDL backend, opens a build named on the command line and runs the event loop. Help prints the
 * usage to stdout and exits 0, a bad argument prints the error and usage to stderr and exits 2,
 * and no display exits 1. The scale comes from the sources handed to ScaleChoice::choose, in the
 * order --scale, LYMN_SCALE, GDK_SCALE, desktop DPI, and is then fitted to the work area, which
 * may change it.
 */
#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/LaunchRequest.h"
#include "app/Program.h"
#include "app/StartupGlyphs.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/ProgramArguments.h"
#include "platform/ScaleChoice.h"
#include "platform/sdl/DesktopSession.h"
#include "platform/sdl/SdlBackend.h"

namespace {

constexpr char kUsage[] =
    "usage: lymn-sim [--scale 1|2|3] [CODE | FILE.jpg | lymn://build/CODE]\n"
    "Starts with the build of a code, of a screenshot or of a link when one is given.\n";

// scale is the raw text, checked by ScaleChoice; open is the one positional argument; a non-empty
// error stops parsing.
struct Options {
    std::optional<std::string> scale;
    std::optional<std::string> open;
    bool help = false;
    std::string error;
};

// args[0] is skipped. E.g. "--scale 2 ABC" gives scale "2" and open "ABC"; a trailing "--scale"
// gives an empty scale, and a second positional or any other "--" argument is an error.
Options parse(const std::vector<std::string>& args) {
    Options o;
    const size_t count = args.size();
    for (size_t i = 1; i < count && o.error.empty(); ++i) {
        const std::string& a = args[i];
        if (a == "--scale")
            o.scale = i + 1 < count ? args[++i] : "";
        else if (a.rfind("--scale=", 0) == 0)
            o.scale = a.substr(std::strlen("--scale="));
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a.rfind("--", 0) == 0 || o.open)
            o.error = "lymn-sim: unknown argument \"" + a + "\"";
        else
            o.open = a;
    }
    return o;
}

// What the argument asks to open, shown in the window; what is wrong with it goes to its box.
void openAtStart(lymn::TFormLy& form, const std::string& argument) {
    const lymn::LaunchRequest r = lymn::LaunchRequest::fromArgument(argument);
    // A screenshot is opened as a file; a bare code or a link goes through its code.
    if (r.kind == lymn::LaunchRequest::Kind::JpegFile)
        form.openBuildFile(r.file);
    else
        form.restoreCode(r.code);
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    const std::vector<std::string> args = lymn::programArguments(argc, argv);
    const Options options = parse(args);
    if (options.help || !options.error.empty()) {
        if (!options.error.empty()) std::fprintf(stderr, "%s\n", options.error.c_str());
        std::fputs(kUsage, options.help ? stdout : stderr);
        return options.help ? 0 : 2;
    }
    lymn::ScaleChoice scale = lymn::ScaleChoice::choose(
        {options.scale, lymn::ScaleChoice::variable("LYMN_SCALE"),
         lymn::ScaleChoice::variable("GDK_SCALE"), [] { return lymn::DesktopSession::dpi(); }});
    // A warning from choosing the scale is printed, and the program goes on.
    if (!scale.warning.empty()) std::fprintf(stderr, "%s\n", scale.warning.c_str());
    try {
        lymn::SdlBackend backend(scale.scale);
        const lymn::Rect area = backend.workArea();
        // The work area is multiplied by the chosen scale before it is compared with the form's
        // size.
        const lymn::ScaleChoice fitted =
            scale.fittedTo({area.width() * scale.scale, area.height() * scale.scale},
                           {lymn::TFormLy::kWidth, lymn::TFormLy::kHeight});
        // Only a changed scale prints its warning and rescales the backend.
        if (fitted.scale != scale.scale) {
            std::fprintf(stderr, "%s\n", fitted.warning.c_str());
            backend.setScale(fitted.scale);
        }
        // The first frame's glyphs come with the program; fonts are opened only for others.
        lymn::Program program(
            backend,
            lymn::FileLocations::detect(lymn::files::executableFolder(), lymn::UserFolders()),
            [](lymn::Application& app) { app.fonts().seedCache(lymn::startupGlyphs()); });
        program.show();
        if (options.open && program.form())
            program.application().guarded([&] { openAtStart(*program.form(), *options.open); });
        return program.run();
    } catch (const lymn::NoDisplay& e) {
        // The advice is built from the program's own name as invoked.
        std::fprintf(stderr, "lymn-sim: there is no display to open the window on (%s); %s\n",
                     e.what(), lymn::DesktopSession::noDisplayAdvice(args[0]).c_str());
        return 1;
    }
}
