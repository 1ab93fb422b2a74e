// Boot script.
#include "runtime/data/boot_controller.h"

#include <stdexcept>

#include "engine/assets/preferences.h"
#include "engine/core/log.h"
#include "runtime/data/sheet_importer.h"

namespace game {

void BootController::awake() {
  isSyokaiSaveFinish = false;
  // Anything but "YES" (a missing key, "NO", an unexpected value) means the set-up is not done.
  const std::string created = engine().service<eng::Preferences>().get_string(kCreateTable, "NO");
  isSyokaikidouString = created == "YES" ? "NO" : "YES";
  maincontroller = &MainController::Instance(engine());
}

void BootController::start() {
  isSavedatasource = isObjectdatasource = isProgressdatasource = false;
  isSavedatasourceFinish = isObjectdatasourceFinish = isProgressdatasourceFinish = false;
  if (isSyokaikidouString == "NO") {
    engine().load_scene(kTitleScene);
    return;
  }
  start_routine(BundleCheck(), "BundleCheck");
}

eng::Routine BootController::BundleCheck() {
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
    return;
  }
  try {
    Database& db = dbManager->database();
    Database::Transaction transaction(db);
    SheetImporter::create_tables(db, log());
    httpcsvloader->CompleteInsertHandler.add(this, &BootController::OnSaveDataInserted);
    import_sheet("SAVEDATA", "SaveDataSource");
    if (!isProgressdatasource) throw std::runtime_error("the import chain did not reach its end");
    transaction.commit();
  } catch (const std::exception& e) {
    drop_handlers();
    isSavedatasource = isObjectdatasource = isProgressdatasource = false;
    log().error(std::string("first launch: the import failed, the set-up is not done: ") +
                e.what());
    return;
  }
  // Marked done only now that every row is in the file: a launch killed before this point
  // finds the set-up not done and redoes it from clean tables.
  auto& preferences = engine().service<eng::Preferences>();
  preferences.set_string(kCreateTable, "YES");
  preferences.set_string(kMuteSetting, "OFF");
  preferences.save();
  log().debug("SyokaiSave");
  isSyokaiSaveFinish = true;
}

void BootController::import_sheet(const char* sheet, const char* sourcename) {
  HttpCsvLoader::SHEET_NAME = sheet;
  const std::string* text = maincontroller->myresources()->find(sheet);
  if (!text) throw std::runtime_error(std::string("the bundle has no sheet ") + sheet);
  httpcsvloader->ViewCSV(*text, sourcename);
}

void BootController::OnSaveDataInserted() {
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
  isProgressdatasource = true;
}

void BootController::drop_handlers() {
  if (!httpcsvloader) return;
  httpcsvloader->CompleteInsertHandler.remove(this, &BootController::OnSaveDataInserted);
  httpcsvloader->ObjectCompleteInsertHandler.remove(this, &BootController::OnObjectDataInserted);
  httpcsvloader->ProgressCompleteInsertHandler.remove(this,
                                                      &BootController::OnProgressDataInserted);
}

void BootController::update() {
  if (isSyokaikidouString != "YES") return;
  auto finish = [&](bool& done, bool& seen, const char* line) {
    if (!done) return;
    done = false;
    seen = true;
    log().debug(line);
  };
  finish(isSavedatasource, isSavedatasourceFinish, "isSavedatasource インサート終了");
  finish(isObjectdatasource, isObjectdatasourceFinish, "isObjectdatasource インサート終了");
  finish(isProgressdatasource, isProgressdatasourceFinish, "isProgressdatasource インサート終了");
  if (!(isSavedatasourceFinish && isObjectdatasourceFinish && isProgressdatasourceFinish &&
        isSyokaiSaveFinish)) {
    return;
  }
  isSavedatasourceFinish = isObjectdatasourceFinish = isProgressdatasourceFinish = false;
  isSyokaiSaveFinish = false;
  engine().load_scene(kTitleScene);
}

}  // namespace game
