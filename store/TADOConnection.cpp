/*
 * Opens a connection by reading the whole data file named in the connection string into memory as
 * a SqliteImage. Open checks the provider, the path and that the file can be read. OpenImage
 * checks the header state and the stored password, mapping each failure to a user message. image()
 * gives the open image and throws while closed.
 */
#include "store/TADOConnection.h"

#include <optional>

#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Utf8.h"
#include "store/ConnectionString.h"
#include "store/DataFileHeader.h"
#include "store/DataFileMessages.h"

namespace lymn::store {

namespace {

const char kProvider[] = "Microsoft.Jet.OLEDB.4.0";

// Why a file that exists could not be read.
std::string unreadableFile(const std::string& path) {
    const auto file = pathFromUtf8(path);
    // A folder counts as not ours, an unreadable file as lacking permission, and anything else as
    // damaged.
    if (files::isDirectory(file)) return messages::notOurs(path);
    if (!files::isReadableFile(file)) return messages::noPermission(path);
    return messages::damaged(path);
}

}  // namespace

void TADOConnection::Open() {
    // An open connection stays as it is, even if the connection string has changed.
    if (image_) return;
    if (connectionString_.empty()) throw Error(messages::noConnection());
    const ConnectionString cs(connectionString_);
    // The provider must match exactly, case included.
    if (cs.value("Provider") != kProvider)
        throw Error("Provider cannot be found. It may not be properly installed.");
    const std::string path = cs.value("Data Source");
    // An empty Data Source is reported as a missing file.
    if (path.empty() || !files::exists(pathFromUtf8(path))) throw Error(messages::missing(path));
    auto bytes = files::readAll(pathFromUtf8(path));
    if (!bytes) throw Error(unreadableFile(path));
    OpenImage(std::move(*bytes), path);
}

void TADOConnection::OpenImage(std::vector<uint8_t> bytes, const std::string& path) {
    const ConnectionString cs(connectionString_);
    // Only a file that starts with the standard signature goes on.
    switch (headerState(bytes)) {
        case HeaderState::Signature:
            break;
        case HeaderState::Marker: {
            // The start-up could not put the signature back: it could not write here.
            const std::filesystem::path file = pathFromUtf8(path);
            // A bare file name has an empty parent, so the current folder is checked.
            const auto folder = file.parent_path().empty() ? "." : file.parent_path();
            if (!files::isWritableFile(file) || !files::isWritableDirectory(folder))
                throw Error(messages::noPermission(path));
            throw Error(messages::notPrepared(path));
        }
        case HeaderState::Unknown:
            // Fewer than 16 bytes reads as damaged; longer unknown content as a foreign file.
            if (bytes.size() < 16) throw Error(messages::damaged(path));
            throw Error(messages::notOurs(path));
        case HeaderState::Engine:
            throw Error(messages::notOurs(path));
    }
    std::unique_ptr<SqliteImage> image;
    std::optional<std::string> stored;
    try {
        image = std::make_unique<SqliteImage>(std::move(bytes));
        stored = storedPassword(*image);
    } catch (const Error&) {
        // Any Error from reading the image or its password is reported as damage.
        throw Error(messages::damaged(path));
    }
    // A file with no stored password is accepted without a comparison.
    if (stored && *stored != cs.value("Jet OLEDB:Database Password"))
        throw Error(messages::notOurs(path));
    // State is set only after every check, so a failed open leaves the connection closed.
    image_ = std::move(image);
    path_ = path;
}

SqliteImage& TADOConnection::image() {
    if (!image_) throw Error("Operation is not allowed when the object is closed.");
    return *image_;
}

}  // namespace lymn::store
