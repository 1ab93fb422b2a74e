// The stage-start progress replay: resets every object state and progress step, then applies in
// sheet order every progress step of the earlier stages, and signals the stage root.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"
#include "runtime/data/csv_reader.h"
#include "runtime/data/http_csv_loader.h"
#include "runtime/data/query_manager.h"

namespace game {

class Stage_query : public eng::Behaviour {
  ENGINE_CLASS(Stage_query, eng::Behaviour)

 public:
  eng::Ref<HttpCsvLoader> httpcsvloader;
  eng::Ref<QueryManager> queryManager;
  // The stage root, signalled through its `recieve_stagequery` when the replay is over.
  eng::Ref<eng::Component> game;

  int stagenum = 0;
  std::string stagenum_str;
  // The parsed "PROGRESS" sheet, header row included.
  SheetRows res;

  // Replays the steps of the stages before `num` (the whole reset and replay is one
  // transaction) and signals the stage root.
  void init_stagequery(int num);
  // The replay over `res`, then the signal.
  void localCsvLoaded();
  // The replay over a sheet text delivered by the remote hook (none: nothing is replayed).
  void CSVLoaded(const std::optional<std::string>& csvtext);

  static void describe(eng::ClassBuilder<Stage_query>& c) {
    c.inject("HttpCsvLoader", &Stage_query::httpcsvloader)
        .inject("QueryManager", &Stage_query::queryManager)
        .field("game", &Stage_query::game)
        .op("init_stagequery", &Stage_query::init_stagequery)
        .op("localCsvLoaded", &Stage_query::localCsvLoaded);
  }

 private:
  // Applies the rows of `res`; stops at an empty hint cell or at a row it cannot read.
  void apply_rows();
  void signal_root();
};

}  // namespace game
