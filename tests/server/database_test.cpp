#include "server/store/database.h"

#include <string>

#include <gtest/gtest.h>

#include "base/disk.h"

namespace server {
namespace {

TEST(DatabaseWork, CountsWhatAStatementReadsTheSameEachTimeAndInProportion) {
  const base::TempDir folder;
  Database database(folder.path() / "rozu.db");
  database.define("CREATE TABLE numbers (n INTEGER PRIMARY KEY, word TEXT)");
  database.transact([&] {
    for (int n = 0; n < 2'000; ++n) database.run("INSERT INTO numbers VALUES (?, ?)", n, std::to_string(n));
  });

  const auto scan = [&](int rows) {
    const Work before = database.work();
    Query query = database.query("SELECT word FROM numbers WHERE n < ?", rows);
    while (query.next()) {
    }
    return database.work() - before;
  };
  const Work small = scan(100);
  const Work large = scan(1'000);
  EXPECT_EQ(scan(100).steps, small.steps);
  EXPECT_EQ(scan(100).pages, small.pages);
  EXPECT_GT(small.steps, 100);
  EXPECT_GT(large.steps, 9 * small.steps);
  EXPECT_GT(large.pages, small.pages);

  // A run still under way has counted what it has done so far.
  const Work before = database.work();
  Query open = database.query("SELECT word FROM numbers");
  for (int row = 0; row < 500; ++row) ASSERT_TRUE(open.next());
  EXPECT_GT((database.work() - before).steps, 500);
}

}  // namespace
}  // namespace server
