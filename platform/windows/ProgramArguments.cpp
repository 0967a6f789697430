#include "platform/ProgramArguments.h"

// windows.h first: the other headers of the system build on it.
#include <windows.h>

#include <shellapi.h>

#include "platform/windows/WideText.h"

namespace lymn {

std::vector<std::string> programArguments(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) out.push_back(utf8FromWide(wide[i]));
    LocalFree(wide);
    return out;
}

}  // namespace lymn
