// Boot script.
#include "runtime/data/boot_controller.h"

#include <stdexcept>

#include "engine/assets/preferences.h"
#include "engine/core/log.h"
#include "runtime/data/game_database_check.h"
#include "runtime/data/sheet_importer.h"

namespace game {

// Chooses between going straight to the title and importing the game data first. The stored
// preference gives a first guess, which the examination of the database then confirms or
// overrides. An import waits for the resource bundle, then loads three sheets in one transaction,
// each sheet's completion event starting the next. The import only raises flags; the per-frame
// step reads them and loads the title once all are set.
void BootController::awake() {
  isSyokaiSaveFinish = false;
  const std::string created = engine().service<eng::Preferences>().get_string(kCreateTable, "NO");
  if (created != "YES" && created != "NO") {
    log().error(std::string(kCreateTable) + " holds \"" + created +
                "\", neither YES nor NO; the game database decides");
  }
  // The sense is inverted: a stored "YES" (tables created) gives "NO" here. A missing key reads as
  // "NO" and a damaged value is treated like it, so both give "YES".
  isSyokaikidouString = created == "YES" ? "NO" : "YES";
  maincontroller = &MainController::Instance(engine());
}

void BootController::start() {
  isSavedatasource = isObjectdatasource = isProgressdatasource = false;
  isSavedatasourceFinish = isObjectdatasourceFinish = isProgressdatasourceFinish = false;
  // Must come before the test below, which would otherwise act on the preference alone.
  DecideFromDatabase();
  if (isSyokaikidouString == "NO") {
    engine().load_scene(kTitleScene);
    return;
  }
  start_routine(BundleCheck(), "BundleCheck");
}

void BootController::DecideFromDatabase() {
  // The preference only mirrors the database's own record: a lost or damaged preferences file
  // must not cost the player's progress, nor a lost database the game.
  GameDatabaseCheck::Verdict verdict = GameDatabaseCheck::Verdict::kNotImported;
  try {
    // The second argument tells the check whether the preference claims a finished import. If the
    // call throws, the verdict keeps its initial kNotImported and the sheets are imported.
    verdict = GameDatabaseCheck::examine(*dbManager, isSyokaikidouString == "NO", log());
  } catch (const std::exception& e) {
    log().error(std::string("first launch: the game database cannot be examined: ") + e.what());
  }
  if (verdict == GameDatabaseCheck::Verdict::kNotImported) {
    if (isSyokaikidouString == "NO") {
      log().warning(std::string(kCreateTable) +
                    " is YES but the game database holds no complete import: the sheets are "
                    "imported again");
    }
    isSyokaikidouString = "YES";
    return;
  }
  isSyokaikidouString = "NO";
  auto& preferences = engine().service<eng::Preferences>();
  // When both records agree nothing is written. With a lost preferences file and a complete
  // database, the value read here is not "YES", so the key is restored below.
  if (preferences.get_string(kCreateTable) == "YES") return;
  preferences.set_string(kCreateTable, "YES");
  if (!preferences.has_key(kMuteSetting)) preferences.set_string(kMuteSetting, "OFF");
  preferences.save();
  log().warning(std::string("the game database holds a complete import: ") + kCreateTable +
                " written again");
}

eng::Routine BootController::BundleCheck() {
  // Polls about ten times a second and gives control back in between, so frames keep running.
  // There is no time limit: the wait lasts until the flag is set.
  while (!maincontroller->assetBundleComplete) {
    log().debug("AssetBundle読み込みまだです");
    co_await eng::wait_seconds(0.1);
  }
  log().debug("AssetBundle読み込完了");
  ImportSheets();
}

void BootController::ImportSheets() {
  if (!maincontroller->myresources()) {
    log().error("first launch: the bundle \"" + std::string(MainController::kBundleName) +
                "\" is missing; the set-up is not done");
    // isSyokaiSaveFinish stays false, so the per-frame step does not leave for the title.
    return;
  }
  try {
    Database& db = dbManager->database();
    // Unless commit is reached, the destructor rolls back. It runs while the exception leaves the
    // try block, so the rows are already undone when the catch body starts.
    Database::Transaction transaction(db);
    SheetImporter::create_tables(db, log());
    // Subscribed before the import starts, because the completion event is what carries the chain
    // on to the next sheet.
    httpcsvloader->CompleteInsertHandler.add(this, &BootController::OnSaveDataInserted);
    import_sheet("SAVEDATA", "SaveDataSource");
    // The whole chain is expected to run inside the call above. If a link did not fire, this flag
    // is still false and the throw prevents a partial import from being committed.
    if (!isProgressdatasource) throw std::runtime_error("the import chain did not reach its end");
    SheetImporter::mark_complete(db);
    transaction.commit();
  } catch (const std::exception& e) {
    // The chain may have stopped at any link with its handler still subscribed; left in place, it
    // would fire on a later import.
    drop_handlers();
    // The rows are gone, so the per-frame step must not report these tables as finished.
    isSavedatasource = isObjectdatasource = isProgressdatasource = false;
    log().error(std::string("first launch: the import failed, the set-up is not done: ") +
                e.what());
    return;
  }
  // The database holds its own record of the complete import, committed with the rows; the
  // preference follows it, for the readers that still look at it.
  auto& preferences = engine().service<eng::Preferences>();
  preferences.set_string(kCreateTable, "YES");
  // A database rebuilt after damage keeps the player's sound choice.
  if (!preferences.has_key(kMuteSetting)) preferences.set_string(kMuteSetting, "OFF");
  preferences.save();
  log().debug("SyokaiSave");
  // Raised last, after the commit and the saved preference, since it is what releases the scene
  // change.
  isSyokaiSaveFinish = true;
}

void BootController::import_sheet(const char* sheet, const char* sourcename) {
  HttpCsvLoader::SHEET_NAME = sheet;
  const std::string* text = maincontroller->myresources()->find(sheet);
  // A missing sheet is thrown, not skipped, so a database lacking one table's rows is not marked
  // complete.
  if (!text) throw std::runtime_error(std::string("the bundle has no sheet ") + sheet);
  httpcsvloader->ViewCSV(*text, sourcename);
}

void BootController::OnSaveDataInserted() {
  // Each handler unsubscribes itself first, then subscribes the next one before starting the next
  // sheet.
  httpcsvloader->CompleteInsertHandler.remove(this, &BootController::OnSaveDataInserted);
  isSavedatasource = true;
  httpcsvloader->ObjectCompleteInsertHandler.add(this, &BootController::OnObjectDataInserted);
  import_sheet("OBJECTDATA", "ObjectDataSource");
}

void BootController::OnObjectDataInserted() {
  httpcsvloader->ObjectCompleteInsertHandler.remove(this, &BootController::OnObjectDataInserted);
  isObjectdatasource = true;
  httpcsvloader->ProgressCompleteInsertHandler.add(this, &BootController::OnProgressDataInserted);
  import_sheet("PROGRESS", "ProgressDataSource");
}

void BootController::OnProgressDataInserted() {
  httpcsvloader->ProgressCompleteInsertHandler.remove(this,
                                                      &BootController::OnProgressDataInserted);
  // The last link starts nothing more; ImportSheets tests this flag once the calls have returned.
  isProgressdatasource = true;
}

void BootController::drop_handlers() {
  // This runs inside a catch block, where using an unset loader could raise a second error and
  // hide the first.
  if (!httpcsvloader) return;
  httpcsvloader->CompleteInsertHandler.remove(this, &BootController::OnSaveDataInserted);
  httpcsvloader->ObjectCompleteInsertHandler.remove(this, &BootController::OnObjectDataInserted);
  httpcsvloader->ProgressCompleteInsertHandler.remove(this,
                                                      &BootController::OnProgressDataInserted);
}

void BootController::update() {
  if (isSyokaikidouString != "YES") return;
  // Turns a "finished" flag into a "seen" flag, so each line is logged once per import.
  auto finish = [&](bool& done, bool& seen, const char* line) {
    if (!done) return;
    done = false;
    seen = true;
    log().debug(line);
  };
  finish(isSavedatasource, isSavedatasourceFinish, "isSavedatasource インサート終了");
  finish(isObjectdatasource, isObjectdatasourceFinish, "isObjectdatasource インサート終了");
  finish(isProgressdatasource, isProgressdatasourceFinish, "isProgressdatasource インサート終了");
  // The seen flags alone are not enough: isSyokaiSaveFinish also proves that the commit went
  // through.
  if (!(isSavedatasourceFinish && isObjectdatasourceFinish && isProgressdatasourceFinish &&
        isSyokaiSaveFinish)) {
    return;
  }
  // Cleared before the scene is requested, so further frames of this object do not request it
  // again.
  isSavedatasourceFinish = isObjectdatasourceFinish = isProgressdatasourceFinish = false;
  isSyokaiSaveFinish = false;
  engine().load_scene(kTitleScene);
}

}  // namespace game
