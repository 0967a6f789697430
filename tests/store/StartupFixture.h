#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/Error.h"
#include "platform/Files.h"
#include "store/DataFileStartup.h"
#include "store/TADOConnection.h"
#include "store/TADOQuery.h"
#include "tests/store/StoreFixture.h"

namespace lymn::store {

namespace fs = std::filesystem;

// The start-up sequence run in a folder of the test's own.
class Startup : public test::StoreFixture {
  protected:
    // Runs the start-up; its error text, or "" when it went through.
    std::string start(TADOConnection& con, const std::function<void(int)>& hook = {}) {
        try {
            PrepareDataFile(con, dir, hook);
        } catch (const Error& e) {
            return e.what();
        }
        return "";
    }
    std::string start() {
        TADOConnection con;
        return start(con);
    }
    int lookupLl(TADOConnection& con) {
        TADOQuery q("ADOTemp", con);
        RunQuery(q, " select * from t_js where zy = 'yj' and js = 'ss'");
        return q.fieldAsInteger("ll");
    }
    // A start that went through on the shipped data: the row reads, the scratch copy is gone
    // and the data file carries the marker again.
    void expectAWholeStart() {
        TADOConnection con;
        EXPECT_EQ(start(con), "");
        EXPECT_EQ(lookupLl(con), 14);
        EXPECT_FALSE(files::exists(dir / "Temp.db"));
        EXPECT_EQ(head(dir / "lymn.db"), block(kMarker));
    }
};

}  // namespace lymn::store
