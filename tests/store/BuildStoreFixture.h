#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Utf8.h"
#include "store/BuildStore.h"
#include "tests/store/StoreFixture.h"

namespace lymn::store {

namespace fs = std::filesystem;

// The tests' helpers and fixture for the saved builds' store.
inline std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Error& e) {
        return e.what();
    }
    return "(no error)";
}

inline std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

inline void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(utf8FromPath(file).c_str(), &db), SQLITE_OK) << file;
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// The code a build of this name saved at this moment gets, so a row shows whether its code and
// time came from one save.
inline std::string codeFor(const std::string& name, int64_t when) {
    char hash[20];
    std::snprintf(hash, sizeof hash, "%016zx",
                  std::hash<std::string>{}(name + "/" + std::to_string(when)));
    return std::to_string(when) + "-" + hash;
}

class BuildStoreTest : public test::StoreFixture {
  protected:
    BuildStore::Clock clock() {
        return [this] { return now; };
    }
    fs::path file() const { return dir / BuildStore::kFileName; }
    std::string inDir(const char* pattern) const { return formatMessage(pattern, dir.string()); }
    // The folder's files and their bytes.
    std::map<std::string, std::vector<uint8_t>> folderBytes(const fs::path& folder) {
        std::map<std::string, std::vector<uint8_t>> out;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.is_regular_file()) out[e.path().filename().string()] = bytes(e.path());
        return out;
    }
    // The name a damaged file moved aside at the clock's moment gets, with its number.
    std::string movedName(int number) const {
        const clock::LocalTime t = clock::localTime(now).value();
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day,
                      t.hour, t.minute, t.second);
        const std::string suffix = number > 1 ? "-" + std::to_string(number) : "";
        return std::string("builds-") + stamp + suffix + ".damaged.db";
    }
    // True when the folder's permissions keep this process from creating a file in it.
    bool permissionsBite(const fs::path& folder) {
        const fs::path probe = folder / "probe";
        if (!std::ofstream(probe).is_open()) return true;
        fs::remove(probe);
        return false;
    }

    int64_t now = 1'765'300'000;
};

}  // namespace lymn::store
