// SQLite connection, statement cache and savepoint transactions.
#include "runtime/data/database.h"

#include <sqlite3.h>

namespace game {

namespace {
constexpr int kBusyTimeoutMs = 2000;
}

Database::~Database() {
  close();
}

void Database::open(const std::filesystem::path& file) {
  close();
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    std::string message = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw DatabaseError("cannot open " + file.string() + ": " + message);
  }
  db_ = db;
  file_ = file;
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // WAL: a commit appends to the log instead of rewriting pages; NORMAL syncs at checkpoints,
  // so a commit survives the game being killed right after it.
  run("PRAGMA journal_mode=WAL");
  run("PRAGMA synchronous=NORMAL");
}

void Database::close() {
  cache_.clear();
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  savepoint_depth_ = 0;
}

StatementLease Database::statement(std::string_view sql) {
  if (!db_) throw DatabaseError("database is not open");
  if (!options_.reuse_statements)
    return StatementLease(nullptr, std::make_unique<Statement>(db_, sql));
  auto it = cache_.find(sql);
  if (it == cache_.end()) {
    it = cache_.emplace(std::string(sql), std::make_unique<Statement>(db_, sql)).first;
  }
  Statement* cached = it->second.get();
  // A statement still being stepped by an outer caller is not reset under its feet.
  if (cached->in_use) return StatementLease(nullptr, std::make_unique<Statement>(db_, sql));
  cached->in_use = true;
  return StatementLease(cached, nullptr);
}

bool Database::table_exists(std::string_view table) {
  return scalar<int>("SELECT 1 FROM sqlite_master WHERE type = ? AND name = ?", "table", table)
      .has_value();
}

int Database::user_version() {
  return scalar<int>("PRAGMA user_version").value_or(0);
}

void Database::set_user_version(int version) {
  // A pragma takes no parameters; the value is a number we format ourselves.
  run("PRAGMA user_version = " + std::to_string(version));
}

std::optional<std::string> Database::damage() {
  try {
    std::optional<std::string> verdict = scalar<std::string>("PRAGMA quick_check(1)");
    if (verdict && *verdict == "ok") return std::nullopt;
    return verdict.value_or("no answer from the check");
  } catch (const DatabaseError& e) {
    return std::string(e.what());
  }
}

void Database::set_options(Options options) {
  options_ = options;
  if (!options_.reuse_statements) std::erase_if(cache_, [](auto& e) { return !e.second->in_use; });
}

int64_t Database::changes() const {
  return db_ ? sqlite3_changes64(db_) : 0;
}

Database::Transaction::Transaction(Database& db) : db_(db) {
  if (!db_.options_.transactions) return;
  name_ = "tivu_" + std::to_string(++db_.savepoint_depth_);
  try {
    db_.run("SAVEPOINT " + name_);
  } catch (...) {
    --db_.savepoint_depth_;
    throw;
  }
  open_ = true;
}

Database::Transaction::~Transaction() {
  if (!open_) return;
  // Rolling back a savepoint keeps it open: release it too. Failures here leave nothing to undo.
  try {
    db_.run("ROLLBACK TO " + name_);
    db_.run("RELEASE " + name_);
  } catch (const DatabaseError&) {
  }
  --db_.savepoint_depth_;
}

void Database::Transaction::commit() {
  if (!open_) return;
  db_.run("RELEASE " + name_);
  open_ = false;
  --db_.savepoint_depth_;
}

}  // namespace game
