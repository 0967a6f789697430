#pragma once

#include <filesystem>
#include <fstream>

namespace lymn::test {

// Permissions the tests take away and give back, through std::filesystem, so that they mean
// the same on every system: read-only is the read-only attribute on Windows.
inline void makeReadOnly(const std::filesystem::path& p) {
    namespace fs = std::filesystem;
    fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
}

inline void makeWritable(const std::filesystem::path& p) {
    namespace fs = std::filesystem;
    fs::permissions(p, fs::perms::owner_all, fs::perm_options::add);
}

// Whether this process is kept from reading a file without read permission: not when it runs
// as root, and not on Windows, whose access rules are not a file's mode bits. The probe is made
// and removed in folder.
inline bool unreadableFilesExist(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path probe = folder / "unreadable-probe";
    std::ofstream(probe) << "x";
    fs::permissions(probe, fs::perms::none, fs::perm_options::replace);
    const bool refused = !std::ifstream(probe).is_open();
    fs::permissions(probe, fs::perms::owner_all, fs::perm_options::replace);
    fs::remove(probe);
    return refused;
}

// Whether a folder without write permission keeps this process from making files in it (not
// for root, nor on Windows, where the read-only attribute of a folder does not).
inline bool readOnlyFoldersExist(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path probe = folder / "read-only-probe";
    fs::create_directories(probe);
    fs::permissions(probe, fs::perms::owner_read | fs::perms::owner_exec,
                    fs::perm_options::replace);
    const bool refused = !std::ofstream(probe / "file").is_open();
    fs::permissions(probe, fs::perms::owner_all, fs::perm_options::replace);
    fs::remove_all(probe);
    return refused;
}

// Removes a test's folder whatever its files' permissions: Windows deletes no read-only file.
inline void removeTree(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(folder, ec);
}

}  // namespace lymn::test
