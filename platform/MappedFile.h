#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace lymn {

// A whole file mapped read-only into memory while the object lives (a font file read glyph by
// glyph: only the pages read are loaded).
class MappedFile {
  public:
    // Nothing (a null pointer) when the file cannot be opened or mapped, or is empty.
    static std::unique_ptr<MappedFile> open(const std::filesystem::path& p);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }

  private:
    MappedFile(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    const uint8_t* data_;
    size_t size_;
};

}  // namespace lymn
