#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lymn {

// How a face of a fallback chain draws: from its embedded bitmap strikes where it has one of
// the height asked for, else (and always above scale 1) from grey anti-aliased outlines.
enum class FontRender { Strikes, Antialias };

struct FaceRequest {
    std::string family;
    FontRender render = FontRender::Antialias;
    bool operator==(const FaceRequest&) const = default;
};

// A face in a font file; a collection (.ttc) holds several, by index. The path is UTF-8.
struct FontFile {
    std::string path;
    int index = 0;
};

// Which of this system's faces draw the face names of the layout, and where their files are.
class FontLocator {
  public:
    FontLocator();
    ~FontLocator();
    FontLocator(const FontLocator&) = delete;
    FontLocator& operator=(const FontLocator&) = delete;

    // The faces that draw the text of a face name, in the order they are tried for each
    // character.
    static std::vector<FaceRequest> chain(const std::string& face);
    // Files that should hold the family (bold: its bold style, else its regular one), found
    // cheaply; the caller keeps the first whose face is of that family.
    std::vector<FontFile> likelyFiles(const std::string& family, bool bold);
    // A slower search, when none of the likely files served; what it finds is of that family.
    std::optional<FontFile> search(const std::string& family, bool bold);
    // Whatever face the system draws sans-serif text with, when none of a chain is there.
    std::optional<FontFile> anyFace(bool bold);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace lymn
