#include "platform/Shell.h"

// windows.h first: the other headers of the system build on it.
#include <windows.h>

#include <shellapi.h>

#include "platform/windows/WideText.h"

namespace lymn::shell {

// The shell starts the user's program for the address; it reports success above 32.
bool open(const std::string& target) {
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
        nullptr, L"open", wideFromUtf8(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}

}  // namespace lymn::shell
