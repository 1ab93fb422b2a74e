// First-launch importer.
#include "runtime/data/sheet_importer.h"

#include <string>

#include "engine/core/log.h"
#include "runtime/data/database.h"
#include "runtime/data/records.h"
#include "runtime/data/sheet_text.h"

namespace game {

namespace {

// `key_number`: an integer column whose row is useless without a number (skipped when it has none).
template <typename R>
int import_rows(Database& db, std::string_view text, std::string_view key_number, eng::Log& log) {
  // Pairs cell i of a line with data column i and parameter i + 1. Lines that do not fit are
  // logged and passed over, but a statement the database refuses throws out of the loop, and the
  // rows inserted before it then depend on the caller's transaction.
  const TableMap<R>& map = table_of<R>();
  const auto& columns = map.data_columns();
  std::vector<std::string_view> lines = split_sheet_lines(text);
  int inserted = 0;
  for (size_t n = 1; n < lines.size(); ++n) {
    std::vector<std::string> cells = split_sheet_cells(lines[n]);
    const std::string where = map.name() + " line " + std::to_string(n + 1) + ": ";
    // An empty line splits into one empty cell and is therefore reported and skipped here as well.
    if (cells.size() < columns.size()) {
      log.error(where + std::to_string(cells.size()) + " cells, " + std::to_string(columns.size()) +
                " expected; line skipped");
      continue;
    }
    // Leased anew for each line: when the lease ends, a cached statement is reset and its bindings
    // are cleared. A line given up halfway thus leaves no values behind for the next one.
    StatementLease insert = db.statement(map.insert_sql());
    bool skip = false;
    for (size_t i = 0; i < columns.size() && !skip; ++i) {
      const auto& column = *columns[i];
      const int index = static_cast<int>(i) + 1;
      if (column.type == ColumnType::kText) {
        insert->bind(index, cells[i]);
        continue;
      }
      if (std::optional<int> number = parse_whole_number(cells[i])) {
        insert->bind(index, *number);
        continue;
      }
      log.error(where + column.name + " \"" + cells[i] + "\" is not a whole number");
      if (column.name == key_number) {
        skip = true;
      } else {
        insert->bind(index, cells[i]);  // kept as text, as an integer column keeps a non-number
      }
    }
    if (skip) continue;
    // An insert returns no rows, so the first step does the work and ends the loop.
    while (insert->step()) {
    }
    ++inserted;
  }
  return inserted;
}

}  // namespace

void SheetImporter::create_tables(Database& db, eng::Log& log) {
  // Zeroed before the drops, so that a set-up stopped partway does not still count as complete.
  db.set_user_version(0);
  db.drop_table<SaveDataSource>();
  db.drop_table<ObjectDataSource>();
  db.drop_table<ProgressDataSource>();
  db.create_table<SaveDataSource>();
  log.debug("SaveDataSource Table 作成");
  db.create_table<ObjectDataSource>();
  log.debug("ObjectDataSource Table 作成");
  db.create_table<ProgressDataSource>();
  log.debug("ProgressDataSource Table 作成");
}

void SheetImporter::mark_complete(Database& db) {
  db.set_user_version(kImportComplete);
}

bool SheetImporter::is_complete(Database& db) {
  return db.user_version() == kImportComplete && has_tables(db);
}

bool SheetImporter::has_tables(Database& db) {
  return db.table_exists(table_of<SaveDataSource>().name()) &&
         db.table_exists(table_of<ObjectDataSource>().name()) &&
         db.table_exists(table_of<ProgressDataSource>().name());
}

std::optional<int> SheetImporter::import(Database& db, std::string_view text,
                                         std::string_view sourcename, eng::Log& log) {
  // In the progress sheet a `stage_no` of "x" drops the line, while a `hint_no` of "x" is logged
  // and stored as text.
  if (sourcename == kSaveSource) return import_rows<SaveDataSource>(db, text, "", log);
  if (sourcename == kObjectSource) return import_rows<ObjectDataSource>(db, text, "", log);
  if (sourcename == kProgressSource)
    return import_rows<ProgressDataSource>(db, text, "stage_no", log);
  return std::nullopt;
}

}  // namespace game
