// The first-launch importer: makes the three tables and fills each from its sheet text.
#pragma once

#include <optional>
#include <string_view>

namespace eng {
class Log;
}

namespace game {

class Database;

class SheetImporter {
 public:
  // The tables a sheet text can be imported into, by source name.
  static constexpr std::string_view kSaveSource = "SaveDataSource";
  static constexpr std::string_view kObjectSource = "ObjectDataSource";
  static constexpr std::string_view kProgressSource = "ProgressDataSource";

  // Drops whatever an interrupted earlier set-up left and creates the three tables, in the order
  // save, object, progress.
  static void create_tables(Database& db, eng::Log& log);

  // The database's own record that the three sheets are in, written by `mark_complete` inside
  // the import's transaction (so a killed import leaves no record).
  static constexpr int kImportComplete = 1;
  static void mark_complete(Database& db);
  static bool is_complete(Database& db);
  static bool has_tables(Database& db);

  // Inserts one row per line after the header, with the first cells of the line in column order
  // (cells beyond the table's columns are ignored). A line with too few cells, and a progress line
  // whose stage is not a whole number, is skipped with an error. Integer columns take a numeric
  // cell as its number. Answers the rows inserted, or nullopt for a source name that names no
  // table (nothing is imported then).
  static std::optional<int> import(Database& db, std::string_view text, std::string_view sourcename,
                                   eng::Log& log);
};

}  // namespace game
