// Database component.
#include "runtime/data/db_manager.h"

#include "engine/assets/paths.h"

namespace game {

Database& DbManager::database() {
  if (db_.is_open()) return db_;
  eng::Paths& paths = engine().service<eng::Paths>();
  if (!paths.ensure_data_dir()) throw DatabaseError("no data folder for " + databaseFile);
  db_.open(paths.data_dir() / databaseFile);
  return db_;
}

}  // namespace game
