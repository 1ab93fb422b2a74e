// Maps a plain record type to its table: one column per public member, named like the member.
// The SQL texts it builds hold identifiers only; every value goes in as a bound parameter.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/data/statement.h"

namespace game {

enum class ColumnType { kInteger, kText };

template <typename R>
class TableMap {
 public:
  struct Column {
    std::string name;
    ColumnType type;
    bool primary_key = false;
    int R::*integer = nullptr;
    std::string R::*text = nullptr;
  };

  // The integer primary key that the database assigns on insert (1, 2, 3 ... in insert order).
  static Column key(std::string name, int R::*member) {
    return {std::move(name), ColumnType::kInteger, true, member, nullptr};
  }
  static Column integer(std::string name, int R::*member) {
    return {std::move(name), ColumnType::kInteger, false, member, nullptr};
  }
  static Column text(std::string name, std::string R::*member) {
    return {std::move(name), ColumnType::kText, false, nullptr, member};
  }

  // `indexed`: columns the game looks rows up by, each given an index of its own.
  TableMap(std::string name, std::initializer_list<Column> columns,
           std::initializer_list<std::string> indexed = {})
      : name_(std::move(name)), columns_(columns) {
    build_sql(indexed);
  }
  TableMap(const TableMap&) = delete;
  TableMap& operator=(const TableMap&) = delete;

  const std::string& name() const { return name_; }
  const std::vector<Column>& columns() const { return columns_; }
  // The columns an insert fills (all but the primary key), in declaration order.
  const std::vector<const Column*>& data_columns() const { return data_columns_; }

  const std::string& create_sql() const { return create_sql_; }
  const std::string& drop_sql() const { return drop_sql_; }
  const std::string& insert_sql() const { return insert_sql_; }
  // Run after `create_sql`.
  const std::vector<std::string>& index_sql() const { return index_sql_; }

  void bind_insert(Statement& statement, const R& record) const {
    int index = 0;
    for (const Column* c : data_columns_) {
      if (c->type == ColumnType::kInteger) {
        statement.bind(++index, record.*(c->integer));
      } else {
        statement.bind(++index, record.*(c->text));
      }
    }
  }

  // Steps the statement to its end; result columns without a record column are ignored.
  std::vector<R> read_all(Statement& statement) const {
    std::vector<R> rows;
    std::vector<const Column*> targets;
    bool mapped = false;
    while (statement.step()) {
      if (!mapped) {
        for (int i = 0; i < statement.column_count(); ++i) {
          targets.push_back(find(statement.column_name(i)));
        }
        mapped = true;
      }
      R row{};
      for (size_t i = 0; i < targets.size(); ++i) {
        const Column* c = targets[i];
        if (!c) continue;
        int column = static_cast<int>(i);
        if (c->type == ColumnType::kInteger) {
          row.*(c->integer) = statement.column<int>(column);
        } else {
          row.*(c->text) = statement.column_text(column);
        }
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }

 private:
  const Column* find(std::string_view column_name) const {
    for (auto& c : columns_) {
      if (c.name == column_name) return &c;
    }
    return nullptr;
  }

  static std::string quoted(const std::string& identifier) { return "\"" + identifier + "\""; }

  void build_sql(std::initializer_list<std::string> indexed) {
    std::string defs, names, params;
    for (auto& c : columns_) {
      if (!defs.empty()) defs += ", ";
      defs += quoted(c.name) + (c.type == ColumnType::kInteger ? " INTEGER" : " TEXT");
      if (c.primary_key) {
        defs += " PRIMARY KEY";
        continue;
      }
      data_columns_.push_back(&c);
      if (!names.empty()) {
        names += ", ";
        params += ", ";
      }
      names += quoted(c.name);
      params += "?";
    }
    create_sql_ = "CREATE TABLE " + quoted(name_) + " (" + defs + ")";
    drop_sql_ = "DROP TABLE IF EXISTS " + quoted(name_);
    insert_sql_ = "INSERT INTO " + quoted(name_) + " (" + names + ") VALUES (" + params + ")";
    for (const std::string& column : indexed) {
      index_sql_.push_back("CREATE INDEX IF NOT EXISTS " + quoted(name_ + "_" + column) + " ON " +
                           quoted(name_) + " (" + quoted(column) + ")");
    }
  }

  std::string name_;
  std::vector<Column> columns_;
  std::vector<const Column*> data_columns_;
  std::string create_sql_, drop_sql_, insert_sql_;
  std::vector<std::string> index_sql_;
};

// The table of a record type: every record declares `static const TableMap<R>& table()`.
template <typename R>
const TableMap<R>& table_of() {
  return R::table();
}

}  // namespace game
