// Sheet importer script and remote sheet hook.
#include "runtime/data/http_csv_loader.h"

#include "engine/core/log.h"
#include "runtime/data/sheet_importer.h"

namespace game {

// Feeds sheet text to the importer and answers remote requests one frame later with no text. An
// insert event follows only an import that returned true.
void HttpCsvLoader::ViewCSV(const std::string& text, const std::string& sourcename) {
  log().debug("ViewCSV === " + text + "sourcename === " + sourcename);
  if (!SheetImporter::import(dbManager->database(), text, sourcename, log())) return;
  if (sourcename == SheetImporter::kSaveSource) {
    CompleteInsertHandler.raise();
  } else if (sourcename == SheetImporter::kObjectSource) {
    ObjectCompleteInsertHandler.raise();
  } else {
    // Relies on import returning false for an unknown source name; otherwise that name would raise
    // the progress event.
    ProgressCompleteInsertHandler.raise();
  }
}

void HttpCsvLoader::CSVLoadStart() {
  start_routine(remote_answer(), "CSVLoadStart");
}

void HttpCsvLoader::CSVHintLoadStart() {
  log().debug(SHEET_NAME);
  log().debug("CSVHintLoadStart");
  start_routine(remote_answer(), "CSVHintLoadStart");
}

void HttpCsvLoader::ReLoadGoogleSheet() {
  start_routine(remote_answer(), "ReLoadGoogleSheet");
}

// SHEET_NAME is read after the wait, so its value one frame later picks the event, not its value
// at the call.
eng::Routine HttpCsvLoader::remote_answer() {
  co_await eng::next_frame();
  if (SHEET_NAME == "HINT") {
    HintCompleteHandler.raise(std::nullopt);
  } else {
    CompleteHandler.raise(std::nullopt);
  }
}

}  // namespace game
