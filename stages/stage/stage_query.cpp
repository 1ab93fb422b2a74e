// Stage-start progress replay.
#include "stages/stage/stage_query.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/reflect/dispatch.h"
#include "runtime/data/main_controller.h"
#include "runtime/data/progress_replay.h"

namespace game {

namespace {
// Rebuilds the object states for a stage by resetting them and replaying the progress sheet.
// `init_stagequery` does it all in one go from the local bundle, or starts a remote load whose
// text arrives in `CSVLoaded`. Both routes parse into `res` and share `apply_rows`, and both end
// by signalling the stage root, even when no sheet was found.
constexpr const char* kProgressSheet = "PROGRESS";
}  // namespace

void Stage_query::init_stagequery(int num) {
  log().debug("init_stagequery === " + std::to_string(num));
  stagenum = num;
  stagenum_str = std::to_string(num);
  bool remote = false;
  {
    // Reset and replay land in the file together, as one write.
    Database::Transaction transaction(queryManager->database());
    queryManager->UpdObjectDataReset();
    // Stage 1 has no earlier stages to replay, so the reset alone is enough.
    if (stagenum_str != "1") {
      if (MainController::isSerifLoadType == SerifLoadType::Local) {
        MainController::loadResource(engine());
        const eng::Bundle* bundle = MainController::Instance(engine()).myresources();
        log().debug("MainController.myresources == " +
                    (bundle ? bundle->name() : std::string("null")));
        const std::string* text = bundle ? bundle->find(kProgressSheet) : nullptr;
        res = text ? CSVReader::ParseCSV(*text) : SheetRows();
        if (!text) log().error("STAGE_QUERY: no sheet \"PROGRESS\"; nothing replayed");
        apply_rows();
      } else {
        // Only noted here: the load starts after the transaction is committed, so none stays open
        // while waiting for the text.
        remote = true;
      }
    }
    transaction.commit();
  }
  if (!remote) {
    signal_root();
    return;
  }
  // Handler and sheet name are set before the load starts, because the load uses both.
  httpcsvloader->CompleteHandler.add(this, &Stage_query::CSVLoaded);
  HttpCsvLoader::SHEET_NAME = kProgressSheet;
  httpcsvloader->CSVLoadStart();
}

void Stage_query::CSVLoaded(const std::optional<std::string>& csvtext) {
  // Taken off again so that a repeated `init_stagequery` does not leave the handler registered
  // twice.
  httpcsvloader->CompleteHandler.remove(this, &Stage_query::CSVLoaded);
  res = csvtext ? CSVReader::ParseCSV(*csvtext) : SheetRows();
  if (!csvtext) log().error("STAGE_QUERY: no text from the sheet hook; nothing replayed");
  localCsvLoaded();
}

void Stage_query::localCsvLoaded() {
  {
    Database::Transaction transaction(queryManager->database());
    apply_rows();
    transaction.commit();
  }
  signal_root();
}

// Expects the caller to hold a transaction. Stopping early does not throw, so the caller still
// commits the rows applied so far.
void Stage_query::apply_rows() {
  try {
    ReplayEnd end = replay_progress(res, stagenum, [this](const std::string& key, const std::string& state) {
      queryManager->UpdObjectData(key, state);
    });
    // An empty hint cell is an expected end and is logged as debug, unlike a short row, which is
    // an error.
    if (end.reason == ReplayEnd::Reason::EmptyHintCell) {
      log().debug("STAGE_QUERY STAGEにnullがある");
      return;
    }
    if (end.reason == ReplayEnd::Reason::ShortRow) {
      // `end.row` indexes `res` with the header as row 0, so row 1 is the first data row.
      log().error("STAGE_QUERY: row " + std::to_string(end.row) + " has " +
                  std::to_string(res[end.row].size()) + " cells; the replay ends there");
      return;
    }
  } catch (const std::exception& e) {
    log().error(std::string("STAGE_QUERY: ") + e.what() + "; the replay ends there");
    return;
  }
  log().debug("stagequery終わり recieve_stagequery");
}

void Stage_query::signal_root() {
  eng::CallResult result = eng::call(game, "recieve_stagequery");
  // The call goes by name, so a missing operation shows up only in the result, which is why it is
  // logged.
  if (!result.done()) {
    log().error(std::string("STAGE_QUERY: the stage root was not signalled: ") +
                eng::to_string(result.status) + " " + result.error);
  }
}

}  // namespace game
