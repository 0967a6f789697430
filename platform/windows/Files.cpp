#include "platform/Files.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace lymn {

UniqueFd::~UniqueFd() {
    if (fd_ >= 0) ::_close(fd_);
}

UniqueFd& UniqueFd::operator=(UniqueFd&& o) noexcept {
    if (this != &o) {
        if (fd_ >= 0) ::_close(fd_);
        fd_ = o.release();
    }
    return *this;
}

namespace files {

namespace {

// A kernel handle closed when it goes out of scope.
class Handle {
  public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle() {
        if (valid()) CloseHandle(h_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
    HANDLE get() const { return h_; }
    // Closes now; false when the system reports a failed write at the close.
    bool close() {
        const bool ok = CloseHandle(h_) != 0;
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }
    // Hands the handle to the C library as a descriptor, which then closes it.
    int toDescriptor(int flags) {
        const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(h_), flags);
        if (fd >= 0) h_ = INVALID_HANDLE_VALUE;
        return fd;
    }

  private:
    HANDLE h_;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The kernel handle behind a descriptor of the C library, which hands it over as an integer.
HANDLE handleOf(int fd) {
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));  // NOLINT(performance-no-int-to-ptr)
}

HANDLE openHandle(const Path& p, DWORD access, DWORD share, DWORD disposition,
                  DWORD flags = FILE_ATTRIBUTE_NORMAL) {
    return CreateFileW(p.c_str(), access, share, nullptr, disposition, flags, nullptr);
}

DWORD attributes(const Path& p) {
    return GetFileAttributesW(p.c_str());
}

bool writeFully(HANDLE h, const uint8_t* data, size_t size) {
    while (size > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(size, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(h, data, chunk, &written, nullptr) || written == 0) return false;
        data += written;
        size -= written;
    }
    return true;
}

// Writes bytes into a new temporary file beside target, flushed when asked, and moves it over
// the target; the temporary file goes when any step fails.
bool replaceWith(const Path& target, const uint8_t* data, size_t size, Flush flush) {
    const Path tmp = temporaryBeside(target);
    Handle out(openHandle(tmp, GENERIC_WRITE, 0, CREATE_NEW));
    if (!out.valid()) return false;
    bool ok = writeFully(out.get(), data, size);
    if (ok && flush == Flush::Yes) ok = FlushFileBuffers(out.get()) != 0;
    ok = out.close() && ok;
    if (ok)
        ok = MoveFileExW(tmp.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) DeleteFileW(tmp.c_str());
    return ok;
}

}  // namespace

bool exists(const Path& p) {
    return attributes(p) != INVALID_FILE_ATTRIBUTES;
}

bool isDirectory(const Path& p) {
    const DWORD a = attributes(p);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool isWritableFile(const Path& p) {
    const DWORD a = attributes(p);
    if (a == INVALID_FILE_ATTRIBUTES || (a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
        return false;
    // The folder's access rules decide the rest: asked by opening it for writing.
    return Handle(openHandle(p, GENERIC_WRITE, kShareAll, OPEN_EXISTING)).valid();
}

bool isReadableFile(const Path& p) {
    return Handle(openHandle(p, GENERIC_READ, kShareAll, OPEN_EXISTING)).valid();
}

std::optional<Stamp> stamp(const Path& p) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(p.c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    // 100-nanosecond steps since 1601 to seconds and nanoseconds since 1970.
    const uint64_t ticks = (static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                           data.ftLastWriteTime.dwLowDateTime;
    const uint64_t since1970 = ticks - 116444736000000000ull;
    Stamp s;
    s.size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    s.seconds = static_cast<int64_t>(since1970 / 10000000);
    s.nanoseconds = static_cast<int64_t>(since1970 % 10000000) * 100;
    return s;
}

bool isWritableDirectory(const Path& p) {
    if (!isDirectory(p)) return false;
    // Access rules, not attributes, decide whether a folder takes new files: one is made and
    // removed at its close.
    const Path probe = temporaryBeside(p / "lymn-sim-probe");
    return Handle(openHandle(probe, GENERIC_WRITE, 0, CREATE_NEW,
                             FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE))
        .valid();
}

bool createDirectory(const Path& p) {
    return CreateDirectoryW(p.c_str(), nullptr) != 0;
}

bool renameNoReplace(const Path& from, const Path& to) {
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the target exists.
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
}

bool copyReplace(const Path& from, const Path& to, Flush flush) {
    if (isDirectory(from)) return false;
    const DWORD target = attributes(to);
    if (target != INVALID_FILE_ATTRIBUTES &&
        (target & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
        return false;
    const auto bytes = readAll(from);
    if (!bytes) return false;
    return replaceWith(to, bytes->data(), bytes->size(), flush);
}

bool remove(const Path& p) {
    return DeleteFileW(p.c_str()) != 0;
}

std::optional<UniqueFd> openExistingExclusive(const Path& p) {
    const DWORD a = attributes(p);
    if (a == INVALID_FILE_ATTRIBUTES || (a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
        return std::nullopt;
    // Others may go on reading it, but nobody else may write it meanwhile.
    Handle h(openHandle(p, GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING));
    if (!h.valid()) return std::nullopt;
    const int fd = h.toDescriptor(_O_WRONLY | _O_BINARY);
    if (fd < 0) return std::nullopt;
    return UniqueFd(fd);
}

bool writeAt(int fd, uint64_t offset, std::span<const uint8_t> bytes) {
    const HANDLE h = handleOf(fd);
    if (h == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(offset);
    return SetFilePointerEx(h, at, nullptr, FILE_BEGIN) &&
           writeFully(h, bytes.data(), bytes.size());
}

std::optional<std::vector<uint8_t>> readAll(const Path& p) {
    Handle h(openHandle(p, GENERIC_READ, kShareAll, OPEN_EXISTING));
    if (!h.valid()) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(h.get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    const uint64_t size = (static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    // Read straight into the result, sized by the file; a file that grows meanwhile is read on.
    std::vector<uint8_t> out(static_cast<size_t>(size) + 1);
    size_t used = 0;
    for (;;) {
        if (used == out.size()) out.resize(out.size() * 2);
        const DWORD want = static_cast<DWORD>(std::min<size_t>(out.size() - used, 1u << 30));
        DWORD got = 0;
        if (!ReadFile(h.get(), out.data() + used, want, &got, nullptr)) return std::nullopt;
        if (got == 0) break;
        used += got;
    }
    out.resize(used);
    return out;
}

bool writeAll(const Path& p, std::span<const uint8_t> bytes) {
    Handle h(openHandle(p, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS));
    return h.valid() && writeFully(h.get(), bytes.data(), bytes.size()) && h.close();
}

bool writeReplace(const Path& p, std::span<const uint8_t> bytes, Flush flush) {
    return replaceWith(p, bytes.data(), bytes.size(), flush);
}

Path executableFolder() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (n == 0) return std::filesystem::current_path();
        if (n < name.size()) {
            name.resize(n);
            return Path(name).parent_path();
        }
        name.resize(name.size() * 2);
    }
}

LockFile::LockFile(const Path& p, int waitMs) {
    Handle h(openHandle(p, GENERIC_READ | GENERIC_WRITE, kShareAll, OPEN_ALWAYS));
    if (!h.valid()) return;
    OVERLAPPED at{};
    if (waitMs < 0) {
        if (!LockFileEx(h.get(), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at)) return;
    } else {
        // Polled: a holder keeps the lock only for the few milliseconds of a start.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (!LockFileEx(h.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                           &at)) {
            if (GetLastError() != ERROR_LOCK_VIOLATION) return;
            if (std::chrono::steady_clock::now() >= end) {
                busy_ = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            at = OVERLAPPED{};
        }
    }
    const int fd = h.toDescriptor(_O_RDWR | _O_BINARY);
    if (fd >= 0) fd_ = UniqueFd(fd);
}

// The lock goes before the file is closed: the system frees the locks of a closed file only
// some time later, and a next start may come sooner.
LockFile::~LockFile() {
    if (!fd_) return;
    const HANDLE h = handleOf(fd_.get());
    OVERLAPPED at{};
    if (h != INVALID_HANDLE_VALUE) UnlockFileEx(h, 0, 1, 0, &at);
}

}  // namespace files
}  // namespace lymn
