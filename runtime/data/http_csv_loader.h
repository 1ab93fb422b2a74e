// The sheet importer script and the remote sheet hook. Every sheet source of this game is local,
// so the hook only answers, one frame later, with no text.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/reflect/class_registry.h"
#include "runtime/data/db_manager.h"

namespace game {

class HttpCsvLoader : public eng::Behaviour {
  ENGINE_CLASS(HttpCsvLoader, eng::Behaviour)

 public:
  // The sheet a remote request is for ("SAVEDATA", "OBJECTDATA", "PROGRESS", "STAGE", "HINT").
  static inline std::string SHEET_NAME;

  eng::Ref<DbManager> dbManager;

  // Raised by the remote hook with the delivered text (none: no text was delivered).
  eng::Event<const std::optional<std::string>&> CompleteHandler;
  eng::Event<const std::optional<std::string>&> HintCompleteHandler;
  // Raised after `ViewCSV` has filled the table.
  eng::Event<> CompleteInsertHandler;
  eng::Event<> ObjectCompleteInsertHandler;
  eng::Event<> ProgressCompleteInsertHandler;

  // Imports the sheet text into the table `sourcename` ("SaveDataSource", "ObjectDataSource",
  // "ProgressDataSource") and raises that table's insert event; any other name imports nothing
  // and raises nothing.
  void ViewCSV(const std::string& text, const std::string& sourcename);

  // The remote hook: one frame later, `HintCompleteHandler` when SHEET_NAME is "HINT", otherwise
  // `CompleteHandler`, with no text.
  void CSVLoadStart();
  void CSVHintLoadStart();
  void ReLoadGoogleSheet();

  static void describe(eng::ClassBuilder<HttpCsvLoader>& c) {
    c.field("dbManager", &HttpCsvLoader::dbManager)
        .op("CSVLoadStart", &HttpCsvLoader::CSVLoadStart)
        .op("CSVHintLoadStart", &HttpCsvLoader::CSVHintLoadStart)
        .op("ReLoadGoogleSheet", &HttpCsvLoader::ReLoadGoogleSheet);
  }

 private:
  eng::Routine remote_answer();
};

}  // namespace game
