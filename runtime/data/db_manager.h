// The scene's database component: one connection to the game database in the persistent data
// folder, opened on first use.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"
#include "runtime/data/database.h"

namespace game {

class DbManager : public eng::Behaviour {
  ENGINE_CLASS(DbManager, eng::Behaviour)

 public:
  static constexpr const char* kDefaultFile = "game.db";

  // The file name inside the persistent data folder.
  std::string databaseFile = kDefaultFile;

  // The open connection; opens it (creating the data folder and the file) on the first call.
  // Throws DatabaseError when the file cannot be opened.
  Database& database();
  // The database file in the persistent data folder (creating the folder when missing).
  std::filesystem::path file();
  // Ends the connection; the next `database` opens the file again.
  void close() { db_.close(); }

  static void describe(eng::ClassBuilder<DbManager>& c) {
    c.field("databaseFile", &DbManager::databaseFile);
  }

 protected:
  void on_destroy() override { db_.close(); }

 private:
  Database db_;
};

}  // namespace game
