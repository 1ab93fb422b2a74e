// Database component.
#include "runtime/data/db_manager.h"

#include "engine/assets/paths.h"

namespace game {

// Works out where the database file lives and opens it lazily; an unavailable data folder throws
// before any connection is attempted.
std::filesystem::path DbManager::file() {
  eng::Paths& paths = engine().service<eng::Paths>();
  if (!paths.ensure_data_dir()) throw DatabaseError("no data folder for " + databaseFile);
  return paths.data_dir() / databaseFile;
}

Database& DbManager::database() {
  if (db_.is_open()) return db_;
  db_.open(file());
  return db_;
}

}  // namespace game
