#pragma once

#include <string>
#include <vector>

namespace lymn {

// The program's command-line arguments in UTF-8, its own name first: as main received them on
// Linux; on Windows from the wide command line, as main's are in the code page.
std::vector<std::string> programArguments(int argc, char** argv);

}  // namespace lymn
