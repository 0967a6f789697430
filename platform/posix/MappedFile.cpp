/*
 * Maps a regular, non-empty file read-only into memory and keeps the mapping for the object's
 * whole life. The destructor unmaps exactly the size that was mapped.
 */
#include "platform/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lymn {

std::unique_ptr<MappedFile> MappedFile::open(const std::filesystem::path& p) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    void* at = MAP_FAILED;
    // An empty or non-regular file leaves at as MAP_FAILED, so open returns null instead of
    // mapping zero bytes.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        at = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    // The mapping keeps the file; the descriptor is not needed for it.
    ::close(fd);
    if (at == MAP_FAILED) return nullptr;
    return std::unique_ptr<MappedFile>(
        new MappedFile(static_cast<const uint8_t*>(at), static_cast<size_t>(st.st_size)));
}

MappedFile::~MappedFile() {
    ::munmap(const_cast<uint8_t*>(data_), size_);
}

}  // namespace lymn
