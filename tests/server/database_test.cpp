#include "server/store/database.h"

#include <string>

#include <gtest/gtest.h>

#include "base/disk.h"

namespace server {
namespace {

/// A database of its own, with a table of numbers.
struct Numbers {
  Numbers() { database.define("CREATE TABLE numbers (n INTEGER PRIMARY KEY, word TEXT)"); }

  const base::TempDir folder;
  Database database{folder.path() / "rozu.db"};
};

TEST(DatabaseWork, CountsWhatAStatementReadsTheSameEachTimeAndInProportion) {
  Numbers numbers;
  Database& database = numbers.database;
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

// A request's statements share a budget of work; the one that passes it is stopped, and what the request had changed
// is undone with its transaction, while the file serves on as before.
TEST(DatabaseWork, AStatementPastItsBudgetIsStoppedAndChangesNothing) {
  Numbers numbers;
  Database& database = numbers.database;
  const auto count = [&] {
    Query rows = database.query("SELECT count(*) FROM numbers");
    rows.next();
    return rows.integer(0);
  };
  // A join of the table with itself twice reads its cube: 8,000 triples of 20 rows are well within the budget.
  const auto triples = [&] {
    Query rows = database.query("SELECT count(*) FROM numbers AS a, numbers AS b, numbers AS c");
    rows.next();
    return rows.integer(0);
  };
  database.transact([&] {
    for (int n = 0; n < 20; ++n) database.run("INSERT INTO numbers (n) VALUES (?)", n);
  });

  for (const bool inATransaction : {true, false}) {
    {
      const Database::WorkLimit limit = database.limitWork(100'000);
      EXPECT_EQ(triples(), 8'000);
      EXPECT_FALSE(limit.reached());
      database.run("INSERT INTO numbers (n) SELECT n + 20 FROM numbers");  // 40 rows: 64,000 triples, past the budget.
      const auto costly = [&] {
        if (!inATransaction) return triples();
        std::int64_t counted = 0;
        database.transact([&] {
          database.run("DELETE FROM numbers WHERE n >= 20");
          database.run("INSERT INTO numbers (n) SELECT n + 100 FROM numbers");
          counted = triples();
        });
        return counted;
      };
      EXPECT_THROW(costly(), WorkLimitReached) << inATransaction;
      EXPECT_TRUE(limit.reached());
      // Every statement after it is stopped as soon as it is counted.
      EXPECT_THROW(triples(), WorkLimitReached) << inATransaction;
    }
    // The transaction that it ran in is undone whole, and the rows as they were serve on.
    EXPECT_EQ(count(), 40) << inATransaction;
    EXPECT_EQ(triples(), 64'000) << inATransaction;
    database.run("DELETE FROM numbers WHERE n >= 20");
  }
}

}  // namespace
}  // namespace server
