#pragma once

#include <string>
#include <string_view>

namespace lymn {

// The program's UTF-8 text and the UTF-16 of the Windows calls; malformed input becomes U+FFFD.
std::wstring wideFromUtf8(std::string_view text);
std::string utf8FromWide(std::wstring_view text);

}  // namespace lymn
