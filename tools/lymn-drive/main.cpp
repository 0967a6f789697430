// lymn-drive [--dir DIR] [--scale N] < script
// Starts the simulator on the headless backend and plays the commands of the script.
#include <clocale>
#include <filesystem>
#include <iostream>

#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/ProgramArguments.h"
#include "platform/Utf8.h"
#include "tools/lymn-drive/Driver.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    const std::vector<std::string> args = lymn::programArguments(argc, argv);
    const int count = static_cast<int>(args.size());
    std::setlocale(LC_ALL, "");
    fs::path dir;
    int scale = 1;
    bool temporary = false;
    // Each option that takes a value consumes the next argument; such an option given last,
    // without its value, falls through to the usage error below.
    for (int i = 1; i < count; ++i) {
        const std::string& a = args[i];
        if (a == "--dir" && i + 1 < count) {
            dir = lymn::pathFromUtf8(args[++i]);
        } else if (a == "--scale" && i + 1 < count) {
            const std::string& n = args[++i];
            // Only the exact strings "1", "2" and "3" pass, so the digit arithmetic on the next
            // branch always yields 1 to 3; for "2", '2' minus '0' gives 2.
            if (n != "1" && n != "2" && n != "3") {
                std::cerr << "lymn-drive: the scale must be 1, 2 or 3, not \"" << n << "\"\n";
                return 2;
            }
            scale = n[0] - '0';
        } else if (a == "--help" || a == "-h") {
            std::cout << "usage: lymn-drive [--dir DIR] [--scale N] < SCRIPT\n"
                         "Runs the simulator headless in DIR (default: a new folder with a copy of "
                         "the shipped\n"
                         "lymn.mdb) and plays the commands of the script, one per line; its "
                         "windows are\ndrawn at scale N (1, 2 or 3).\n";
            return 0;
        } else {
            std::cerr << "usage: lymn-drive [--dir DIR] [--scale N] < SCRIPT\n";
            return 2;
        }
    }
    // Without --dir, a new temporary folder gets a copy of the lymn.mdb beside the executable; a
    // failed copy is not reported here.
    if (dir.empty()) {
        dir = lymn::files::createTemporaryFolder("lymn-drive-");
        if (dir.empty()) {
            std::cerr << "lymn-drive: cannot make a temporary folder\n";
            return 1;
        }
        temporary = true;
        std::error_code ec;
        fs::copy_file(lymn::files::executableFolder() / "lymn.mdb", dir / "lymn.mdb", ec);
    }
    // The path is made absolute before it becomes the working directory, so the one handed to the
    // driver stays valid after the change.
    dir = fs::absolute(dir);
    std::error_code ec;
    fs::current_path(dir, ec);
    if (ec) {
        std::cerr << "lymn-drive: cannot use the folder \"" << lymn::utf8FromPath(dir) << "\"\n";
        return 1;
    }
    int status = 0;
    // Only lymn::Error is caught, and it sets status 1.
    try {
        lymn::tools::Driver driver(dir, std::cout, std::cerr, scale);
        status = driver.runScript(std::cin);
    } catch (const lymn::Error& e) {
        std::cerr << "lymn-drive: " << e.what() << "\n";
        status = 1;
    }
    std::cout.flush();
    // Only a temporary folder is removed; a folder named by --dir is kept.
    if (temporary) fs::remove_all(dir, ec);
    return status;
}
