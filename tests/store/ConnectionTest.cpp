/*
 * Checks the connection string built for the data file and how it parses back, then what
 * `TADOConnection::Open` reports for each kind of file it cannot use. It also checks that the
 * messages name their file and no product, that a wrong password, provider or empty string is
 * refused, and that an open connection keeps answering after its file changes. The `Connection`
 * fixture copies the shipped file and restores its header signature, so the engine can open it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/Error.h"
#include "platform/Utf8.h"
#include "store/ConnectionString.h"
#include "store/DataFileHeader.h"
#include "store/DataFileMessages.h"
#include "store/TADOConnection.h"
#include "store/TADOQuery.h"
#include "tests/store/StoreFixture.h"
#include "tests/support/FileModes.h"

namespace lymn::store {
namespace {

using Fixture = test::StoreFixture;
namespace fs = std::filesystem;

// Returns the error text from opening, or "connected". On failure it also checks that the
// connection was not left open.
std::string openError(const std::string& connectionString) {
    TADOConnection con;
    con.setConnectionString(connectionString);
    try {
        con.Open();
    } catch (const Error& e) {
        EXPECT_FALSE(con.Connected());
        return e.what();
    }
    return "connected";
}

class Connection : public Fixture {
  protected:
    // The shipped file carries a marker in place of the signature. Restoring the header is what
    // makes it openable here.
    std::string dataWithSignature() {
        copyShipped("lymn.db");
        RestoreDataFileHeader(dir / "lymn.db");
        return (dir / "lymn.db").string();
    }
};

TEST(ConnectionStringTest, IsTheProgramsLiteralAndParsesBack) {
    // The path goes inside single quotes, and non-ASCII characters are kept as they are.
    const std::string s = dataConnectionString(pathFromUtf8("/opt/岚渊/lymn.db"));
    EXPECT_EQ(s,
              "Provider=Microsoft.Jet.OLEDB.4.0;Data Source='/opt/岚渊/lymn.db';Persist Security "
              "Info=False;"
              "Jet OLEDB:Database Password=mqz%tow318");
    ConnectionString cs(s);
    // Keys are looked up without regard to case: "provider" finds "Provider".
    EXPECT_EQ(cs.value("provider"), "Microsoft.Jet.OLEDB.4.0");
    // The value comes back without the quotes around it.
    EXPECT_EQ(cs.value("Data Source"), "/opt/岚渊/lymn.db");
    EXPECT_EQ(cs.value("Jet OLEDB:Database Password"), "mqz%tow318");
    EXPECT_EQ(cs.value("Persist Security Info"), "False");
    // A path with ";" and a quote inside the quotes stays whole.
    ConnectionString odd(dataConnectionString(pathFromUtf8("/tmp/a;b/it's/lymn.db")));
    // Inside the quotes, a ";" does not end the value and an apostrophe does not end the quoting,
    // and the key after the path still parses.
    EXPECT_EQ(odd.value("Data Source"), "/tmp/a;b/it's/lymn.db");
    EXPECT_EQ(odd.value("Jet OLEDB:Database Password"), "mqz%tow318");
    // An empty string parses to no keys, and a missing key reads as "".
    EXPECT_EQ(ConnectionString("").value("Provider"), "");
}

TEST_F(Connection, OpensTheShippedFileOnceItsSignatureIsBack) {
    const std::string path = dataWithSignature();
    EXPECT_EQ(openError(dataConnectionString(path)), "connected");
}

TEST_F(Connection, RefusesEveryFileItCannotUseSayingWhatIsWrongWithIt) {
    const std::string missing = (dir / "none.db").string();
    EXPECT_EQ(openError(dataConnectionString(missing)), messages::missing(missing));

    // The shipped file carries the marker: the start-up has not put the signature back.
    copyShipped("marker.db");
    const std::string marker = (dir / "marker.db").string();
    EXPECT_EQ(openError(dataConnectionString(marker)), messages::notPrepared(marker));
    // Where it could not, because the file may not be written, that is what the player reads.
    std::filesystem::permissions(marker, std::filesystem::perms(0444));
    EXPECT_EQ(openError(dataConnectionString(marker)), messages::noPermission(marker));
    std::filesystem::permissions(marker, std::filesystem::perms(0644));

    writeText(dir / "empty.db", "");
    const std::string empty = (dir / "empty.db").string();
    // An empty file counts as damaged here, not as a new database.
    EXPECT_EQ(openError(dataConnectionString(empty)), messages::damaged(empty));

    // A database of the engine, but not in the program's format.
    const std::string withSignature = dataWithSignature();
    auto plain = bytes(withSignature);
    // Overwriting the start with the engine's own header makes a valid database that is not in the
    // program's format, so it is reported as not ours instead of damaged.
    std::copy(kEngineHeader.begin(), kEngineHeader.end(), plain.begin());
    files::writeAll(dir / "plain.db", plain);
    const std::string plainPath = (dir / "plain.db").string();
    EXPECT_EQ(openError(dataConnectionString(plainPath)), messages::notOurs(plainPath));
    writeText(dir / "text.db", "zy,js,ll,tp,ys,jg\nzd,ss,1,2,3,4\n");
    const std::string text = (dir / "text.db").string();
    EXPECT_EQ(openError(dataConnectionString(text)), messages::notOurs(text));

    // Random bytes behind the standard signature.
    std::string junk(std::begin(kStandardSignature), std::end(kStandardSignature));
    // The filler is fixed, not random. For example, i = 0 gives 13 and i = 1 gives (7932 & 0xFF) =
    // 252, so every run sees the same junk behind a valid signature.
    for (int i = 0; i < 8192; ++i) junk.push_back(static_cast<char>((i * 7919 + 13) & 0xFF));
    writeText(dir / "junk.db", junk);
    const std::string junkPath = (dir / "junk.db").string();
    EXPECT_EQ(openError(dataConnectionString(junkPath)), messages::damaged(junkPath));

    // A truncated file: the first kilobyte of a good one.
    auto good = bytes(withSignature);
    // The first kilobyte keeps a valid header but cuts off the rest, so the file is reported as
    // damaged.
    good.resize(1024);
    files::writeAll(dir / "cut.db", good);
    const std::string cut = (dir / "cut.db").string();
    EXPECT_EQ(openError(dataConnectionString(cut)), messages::damaged(cut));

    // A folder with the data file's name is reported as not ours, not as missing.
    fs::create_directory(dir / "folder.db");
    const std::string folder = (dir / "folder.db").string();
    EXPECT_EQ(openError(dataConnectionString(folder)), messages::notOurs(folder));

    // Root reads every file, and Windows does not go by the mode bits: only another user of a
    // POSIX system meets a file it may not read.
    if (test::unreadableFilesExist(dir)) {
        copyShipped("secret.db");
        RestoreDataFileHeader(dir / "secret.db");
        std::filesystem::permissions(dir / "secret.db", std::filesystem::perms::none);
        const std::string secret = (dir / "secret.db").string();
        EXPECT_EQ(openError(dataConnectionString(secret)), messages::noPermission(secret));
        std::filesystem::permissions(dir / "secret.db", std::filesystem::perms(0644));
    }
}

TEST_F(Connection, TheMessagesNameTheFileAndNoOtherProduct) {
    const std::string path = "/home/玩家/.local/share/lymn-sim/lymn.db";
    const std::vector<std::string> all = {
        messages::missing(path),      messages::notOurs(path),       messages::damaged(path),
        messages::noPermission(path), messages::heldByAnother(path), messages::notPrepared(path),
        messages::unreadable(path),   messages::noShipped(path),     messages::noFolder(path),
        messages::copyFailed(path),   messages::noConnection(),      messages::noHome()};
    for (size_t i = 0; i < all.size(); ++i) {
        const std::string& m = all[i];
        // No message may name the engine, the driver or the provider.
        for (const char* vendor : {"Microsoft", "Jet", "ODBC", "SQLite", "sqlite"})
            EXPECT_EQ(m.find(vendor), std::string::npos) << m;
        // The last two messages, for no connection and no home, take no path, so only the others
        // are checked for a quoted path.
        if (i < all.size() - 2) {
            // Each names its file last, in quotes, so the error box adds no stray full stop.
            EXPECT_NE(m.find("\"" + path + "\""), std::string::npos) << m;
            // The error box leaves these messages unchanged, because they end in a quote.
            EXPECT_EQ(errorBoxText(m), m);
        }
    }
    // Every kind says something different.
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) EXPECT_NE(all[i], all[j]);
}

TEST_F(Connection, RefusesAWrongPasswordProviderOrNoConnectionString) {
    const std::string path = dataWithSignature();
    std::string wrong = dataConnectionString(path);
    // Changing the password's last character must give the same "not ours" message as a foreign
    // file, not a separate message for a wrong password.
    wrong.replace(wrong.find("mqz%tow318"), 10, "mqz%tow319");
    EXPECT_EQ(openError(wrong), messages::notOurs(path));
    std::string provider = dataConnectionString(path);
    // An unknown provider's text is passed through as the engine gives it.
    provider.replace(provider.find("Jet.OLEDB.4.0"), 13, "ACE.OLEDB.12.0");
    EXPECT_EQ(openError(provider), "Provider cannot be found. It may not be properly installed.");
    EXPECT_EQ(openError(""), messages::noConnection());
}

TEST_F(Connection, AnOpenConnectionIsNotDisturbedByLaterChangesOfTheFile) {
    const std::string path = dataWithSignature();
    TADOConnection con;
    con.setConnectionString(dataConnectionString(path));
    con.Open();
    // Once the connection is open, the header is hidden again and the file is overwritten with 100
    // zero bytes. The query must still return the shipped row's values, 14 and 11.
    HideDataFileHeader(path);
    files::writeAll(path, std::vector<uint8_t>(100, 0));
    TADOQuery q("ADOTemp", con);
    RunQuery(q, " select * from t_js where zy = 'yj' and js = 'ss'");
    EXPECT_EQ(q.fieldAsInteger("ll"), 14);
    EXPECT_EQ(q.fieldAsInteger("jg"), 11);
}

}  // namespace
}  // namespace lymn::store
