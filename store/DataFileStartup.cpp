/*
 * Makes the data file in a folder openable and opens the connection on it, holding the folder's
 * lock throughout. The shipped file becomes the data file unless one already exists. The
 * connection is closed, the signature restored through a scratch copy, and the connection
 * reopened. The marker is then put back the same way. beforeStep, when given, is called with 1 to
 * 12 before each step.
 */
#include "store/DataFileStartup.h"

#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Utf8.h"
#include "store/ConnectionString.h"
#include "store/DataFileHeader.h"
#include "store/DataFileMessages.h"

namespace lymn::store {

void PrepareDataFile(TADOConnection& connection, const std::filesystem::path& exeFolder,
                     const std::function<void(int step)>& beforeStep, int lockWaitMs) {
    auto step = [&](int n) {
        if (beforeStep) beforeStep(n);
    };
    const files::LockFile lock(exeFolder / kLockName, lockWaitMs);
    if (lock.busy()) throw Error(messages::heldByAnother(utf8FromPath(exeFolder / kDataName)));
    step(1);
    // The no-replace rename leaves an existing data file in place.
    files::renameNoReplace(exeFolder / kShippedName, exeFolder / kDataName);
    step(2);
    connection.Close();
    step(3);
    const auto data = exeFolder / kDataName;
    const auto scratch = exeFolder / kScratchName;
    step(4);
    // The header is rewritten on a scratch copy, which is then copied back over the data file.
    files::copyReplace(data, scratch, files::Flush::No);
    step(5);
    RestoreDataFileHeader(scratch);
    step(6);
    files::copyReplace(scratch, data);
    step(7);
    connection.setConnectionString(dataConnectionString(data));
    step(8);
    // Open reads the whole file into memory, so the marker can be written back afterwards while
    // the connection stays open.
    connection.Open();
    step(9);
    files::copyReplace(data, scratch, files::Flush::No);
    step(10);
    HideDataFileHeader(scratch);
    step(11);
    files::copyReplace(scratch, data);
    step(12);
    files::remove(scratch);
}

}  // namespace lymn::store
