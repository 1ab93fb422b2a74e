// The boot's look at the game database before it decides whether to import: a file that cannot
// be opened or read is moved aside (kept) for a fresh one, and the database itself says whether
// its import is complete, whatever the preferences file says.
#pragma once

namespace eng {
class Log;
}

namespace game {

class DbManager;

class GameDatabaseCheck {
 public:
  enum class Verdict { kImportComplete, kNotImported };

  // Opens the database of `db`. A read-only file is made writable again; a file that cannot be
  // opened, read or written is moved aside as "<file>.damaged-N" (with its journal files) and a
  // new empty one is opened in its place; each repair is logged. `preference_done` is the
  // preference's word that the set-up was done: it marks complete a database written before
  // the import was recorded in it, when its three tables are there.
  static Verdict examine(DbManager& db, bool preference_done, eng::Log& log);
};

}  // namespace game
