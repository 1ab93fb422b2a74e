// One prepared SQLite statement with typed parameter binding and typed column reads, and the
// lease through which the database hands statements out.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace game {

// A statement the database refused, or a connection that could not be opened.
class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  const std::string& sql() const { return sql_; }

  // Parameters count from 1.
  void bind(int index, int64_t value);
  void bind(int index, int value) { bind(index, static_cast<int64_t>(value)); }
  void bind(int index, std::string_view text);
  void bind(int index, const std::string& text) { bind(index, std::string_view(text)); }
  void bind(int index, const char* text) { bind(index, std::string_view(text)); }
  template <typename... A>
  void bind_all(const A&... args) {
    int index = 0;
    (bind(++index, args), ...);
  }

  // True while a row is ready; false once the statement is done. Throws DatabaseError.
  bool step();
  void reset();

  int column_count() const;
  std::string_view column_name(int column) const;
  int64_t column_int(int column) const;
  std::string column_text(int column) const;
  template <typename T>
  T column(int column) const {
    if constexpr (std::is_same_v<T, std::string>) {
      return column_text(column);
    } else {
      static_assert(std::is_integral_v<T>, "columns read as integers or texts");
      return static_cast<T>(column_int(column));
    }
  }

  // Marks the statement as handed out, so that a nested use of the same text gets another one.
  bool in_use = false;

 private:
  [[noreturn]] void fail(const char* what) const;

  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  std::string sql_;
};

// A statement handed out by the database: a cached one is reset and released when the lease
// ends, a statement made for this use only is finalised.
class StatementLease {
 public:
  StatementLease(Statement* shared, std::unique_ptr<Statement> own)
      : shared_(shared), own_(std::move(own)) {}
  StatementLease(StatementLease&& other) noexcept
      : shared_(std::exchange(other.shared_, nullptr)), own_(std::move(other.own_)) {}
  StatementLease& operator=(StatementLease&&) = delete;
  StatementLease(const StatementLease&) = delete;
  ~StatementLease();

  Statement* operator->() const { return get(); }
  Statement& operator*() const { return *get(); }
  Statement* get() const { return own_ ? own_.get() : shared_; }

 private:
  Statement* shared_;
  std::unique_ptr<Statement> own_;
};

}  // namespace game
