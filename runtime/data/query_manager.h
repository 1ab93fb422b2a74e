// The query layer: every read and write of the game database during play. Keys and values are
// compared as exact text and always passed as statement parameters.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"
#include "runtime/data/db_manager.h"
#include "runtime/data/records.h"

namespace game {

class QueryManager : public eng::Behaviour {
  ENGINE_CLASS(QueryManager, eng::Behaviour)

 public:
  static constexpr int kStageCount = 20;

  eng::Ref<DbManager> dbManager;

  // The connection of `dbManager`.
  Database& database();

  // ---- object rows
  // Rows of the area, in table order, with "@" read back as "," and doubled quotes as one.
  std::vector<ObjectDataSource> GetObjectWithSection(const std::string& section);
  // Every row, `trigger_data` as stored.
  std::vector<ObjectDataSource> GetObjectWithNone();
  std::vector<ObjectDataSource> GetObjectWithAction(const std::string& action);
  // Key to state of every row; a key found twice is an error and keeps its first state.
  std::map<std::string, std::string> GetObjectDataAll();
  // The state of the key's first row; the empty text (and an error) when it has no row.
  std::string GetObjectData(const std::string& key);
  // The one state write: sets the state of every row of the key, then marks the key's earliest
  // pending progress step done, whatever the value.
  void UpdObjectData(const std::string& key, const std::string& value);
  // Every state empty, then every step pending (`UpdProgressDataClearReset`).
  void UpdObjectDataReset();
  void UpdProgressDataClearReset();

  // ---- progress rows
  // The hint number of the stage's earliest pending step whose object is not already in the
  // step's state; 0 when there is none.
  int GetNoClearHintno(int stageno);
  // `is_hint` / `is_answer` of the first step with the hint number; 9 when no step has it.
  int GetProgressHint(int hint_no);
  int GetProgressAnswer(int hint_no);
  void UpdProgressHint(int hint_no);
  void UpdProgressAnswer(int hint_no);
  // `clear_stat` of the object's first step; the empty text (and an error) when it has none.
  std::string GetProgressData(const std::string& objname);

  // ---- stage rows (a stage without a row answers 9 for every flag, with an error)
  int GetStageClearFlg(int stage);
  void SetStageClearFlg(int stage);
  // The clear flags of the first 20 rows in table order; 9 where a row is missing.
  std::array<int, kStageCount> GetAllStageClearFlg();
  std::array<int, 3> GetHintFlg(int stage);
  std::array<int, 2> GetAnswerFlg(int stage);
  int GetShortStoryFlg(int stage);
  std::array<int, 4> GetStageMinigameClearFlg(int stage);
  // Sets "hint" + hintno + "_flg" (1 to 3) / "answer" + answerno + "_flg" (1 or 2) / the short
  // story flag of the stage's rows; another number is an error and sets nothing.
  void SetHintFlg(int stage, int hintno);
  void SetAnserFlg(int stage, int answerno);
  void SethortStoryFlg(int stage);

  static void describe(eng::ClassBuilder<QueryManager>& c) {
    c.field("dbManager", &QueryManager::dbManager);
  }

 private:
  std::vector<ObjectDataSource> with_triggers_read_back(std::vector<ObjectDataSource> rows);
  template <size_t N>
  std::array<int, N> stage_flags(const char* sql, int stage, const char* what);
};

}  // namespace game
