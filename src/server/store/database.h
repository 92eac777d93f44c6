#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The disk had no room for a write. Nothing of its transaction was kept, and once there is room the same work may
/// succeed.
class DiskFullError : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

/// A statement was stopped because the work allowed by `Database::limitWork` had been done. What it changed is undone
/// with it, and the transaction that it ran in is undone too.
class WorkLimitReached : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

/// One run of a statement. The same SQL text cannot be run again until this has ended.
class Query {
 public:
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;
  Query(Query&& other) noexcept;
  ~Query();

  /// Gives the next `?` its value.
  void bind(std::int64_t value);
  void bind(std::string_view value);

  /// Moves to the next row; false when there is none.
  bool next();
  /// Columns are counted from 0. NULL reads as 0 and as the empty text.
  [[nodiscard]] std::int64_t integer(int column) const;
  [[nodiscard]] std::string text(int column) const;

 private:
  friend class Database;
  Query(sqlite3_stmt* statement, std::int64_t& steps) : statement_(statement), steps_(&steps) {}

  sqlite3_stmt* statement_;
  /// Where the steps of its run are added once it ends.
  std::int64_t* steps_;
  int bound_ = 0;
};

/// What the statements run on a Database have done, in SQLite's own units, which are the same on every machine for the
/// same data: steps of its virtual machine, and pages read from its cache or the disk. Pages count what no step shows,
/// such as what a full-text index reads of its own.
struct Work {
  /// What a page read counts for, in steps. Reading one from the cache and walking its cells costs some 20 steps, but
  /// a full-text index does much of its work on the pages that it reads with no step at all: a phrase of many
  /// trigrams costs some 300 steps a page.
  static constexpr std::int64_t kStepsPerPage = 100;

  std::int64_t steps = 0;
  std::int64_t pages = 0;

  /// Both counts together, in steps.
  [[nodiscard]] std::int64_t total() const { return steps + kStepsPerPage * pages; }

  friend Work operator-(const Work& after, const Work& before) {
    return {.steps = after.steps - before.steps, .pages = after.pages - before.pages};
  }
};

/// The servers' one SQLite file, whose SQL also has `fold(text)` (see case_folding.h). What is committed survives the
/// death of the process at once, and a loss of power once `sync` has returned; nothing is ever left half done. Every
/// failure throws DatabaseError.
class Database {
 public:
  /// Creates the file and its folder when missing, and locks it against other processes.
  explicit Database(const std::filesystem::path& file);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  /// Runs any number of statements without arguments, such as a feature's CREATE TABLE IF NOT EXISTS.
  void define(const std::string& script);

  /// Statements are compiled once and kept, so values belong in `arguments` and never in `sql`.
  template <class... Arguments>
  [[nodiscard]] Query query(std::string_view sql, const Arguments&... arguments) {
    Query query(compiled(sql), steps_);
    (query.bind(arguments), ...);
    return query;
  }

  /// Runs a statement that gives no rows; returns how many it changed.
  template <class... Arguments>
  int run(std::string_view sql, const Arguments&... arguments) {
    query(sql, arguments...).next();
    return changedRows();
  }

  [[nodiscard]] std::int64_t lastInsertedId() const;

  /// Commits all that `work` does, or none of it if it throws. Inside another transaction it becomes part of that one.
  /// One that changed nothing has nothing to commit, and costs the disk nothing. Refused with a DatabaseError, without
  /// running `work`, once the file is no longer the one at its path (see `lost`).
  void transact(const std::function<void()>& work);

  /// Puts every commit made so far on the disk, so that it outlives a loss of power: one sync for any number of them,
  /// and none when there are none. Throws a DatabaseError when the disk fails it, or when the file has moved or
  /// vanished since it was opened, for then the next start will not find them.
  void sync();

  /// Why writes are refused, once the file has been found moved or vanished: the next start would not find them.
  [[nodiscard]] const std::optional<std::string>& lost() const { return lost_; }

  /// Runs `action` once the outermost open transaction has been committed, and never if this one is undone.
  void afterCommit(std::function<void()> action);

  /// Transactions committed so far, counting each statement run outside one as one of its own.
  [[nodiscard]] std::int64_t commits() const { return commits_; }
  /// Syncs that `sync` has made.
  [[nodiscard]] std::int64_t syncs() const { return syncs_; }
  /// All the work done on the file since it was opened; what a request did is the difference of two readings. Costs a
  /// look at each compiled statement.
  [[nodiscard]] Work work();

  /// Stops the statement under way once the statements run since this call have done more than `most` work in all
  /// (`Work::total`), and every later one at its first count, until the returned object is destroyed: the statement
  /// throws WorkLimitReached. Counted while the statements run, every kStepsPerCount of their steps. One at a time.
  class WorkLimit;
  [[nodiscard]] WorkLimit limitWork(std::int64_t most);

 private:
  struct Closer {
    void operator()(sqlite3* handle) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  sqlite3_stmt* compiled(std::string_view sql);
  [[nodiscard]] int changedRows() const;
  /// Counts every row and every definition changed since the file was opened.
  [[nodiscard]] std::int64_t changes() const;
  /// Notes and throws why writes are refused if the file at our path is no longer ours.
  void checkInPlace();

  std::unique_ptr<sqlite3, Closer> handle_;
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> statements_;
  int depth_ = 0;
  std::int64_t changesBefore_ = 0;
  std::int64_t definitions_ = 0;
  std::int64_t commits_ = 0;
  std::int64_t synced_ = 0;
  std::int64_t syncs_ = 0;
  /// Steps of the runs that have ended, and pages read until the last reading of `work`.
  std::int64_t steps_ = 0;
  std::int64_t pages_ = 0;
  std::optional<std::string> lost_;
  std::vector<std::function<void()>> afterCommit_;
  static constexpr int kStepsPerCount = 1'000;
  /// Whether the limit in force stops everything; the work done when it was set, and the most allowed after that; the
  /// steps counted when it was last looked at, and those made since then by a statement still running.
  static int countWork(void* database);
  bool limitReached_ = false;
  Work limitedFrom_;
  std::int64_t limitedTo_ = 0;
  std::int64_t limitedSteps_ = 0;
  std::int64_t uncountedSteps_ = 0;
};

class Database::WorkLimit {
 public:
  WorkLimit(const WorkLimit&) = delete;
  WorkLimit& operator=(const WorkLimit&) = delete;
  ~WorkLimit();

  /// Whether it stopped a statement.
  [[nodiscard]] bool reached() const;

 private:
  friend class Database;
  explicit WorkLimit(Database& database) : database_(database) {}

  Database& database_;
};

}  // namespace server
