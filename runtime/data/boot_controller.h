// The boot script: when the game database holds no complete import (the first launch, or a
// database that had to be rebuilt) it creates the tables and imports the sheets of the resource
// bundle, then (and on every later launch at once) it goes to the title.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"
#include "runtime/data/db_manager.h"
#include "runtime/data/http_csv_loader.h"
#include "runtime/data/main_controller.h"

namespace game {

class BootController : public eng::Behaviour {
  ENGINE_CLASS(BootController, eng::Behaviour)

 public:
  static constexpr const char* kTitleScene = "TitleScene";
  // Preference keys.
  static constexpr const char* kCreateTable = "CREATETABLE";
  static constexpr const char* kMuteSetting = "MUTESETTING";

  eng::Ref<DbManager> dbManager;
  eng::Ref<HttpCsvLoader> httpcsvloader;

  // "YES" while the database holds no complete import, "NO" otherwise.
  std::string isSyokaikidouString;
  eng::Ref<MainController> maincontroller;
  // A table's import has finished / the per-frame step has seen it.
  bool isSavedatasource = false;
  bool isObjectdatasource = false;
  bool isProgressdatasource = false;
  bool isSavedatasourceFinish = false;
  bool isObjectdatasourceFinish = false;
  bool isProgressdatasourceFinish = false;
  // The import has been committed and the set-up marked done.
  bool isSyokaiSaveFinish = false;

  static void describe(eng::ClassBuilder<BootController>& c) {
    c.field("dbManager", &BootController::dbManager)
        .field("httpcsvloader", &BootController::httpcsvloader);
  }

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  // Examines the game database (repairing what it can) and sets `isSyokaikidouString` from its
  // record of the import; a complete import writes the preference again when it was lost.
  void DecideFromDatabase();
  eng::Routine BundleCheck();
  // Creates the tables and imports the three sheets in one transaction; marks the set-up done
  // only once that has been committed.
  void ImportSheets();
  void OnSaveDataInserted();
  void OnObjectDataInserted();
  void OnProgressDataInserted();
  void import_sheet(const char* sheet, const char* sourcename);
  void drop_handlers();
};

}  // namespace game
