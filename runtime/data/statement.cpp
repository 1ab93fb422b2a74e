// Prepared statements over the SQLite C interface.
#include "runtime/data/statement.h"

#include <sqlite3.h>

namespace game {

// Wraps one prepared statement: the constructor compiles the text, `bind` fills parameters, `step`
// advances to a row and the column readers read it. Failures while preparing, binding or stepping
// throw through `fail` with SQLite's message and the SQL text. The connection is borrowed and must
// outlive the statement.
Statement::Statement(sqlite3* db, std::string_view sql) : db_(db), sql_(sql) {
  if (sqlite3_prepare_v3(db_, sql_.data(), static_cast<int>(sql_.size()), SQLITE_PREPARE_PERSISTENT,
                         &stmt_, nullptr) != SQLITE_OK) {
    fail("prepare");
  }
}

Statement::~Statement() {
  sqlite3_finalize(stmt_);
}

void Statement::fail(const char* what) const {
  throw DatabaseError(std::string(what) + " failed: " + sqlite3_errmsg(db_) + " [" + sql_ + "]");
}

void Statement::bind(int index, int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) fail("bind");
}

void Statement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text during the call, so a temporary may be passed.
  if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                        SQLITE_TRANSIENT) != SQLITE_OK) {
    fail("bind");
  }
}

bool Statement::step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  fail("step");
}

void Statement::reset() {
  sqlite3_reset(stmt_);
  // `sqlite3_reset` keeps the bindings; without this call old values would carry over into the
  // next use.
  sqlite3_clear_bindings(stmt_);
}

int Statement::column_count() const {
  return sqlite3_column_count(stmt_);
}

std::string_view Statement::column_name(int column) const {
  const char* name = sqlite3_column_name(stmt_, column);
  return name ? std::string_view(name) : std::string_view();
}

int64_t Statement::column_int(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

std::string Statement::column_text(int column) const {
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  if (!text) return {};
  // The size is asked for after the text, since converting to text can change it.
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

StatementLease::~StatementLease() {
  // An owned statement is finalised by its pointer, and a null `shared_` marks a lease that was
  // moved from.
  if (own_ || !shared_) return;
  shared_->reset();
  shared_->in_use = false;
}

}  // namespace game
