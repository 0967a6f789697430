#include "platform/Files.h"

#include <cstdio>
#include <random>

namespace lymn::files {

namespace {

std::string randomSuffix() {
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(rng()));
    return text;
}

}  // namespace

bool createDirectories(const Path& p) {
    if (isDirectory(p)) return true;
    if (p.empty() || p == p.parent_path()) return false;
    if (!createDirectories(p.parent_path())) return false;
    return createDirectory(p) || isDirectory(p);
}

Path temporaryBeside(const Path& target) {
    Path t = target;
    t += "." + randomSuffix() + ".tmp";
    return t;
}

Path createTemporaryFolder(const std::string& prefix) {
    std::error_code ec;
    const Path base = std::filesystem::temp_directory_path(ec);
    if (ec) return {};
    // A name taken by someone else fails to be created; another is drawn.
    for (int attempt = 0; attempt < 100; ++attempt) {
        Path folder = base / (prefix + randomSuffix());
        if (!createDirectory(folder)) continue;
        // Only its owner may look inside, as for any temporary folder of a user.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, ec);
        return folder;
    }
    return {};
}

}  // namespace lymn::files
