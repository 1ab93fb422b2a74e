// The game's SQLite access layer: one connection, statements prepared once and reused, values
// always bound as parameters, typed results, and nestable transactions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/data/statement.h"
#include "runtime/data/table_map.h"

struct sqlite3;

namespace game {

class Database {
 public:
  // `reuse_statements` keeps every prepared statement for the next call of the same text;
  // `transactions` makes `Transaction` group its statements (off: each statement commits alone).
  // Both are on for the game; the benchmark turns them off to measure the plain way.
  struct Options {
    bool reuse_statements = true;
    bool transactions = true;
  };

  Database() = default;
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Opens (creating when missing) the file in WAL journal mode. Every commit is in the file's
  // write-ahead log when the committing call returns. Throws DatabaseError.
  void open(const std::filesystem::path& file);
  void close();
  bool is_open() const { return db_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }

  // A statement for `sql`, reset and unbound; it is reset again when the lease ends.
  StatementLease statement(std::string_view sql);

  // Runs a statement with the arguments bound in order (1, 2, ...) to its parameters.
  template <typename... A>
  void run(std::string_view sql, const A&... args) {
    StatementLease s = statement(sql);
    s->bind_all(args...);
    while (s->step()) {
    }
  }
  // The first column of the first row, or nullopt when there is no row.
  template <typename T, typename... A>
  std::optional<T> scalar(std::string_view sql, const A&... args) {
    StatementLease s = statement(sql);
    s->bind_all(args...);
    if (!s->step()) return std::nullopt;
    return s->column<T>(0);
  }
  // Every row as a record; result columns are matched to the record's columns by name.
  template <typename R, typename... A>
  std::vector<R> query(std::string_view sql, const A&... args) {
    StatementLease s = statement(sql);
    s->bind_all(args...);
    return table_of<R>().read_all(*s);
  }

  // The table with its indexes.
  template <typename R>
  void create_table() {
    run(table_of<R>().create_sql());
    for (const std::string& sql : table_of<R>().index_sql()) run(sql);
  }
  template <typename R>
  void drop_table() {
    run(table_of<R>().drop_sql());
  }
  // Inserts a record; the primary key is left to the database.
  template <typename R>
  void insert(const R& record) {
    StatementLease s = statement(table_of<R>().insert_sql());
    table_of<R>().bind_insert(*s, record);
    while (s->step()) {
    }
  }
  bool table_exists(std::string_view table);

  // SQLite's `user_version` field of the file header; written inside the open transaction, so
  // it is committed or rolled back with it.
  int user_version();
  void set_user_version(int version);
  // nullopt when every page of the file reads as a sound database, else what is wrong (the
  // first problem SQLite's quick check finds, or the error reading the file).
  std::optional<std::string> damage();

  // Rows changed by the last finished statement.
  int64_t changes() const;
  // The raw connection, for SQLite's own hooks (tests use the progress handler).
  sqlite3* native() const { return db_; }
  const Options& options() const { return options_; }
  // Takes effect for the statements and transactions begun after the call.
  void set_options(Options options);
  size_t cached_statement_count() const { return cache_.size(); }

  // A savepoint: committed by `commit`, rolled back when it ends without one. Transactions nest;
  // only the outermost commit reaches the file.
  class Transaction {
   public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

   private:
    Database& db_;
    std::string name_;
    bool open_ = false;
  };

 private:
  Options options_;
  sqlite3* db_ = nullptr;
  std::filesystem::path file_;
  std::map<std::string, std::unique_ptr<Statement>, std::less<>> cache_;
  int savepoint_depth_ = 0;
};

}  // namespace game
