/*
 * Turns a CSV table into a SQLite data file. It checks the header, then every row, and only then
 * touches any file. Profession and appearance pairs that are missing or duplicated become
 * warnings, or an error when strict. The table t_js and a password table are written to a
 * temporary file in one transaction. The file's header is then hidden and the file renamed to the
 * output, so the output path changes only at that final rename. Database wraps one SQLite handle
 * and turns every failed call into an Error that carries SQLite's message.
 */
#include "store/DataFileBuilder.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>

#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Integers.h"
#include "platform/Utf8.h"
#include "store/ConnectionString.h"
#include "store/DataFileHeader.h"
#include "store/SqliteImage.h"

namespace lymn::store {

PairReport checkPairs(const std::vector<std::pair<std::string, std::string>>& pairs,
                      const CodeSets& codes) {
    // Each pair is counted, then the whole cross product of the code sets is walked. For
    // professions {A,B}, appearances {x} and rows (A,x),(A,x), "A/x" is a duplicate and "B/x" is
    // missing. Pairs outside the sets are never reported here.
    std::map<std::pair<std::string, std::string>, int> count;
    for (const auto& p : pairs) ++count[p];
    PairReport r;
    for (const auto& zy : codes.professions)
        for (const auto& js : codes.appearances) {
            const int n = count[{zy, js}];
            std::string pair = zy;
            pair.append("/").append(js);
            if (n == 0) r.missing.push_back(pair);
            if (n > 1) r.duplicates.push_back(pair);
        }
    return r;
}

namespace {

[[noreturn]] void refuse(int line, const std::string& reason) {
    throw Error("line " + std::to_string(line) + ": " + reason);
}

bool identifier(const std::string& s) {
    // Header names are pasted into the create statement as column names, so only a non-empty name
    // of letters, digits and "_" that does not start with a digit passes.
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    return std::all_of(s.begin(), s.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

void checkHeader(const CsvTable& csv) {
    const auto& h = csv.header;
    // The first six names must equal kColumns exactly, in order and case.
    for (size_t i = 0; i < 6; ++i)
        if (i >= h.size() || h[i] != kColumns[i])
            refuse(1, "the header must start with zy,js,ll,tp,ys,jg");
    std::set<std::string> seen;
    for (const auto& name : h) {
        std::string low = name;
        std::transform(low.begin(), low.end(), low.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (!identifier(name))
            refuse(1, "'" + name + "' is not a column name (letters, digits and _)");
        // Duplicates are checked ignoring case, because SQLite treats column names without regard
        // to case.
        if (!seen.insert(low).second) refuse(1, "the column '" + name + "' appears twice");
    }
}

// Expects at least six fields in the row. The first two fields must be listed codes, and fields 2
// to 5 must parse as integers. strToInt's message is prefixed with the column name.
void checkRow(const CsvTable::Row& row, const CodeSets& codes) {
    const auto& f = row.fields;
    if (std::find(codes.professions.begin(), codes.professions.end(), f[0]) ==
        codes.professions.end())
        refuse(row.line, "'" + f[0] + "' is not a profession code");
    if (std::find(codes.appearances.begin(), codes.appearances.end(), f[1]) ==
        codes.appearances.end())
        refuse(row.line, "'" + f[1] + "' is not an appearance code");
    for (size_t i = 2; i < 6; ++i) {
        try {
            strToInt(f[i]);
        } catch (const Error& e) {
            refuse(row.line, std::string(kColumns[i]) + ": " + e.what());
        }
    }
}

class Database {
  public:
    explicit Database(const std::filesystem::path& p) {
        // SQLite takes names in UTF-8 on every system.
        if (sqlite3_open_v2(utf8FromPath(p).c_str(), &db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            fail();
    }
    ~Database() { sqlite3_close(db_); }
    void exec(const std::string& sql) {
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail();
    }
    void insert(const std::string& sql, const std::vector<std::string>& values, size_t integers) {
        sqlite3_stmt* s = nullptr;
        // Values at positions 2 to 1+integers are bound as integers (ll, tp, ys, jg when integers
        // is 4), and the rest as text. With integers 0, every value is bound as text.
        // SQLITE_TRANSIENT makes SQLite copy the text.
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) fail();
        for (size_t i = 0; i < values.size(); ++i) {
            const int at = static_cast<int>(i) + 1;
            if (i >= 2 && i < 2 + integers)
                sqlite3_bind_int(s, at, strToInt(values[i]));
            else
                sqlite3_bind_text(s, at, values[i].c_str(), -1, SQLITE_TRANSIENT);
        }
        const int rc = sqlite3_step(s);
        // The statement is finalized before rc is checked, so a failing step does not leave it
        // open.
        sqlite3_finalize(s);
        if (rc != SQLITE_DONE) fail();
    }

  private:
    [[noreturn]] void fail() {
        // With no handle to ask, a fixed message stands in for SQLite's.
        throw Error(db_ ? sqlite3_errmsg(db_) : "cannot create the database");
    }
    sqlite3* db_ = nullptr;
};

}  // namespace

std::vector<std::string> buildDataFile(const CsvTable& csv, const CodeSets& codes,
                                       const std::filesystem::path& out, bool strict) {
    checkHeader(csv);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& row : csv.rows) {
        checkRow(row, codes);
        pairs.emplace_back(row.fields[0], row.fields[1]);
    }
    const PairReport report = checkPairs(pairs, codes);
    std::vector<std::string> warnings;
    for (const auto& m : report.missing) warnings.push_back("missing pair " + m);
    for (const auto& d : report.duplicates) warnings.push_back("duplicate pair " + d);
    // In strict mode only the first warning is shown, followed by "(and more)" when there are
    // others.
    if (strict && !warnings.empty())
        throw Error(warnings.front() + (warnings.size() > 1 ? " (and more)" : ""));

    std::filesystem::path tmp = out;
    tmp += ".building";
    // A stale temporary file left by an earlier run is removed first.
    files::remove(tmp);
    try {
        {
            // The inner scope closes the database before its header is rewritten and the file
            // renamed.
            Database db(tmp);
            std::string create =
                "create table t_js (zy text, js text, ll integer, tp integer, ys integer, jg "
                "integer";
            std::string insert = "insert into t_js values (?, ?, ?, ?, ?, ?";
            // Columns after the first six are stored as text.
            for (size_t i = 6; i < csv.header.size(); ++i) {
                create += ", " + csv.header[i] + " text";
                insert += ", ?";
            }
            // All rows go in one transaction, and a throw before commit leaves it uncommitted.
            db.exec("begin");
            db.exec(create + ")");
            for (const auto& row : csv.rows) db.insert(insert + ")", row.fields, 4);
            // The password stored here is the one TADOConnection::OpenImage compares with the
            // connection string's password.
            db.exec(std::string("create table ") + kPasswordTable + " (password text)");
            db.insert(std::string("insert into ") + kPasswordTable + " values (?)",
                      {kDatabasePassword}, 0);
            db.exec("commit");
        }
        // The built file carries the marker instead of the signature; the start-up restores the
        // signature before opening it.
        HideDataFileHeader(tmp);
        std::error_code renamed;
        std::filesystem::rename(tmp, out, renamed);
        if (renamed) throw Error("Cannot create file " + utf8FromPath(out));
    } catch (...) {
        // On any failure the partial file is removed and the error passed on.
        files::remove(tmp);
        throw;
    }
    return warnings;
}

}  // namespace lymn::store
