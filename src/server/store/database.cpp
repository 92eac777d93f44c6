#include "server/store/database.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

#include "server/store/case_folding.h"

namespace server {
namespace {

void check(sqlite3* handle, int status) {
  if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
  const char* file = sqlite3_db_filename(handle, "main");
  // Nothing else interrupts a statement; a virtual table may report it as an error of its own.
  if (status == SQLITE_INTERRUPT || sqlite3_errcode(handle) == SQLITE_INTERRUPT) {
    throw WorkLimitReached(fmt::format("{}: stopped after too much work", file != nullptr ? file : "the database"));
  }
  std::string what = fmt::format("{}: {}", file != nullptr ? file : "the database",
                                 status == SQLITE_BUSY ? "in use by another process" : sqlite3_errmsg(handle));
  if ((status & 0xff) == SQLITE_FULL) throw DiskFullError(what);
  throw DatabaseError(what);
}

void check(sqlite3_stmt* statement, int status) { check(sqlite3_db_handle(statement), status); }

/// `fold(text)` in SQL, which indexes and triggers may use: it gives the same for the same text on every connection.
void fold(sqlite3_context* context, int, sqlite3_value** arguments) {
  if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) return sqlite3_result_null(context);
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
  const std::string folded = foldCase({bytes, static_cast<std::size_t>(sqlite3_value_bytes(arguments[0]))});
  sqlite3_result_text64(context, folded.data(), folded.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

Query::Query(Query&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)), steps_(other.steps_), bound_(other.bound_) {}

Query::~Query() {
  if (statement_ == nullptr) return;
  // The statement's own count is 32 bits wide, so it is emptied into ours at the end of every run.
  *steps_ += sqlite3_stmt_status(statement_, SQLITE_STMTSTATUS_VM_STEP, 1);
  sqlite3_reset(statement_);
}

void Query::bind(std::int64_t value) { check(statement_, sqlite3_bind_int64(statement_, ++bound_, value)); }

void Query::bind(std::string_view value) {
  const char* bytes = value.empty() ? "" : value.data();  // A null pointer would bind NULL.
  check(statement_, sqlite3_bind_text64(statement_, ++bound_, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool Query::next() {
  const int status = sqlite3_step(statement_);
  check(statement_, status);
  return status == SQLITE_ROW;
}

std::int64_t Query::integer(int column) const { return sqlite3_column_int64(statement_, column); }

std::string Query::text(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
  if (bytes == nullptr) return {};
  return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

void Database::Closer::operator()(sqlite3* handle) const { sqlite3_close(handle); }

void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::filesystem::path& file) {
  std::error_code ignored;  // Opening fails too then, and says so.
  std::filesystem::create_directories(file.parent_path(), ignored);
  sqlite3* handle = nullptr;
  const int status = sqlite3_open(file.c_str(), &handle);
  handle_.reset(handle);
  if (status != SQLITE_OK) throw DatabaseError(fmt::format("{}: {}", file.string(), sqlite3_errstr(status)));
  check(handle_.get(),
        sqlite3_create_function(handle_.get(), "fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                nullptr, &fold, nullptr, nullptr));

  // A second server on this file would return the stakes of matches that are still being played. A commit only writes
  // the log, and `sync` puts many on the disk at once; replies wait for it, since what a player has been told was
  // bought must outlive a power cut.
  define("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
  define("BEGIN EXCLUSIVE; COMMIT;");
  sqlite3_commit_hook(
      handle_.get(),
      [](void* commits) {
        ++*static_cast<std::int64_t*>(commits);
        return 0;
      },
      &commits_);
}

void Database::define(const std::string& script) {
  ++definitions_;
  check(handle_.get(), sqlite3_exec(handle_.get(), script.c_str(), nullptr, nullptr, nullptr));
}

std::int64_t Database::lastInsertedId() const { return sqlite3_last_insert_rowid(handle_.get()); }

int Database::changedRows() const { return sqlite3_changes(handle_.get()); }

std::int64_t Database::changes() const { return sqlite3_total_changes64(handle_.get()) + definitions_; }

sqlite3_stmt* Database::compiled(std::string_view sql) {
  auto found = statements_.find(sql);
  if (found == statements_.end()) {
    sqlite3_stmt* statement = nullptr;
    check(handle_.get(), sqlite3_prepare_v3(handle_.get(), sql.data(), static_cast<int>(sql.size()),
                                            SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    found = statements_.emplace(sql, std::unique_ptr<sqlite3_stmt, Closer>(statement)).first;
  }
  return found->second.get();
}

void Database::checkInPlace() {
  if (!lost_) {
    int moved = 0;
    if (sqlite3_file_control(handle_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || moved == 0) return;
    const char* file = sqlite3_db_filename(handle_.get(), "main");
    lost_ = fmt::format("{}: the file has moved or vanished, so nothing more can be kept",
                        file != nullptr ? file : "the database");
  }
  throw DatabaseError(*lost_);
}

void Database::sync() {
  if (commits_ == synced_) return;
  checkInPlace();
  sqlite3_file* log = nullptr;
  check(handle_.get(), sqlite3_file_control(handle_.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log));
  if (log != nullptr && log->pMethods != nullptr) {
    if (const int status = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL); status != SQLITE_OK) {
      const char* file = sqlite3_db_filename(handle_.get(), "main");
      throw DatabaseError(fmt::format("{}: the disk did not keep what was written: {}",
                                      file != nullptr ? file : "the database", sqlite3_errstr(status)));
    }
  }
  synced_ = commits_;
  ++syncs_;
}

void Database::transact(const std::function<void()>& work) {
  const std::size_t actionsBefore = afterCommit_.size();
  if (depth_ == 0) {
    checkInPlace();
    changesBefore_ = changes();
  }
  run("SAVEPOINT work");
  ++depth_;
  try {
    work();
    // What changed nothing has nothing to commit.
    run(depth_ == 1 && changes() == changesBefore_ ? "ROLLBACK" : "RELEASE work");
  } catch (...) {
    --depth_;
    afterCommit_.resize(actionsBefore);
    // After some errors, a full disk among them, SQLite has rolled back by itself and this fails harmlessly.
    sqlite3_exec(handle_.get(), depth_ == 0 ? "ROLLBACK" : "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
    throw;
  }
  if (--depth_ > 0) return;
  for (const auto& action : std::exchange(afterCommit_, {})) action();
}

Work Database::work() {
  int current = 0;
  int highest = 0;
  for (const int kind : {SQLITE_DBSTATUS_CACHE_HIT, SQLITE_DBSTATUS_CACHE_MISS}) {
    sqlite3_db_status(handle_.get(), kind, &current, &highest, 1);
    pages_ += current;
  }
  Work work{.steps = steps_, .pages = pages_};
  // Runs still under way have counted only in their statements so far.
  for (const auto& [sql, statement] : statements_) {
    work.steps += sqlite3_stmt_status(statement.get(), SQLITE_STMTSTATUS_VM_STEP, 0);
  }
  return work;
}

int Database::countWork(void* database) {
  auto& self = *static_cast<Database*>(database);
  // A statement adds its steps to its count only when it returns, so those since then are counted here.
  const Work done = self.work();
  if (done.steps != self.limitedSteps_) self.uncountedSteps_ = 0;
  self.limitedSteps_ = done.steps;
  self.uncountedSteps_ += kStepsPerCount;
  const std::int64_t total = (done - self.limitedFrom_).total() + self.uncountedSteps_;
  self.limitReached_ = self.limitReached_ || total > self.limitedTo_;
  return self.limitReached_ ? 1 : 0;
}

Database::WorkLimit Database::limitWork(std::int64_t most) {
  if (limitedTo_ > 0) throw std::logic_error("the work of a database is limited once at a time");
  limitReached_ = false;
  limitedFrom_ = work();
  limitedSteps_ = limitedFrom_.steps;
  uncountedSteps_ = 0;
  limitedTo_ = std::max<std::int64_t>(most, 1);
  sqlite3_progress_handler(handle_.get(), kStepsPerCount, &Database::countWork, this);
  return WorkLimit(*this);
}

Database::WorkLimit::~WorkLimit() {
  sqlite3_progress_handler(database_.handle_.get(), 0, nullptr, nullptr);
  database_.limitedTo_ = 0;
}

bool Database::WorkLimit::reached() const { return database_.limitReached_; }

void Database::afterCommit(std::function<void()> action) {
  if (depth_ == 0) return action();
  afterCommit_.push_back(std::move(action));
}

}  // namespace server
