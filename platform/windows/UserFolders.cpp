/*
 * Finds the user's home, local data, roaming config and pictures folders. The first three take an
 * environment variable through the Environment given to the constructor, keep it only when it is
 * set, non-empty and absolute, and otherwise ask the shell for the matching known folder. Pictures
 * asks the shell first and falls back to the home. processEnvironment supplies an Environment that
 * reads the process's own variables.
 */
#include "platform/UserFolders.h"

// windows.h first: the other headers of the system build on it.
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include "platform/Utf8.h"
#include "platform/windows/WideText.h"

namespace lymn {

namespace {

// A known folder of the user, as the shell names it now.
std::optional<std::filesystem::path> knownFolder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    std::optional<std::filesystem::path> out;
    // An empty path from the shell counts as none; the string is freed with CoTaskMemFree even
    // when the call failed and left it null.
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)) && path && *path)
        out = std::filesystem::path(path);
    CoTaskMemFree(path);
    return out;
}

}  // namespace

// The variables in UTF-8, read as the system keeps them (UTF-16).
UserFolders::Environment UserFolders::processEnvironment() {
    // The first call, with no buffer, returns the size including the terminating null; the second
    // returns the characters copied without it. An empty value copies 0 and gives nullopt, as does
    // a value that grew between the calls (got >= n).
    return [](const char* name) -> std::optional<std::string> {
        const std::wstring wide = wideFromUtf8(name);
        const DWORD n = GetEnvironmentVariableW(wide.c_str(), nullptr, 0);
        if (n == 0) return std::nullopt;
        std::wstring value(n, L'\0');
        const DWORD got = GetEnvironmentVariableW(wide.c_str(), value.data(), n);
        if (got == 0 || got >= n) return std::nullopt;
        value.resize(got);
        return utf8FromWide(value);
    };
}

UserFolders::UserFolders(Environment env) : env_(std::move(env)) {}

std::optional<std::filesystem::path> UserFolders::absoluteVariable(const char* name) const {
    const auto v = env_(name);
    if (!v || v->empty()) return std::nullopt;
    std::filesystem::path p = pathFromUtf8(*v);
    // A relative value such as USERPROFILE=foo is refused, so the caller falls through to the
    // known folder.
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

std::optional<std::filesystem::path> UserFolders::home() const {
    if (auto h = absoluteVariable("USERPROFILE")) return h;
    return knownFolder(FOLDERID_Profile);
}

std::optional<std::filesystem::path> UserFolders::dataHome() const {
    if (auto d = absoluteVariable("LOCALAPPDATA")) return d;
    return knownFolder(FOLDERID_LocalAppData);
}

std::optional<std::filesystem::path> UserFolders::configHome() const {
    if (auto d = absoluteVariable("APPDATA")) return d;
    return knownFolder(FOLDERID_RoamingAppData);
}

std::optional<std::filesystem::path> UserFolders::pictures() const {
    if (auto p = knownFolder(FOLDERID_Pictures)) return p;
    // The Pictures subfolder of the home is given without checking that it exists.
    if (auto h = home()) return *h / "Pictures";
    return std::nullopt;
}

}  // namespace lymn
