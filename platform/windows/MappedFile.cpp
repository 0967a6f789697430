/*
 * Maps a whole file read-only into memory and hands out its bytes with the size read at open; the
 * view lives as long as the MappedFile, and the destructor unmaps it.
 */
#include "platform/MappedFile.h"

#include <windows.h>

namespace lymn {

std::unique_ptr<MappedFile> MappedFile::open(const std::filesystem::path& p) {
    HANDLE file = CreateFileW(p.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    LARGE_INTEGER size{};
    HANDLE mapping = nullptr;
    // A zero-length file never gets a mapping, so it opens as nullptr just like a missing one.
    if (GetFileSizeEx(file, &size) && size.QuadPart > 0)
        mapping = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    CloseHandle(file);
    if (!mapping) return nullptr;
    // The view keeps the mapping, and the mapping the file.
    const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
    CloseHandle(mapping);
    if (!view) return nullptr;
    return std::unique_ptr<MappedFile>(
        new MappedFile(static_cast<const uint8_t*>(view), static_cast<size_t>(size.QuadPart)));
}

MappedFile::~MappedFile() {
    UnmapViewOfFile(data_);
}

}  // namespace lymn
