// The game database's health and import record at boot.
#include "runtime/data/game_database_check.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "runtime/data/db_manager.h"
#include "runtime/data/sheet_importer.h"

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr const char* kJournalSuffixes[] = {"-wal", "-shm"};

bool present(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

fs::path with_suffix(fs::path path, const char* suffix) {
  path += suffix;
  return path;
}

// "<file>.damaged-N" with the first N that names nothing yet.
fs::path aside_name(const fs::path& file) {
  for (int n = 1;; ++n) {
    fs::path aside = with_suffix(file, (".damaged-" + std::to_string(n)).c_str());
    if (!present(aside) && !present(with_suffix(aside, "-wal"))) return aside;
  }
}

// Moves the file and its journal files aside; the name it went to.
fs::path move_aside(const fs::path& file) {
  const fs::path aside = aside_name(file);
  if (present(file)) fs::rename(file, aside);
  for (const char* suffix : kJournalSuffixes) {
    if (present(with_suffix(file, suffix))) {
      fs::rename(with_suffix(file, suffix), with_suffix(aside, suffix));
    }
  }
  return aside;
}

// A database file without its owner's write permission cannot take the player's progress.
void restore_write_permission(const fs::path& file, eng::Log& log) {
  std::error_code ec;
  const fs::perms perms = fs::status(file, ec).permissions();
  if (ec || (perms & fs::perms::owner_write) != fs::perms::none) return;
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, ec);
  if (ec) {
    log.error("game database " + file.string() +
              " is read-only and cannot be made writable: " + ec.message());
  } else {
    log.warning("game database " + file.string() + " was read-only; made it writable again");
  }
}

// Opens the file and reads every page; throws DatabaseError with what is wrong.
Database& open_sound(DbManager& db) {
  Database& database = db.database();
  if (std::optional<std::string> damage = database.damage()) throw DatabaseError(*damage);
  if (sqlite3_db_readonly(database.native(), "main") == 1) {
    throw DatabaseError("the file cannot be written");
  }
  return database;
}

}  // namespace

GameDatabaseCheck::Verdict GameDatabaseCheck::examine(DbManager& db, bool preference_done,
                                                      eng::Log& log) {
  const fs::path file = db.file();
  if (present(file)) {
    restore_write_permission(file, log);
  } else {
    // Journal files left without their database would be replayed into the new one.
    for (const char* suffix : kJournalSuffixes) {
      if (!present(with_suffix(file, suffix))) continue;
      const fs::path aside = move_aside(file);
      log.warning("game database " + file.string() +
                  " is missing; its journal files were moved to " + aside.string() + "-wal/-shm");
      break;
    }
  }
  Database* database = nullptr;
  try {
    database = &open_sound(db);
  } catch (const DatabaseError& e) {
    // Moved while still open: closing first would let SQLite delete the journal files it
    // opened, and they belong with the file that is kept.
    const fs::path aside = move_aside(file);
    db.close();
    log.error("game database " + file.string() + " cannot be used (" + e.what() + "): moved to " +
              aside.string() + "; a new one is made from the sheets");
    database = &db.database();
  }
  if (SheetImporter::is_complete(*database)) return Verdict::kImportComplete;
  if (preference_done && SheetImporter::has_tables(*database) && database->user_version() == 0) {
    // Written before the import was recorded in the database, when the preference alone said
    // so; that preference was only set once the import had been committed.
    SheetImporter::mark_complete(*database);
    log.debug("game database: the import of an earlier version is recorded as complete");
    return Verdict::kImportComplete;
  }
  return Verdict::kNotImported;
}

}  // namespace game
