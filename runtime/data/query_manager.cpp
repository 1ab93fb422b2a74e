// Query layer.
#include "runtime/data/query_manager.h"

#include "engine/core/log.h"

namespace game {

namespace {

// Turns reads and writes of object states, progress rows and stage flags into fixed SQL with bound
// values, run on the connection that dbManager supplies. Single-value reads take the matching row
// with the lowest id and fall back to a default when there is none, while updates by name, hint
// number or stage touch every matching row. Writing an object state also marks one progress row as
// cleared, and the current-hint query then joins both tables, so the two writes in UpdObjectData
// belong together.
constexpr const char* kSelectSection =
    R"(SELECT * FROM "ObjectDataSource" WHERE "section_data" = ? ORDER BY "id")";
constexpr const char* kSelectAction =
    R"(SELECT * FROM "ObjectDataSource" WHERE "action_data" = ? ORDER BY "id")";
constexpr const char* kSelectObjects = R"(SELECT * FROM "ObjectDataSource" ORDER BY "id")";
constexpr const char* kSelectStat =
    R"(SELECT "stat" FROM "ObjectDataSource" WHERE "name" = ? ORDER BY "id" LIMIT 1)";
constexpr const char* kUpdateStat = R"(UPDATE "ObjectDataSource" SET "stat" = ? WHERE "name" = ?)";
// Picks the uncleared row with the lowest id, so an object with several progress rows has them
// cleared one at a time in id order.
constexpr const char* kSelectPending =
    R"(SELECT "id" FROM "ProgressDataSource" WHERE "object_name" = ? AND "isclear" = ? )"
    R"(ORDER BY "id" LIMIT 1)";
constexpr const char* kUpdateCleared =
    R"(UPDATE "ProgressDataSource" SET "isclear" = ? WHERE "id" = ?)";
// Rows already at the value are left unwritten: a reset then costs what the last play changed.
constexpr const char* kResetStats =
    R"(UPDATE "ObjectDataSource" SET "stat" = ?1 WHERE "stat" IS NOT ?1)";
// IS NOT also matches a NULL isclear, which <> would pass over, and ?1 appears twice so that one
// bound value serves both places.
constexpr const char* kResetCleared =
    R"(UPDATE "ProgressDataSource" SET "isclear" = ?1 WHERE "isclear" IS NOT ?1)";
// Finds the first uncleared progress row of the stage whose object is not yet in the state that
// clears it. A row whose clear_stat is "2" is passed over while the object's stat is "2", even if
// isclear was not set. Rows naming an object that has no object row drop out through the join.
constexpr const char* kSelectCurrentHint =
    R"(SELECT p."hint_no" FROM "ProgressDataSource" AS p )"
    R"(JOIN "ObjectDataSource" AS o ON o."name" = p."object_name" )"
    R"(WHERE p."stage_no" = ? AND p."isclear" = ? AND p."clear_stat" <> o."stat" )"
    R"(ORDER BY p."id" LIMIT 1)";
constexpr const char* kSelectIsHint =
    R"(SELECT "is_hint" FROM "ProgressDataSource" WHERE "hint_no" = ? ORDER BY "id" LIMIT 1)";
constexpr const char* kSelectIsAnswer =
    R"(SELECT "is_answer" FROM "ProgressDataSource" WHERE "hint_no" = ? ORDER BY "id" LIMIT 1)";
constexpr const char* kUpdateIsHint =
    R"(UPDATE "ProgressDataSource" SET "is_hint" = ? WHERE "hint_no" = ?)";
constexpr const char* kUpdateIsAnswer =
    R"(UPDATE "ProgressDataSource" SET "is_answer" = ? WHERE "hint_no" = ?)";
constexpr const char* kSelectClearStat =
    R"(SELECT "clear_stat" FROM "ProgressDataSource" WHERE "object_name" = ? ORDER BY "id" LIMIT 1)";
constexpr const char* kSelectStageClear =
    R"(SELECT "stageclear_flg" FROM "SaveDataSource" WHERE "stage" = ? ORDER BY "id" LIMIT 1)";
constexpr const char* kUpdateStageClear =
    R"(UPDATE "SaveDataSource" SET "stageclear_flg" = ? WHERE "stage" = ?)";
// The bound limit keeps the reader from stepping past the end of its fixed-size array.
constexpr const char* kSelectAllStageClear =
    R"(SELECT "stageclear_flg" FROM "SaveDataSource" ORDER BY "id" LIMIT ?)";
constexpr const char* kSelectHintFlags =
    R"(SELECT "hint1_flg", "hint2_flg", "hint3_flg" FROM "SaveDataSource" WHERE "stage" = ? )"
    R"(ORDER BY "id" LIMIT 1)";
constexpr const char* kSelectAnswerFlags =
    R"(SELECT "answer1_flg", "answer2_flg" FROM "SaveDataSource" WHERE "stage" = ? )"
    R"(ORDER BY "id" LIMIT 1)";
constexpr const char* kSelectShortStory =
    R"(SELECT "shortstory_flg" FROM "SaveDataSource" WHERE "stage" = ? ORDER BY "id" LIMIT 1)";
constexpr const char* kSelectMinigameFlags =
    R"(SELECT "minigame1_flg", "minigame2_flg", "minigame3_flg", "minigame4_flg" )"
    R"(FROM "SaveDataSource" WHERE "stage" = ? ORDER BY "id" LIMIT 1)";
// The flag columns a setter may name, chosen by number rather than spliced into the text.
constexpr std::array<const char*, 3> kUpdateHintFlag = {
    R"(UPDATE "SaveDataSource" SET "hint1_flg" = ? WHERE "stage" = ?)",
    R"(UPDATE "SaveDataSource" SET "hint2_flg" = ? WHERE "stage" = ?)",
    R"(UPDATE "SaveDataSource" SET "hint3_flg" = ? WHERE "stage" = ?)"};
constexpr std::array<const char*, 2> kUpdateAnswerFlag = {
    R"(UPDATE "SaveDataSource" SET "answer1_flg" = ? WHERE "stage" = ?)",
    R"(UPDATE "SaveDataSource" SET "answer2_flg" = ? WHERE "stage" = ?)"};
constexpr const char* kUpdateShortStory =
    R"(UPDATE "SaveDataSource" SET "shortstory_flg" = ? WHERE "stage" = ?)";

// The search resumes after the inserted text, so replacements are not scanned again: four quotes
// in a row become two, not one. The text to find must not be empty, or the loop would not end.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

Database& QueryManager::database() {
  return dbManager->database();
}

// Undoes the escaping of trigger text: a@""b"" becomes a,"b". Every @ turns into a comma, so a
// literal @ cannot survive in this column.
std::vector<ObjectDataSource> QueryManager::with_triggers_read_back(
    std::vector<ObjectDataSource> rows) {
  for (auto& row : rows) {
    replace_all(row.trigger_data, "@", ",");
    replace_all(row.trigger_data, "\"\"", "\"");
  }
  return rows;
}

std::vector<ObjectDataSource> QueryManager::GetObjectWithSection(const std::string& section) {
  return with_triggers_read_back(database().query<ObjectDataSource>(kSelectSection, section));
}

// Returns trigger_data as stored, unlike the section and action reads, so a caller that parses
// triggers has to undo the escaping itself.
std::vector<ObjectDataSource> QueryManager::GetObjectWithNone() {
  return database().query<ObjectDataSource>(kSelectObjects);
}

std::vector<ObjectDataSource> QueryManager::GetObjectWithAction(const std::string& action) {
  return with_triggers_read_back(database().query<ObjectDataSource>(kSelectAction, action));
}

std::map<std::string, std::string> QueryManager::GetObjectDataAll() {
  std::map<std::string, std::string> states;
  for (auto& row : database().query<ObjectDataSource>(kSelectObjects)) {
    // emplace keeps the existing entry, so with duplicate names the row with the lowest id wins,
    // the same one GetObjectData reads.
    if (!states.emplace(row.name, row.stat).second) {
      log().error("GetObjectDataAll: key \"" + row.name + "\" occurs twice");
    }
  }
  return states;
}

// A missing row and a row with an empty state both return an empty string; only the log entry
// tells them apart.
std::string QueryManager::GetObjectData(const std::string& key) {
  if (auto stat = database().scalar<std::string>(kSelectStat, key)) return *stat;
  log().error("GetObjectData: no object row \"" + key + "\"");
  return {};
}

// Stores the state, then marks the object's next uncleared progress row as done, whatever value
// was written. With uncleared rows 4 and 9 for one key, the first call clears 4 and the second
// clears 9.
void QueryManager::UpdObjectData(const std::string& key, const std::string& value) {
  Database& db = database();
  eng::Log& out = log();
  // Read once up front so that the message strings are built only when logging is on.
  const bool logging = out.enabled();
  db.run(kUpdateStat, value, key);
  if (logging) {
    out.debug(std::string("**** UPD1 **** = ") + kUpdateStat + " [" + key + "]");
    out.debug("  value == " + value);
    out.debug(std::string("**** SELECT2 **** = ") + kSelectPending + " [" + key + "]");
  }
  std::optional<int> pending = db.scalar<int>(kSelectPending, key, kFlagNotYet);
  // Nothing is pending when the object has no progress row or when all of its rows are already
  // cleared; the state write above still stands.
  if (!pending) return;
  db.run(kUpdateCleared, kFlagDone, *pending);
  if (logging)
    out.debug(std::string("**** UPD3 **** = ") + kUpdateCleared + " [" + std::to_string(*pending) +
              "]");
}

// Resets object states and cleared marks together, because stale marks would make later updates
// skip those rows. The is_hint and is_answer marks and the SaveDataSource flags are left as they
// are.
void QueryManager::UpdObjectDataReset() {
  database().run(kResetStats, "");
  log().debug("UpdObjectDataReset");
  UpdProgressDataClearReset();
}

void QueryManager::UpdProgressDataClearReset() {
  database().run(kResetCleared, kFlagNotYet);
  log().debug("UpdProgressDataClearReset");
}

// Returns 0 when the stage has no outstanding row.
int QueryManager::GetNoClearHintno(int stageno) {
  return database().scalar<int>(kSelectCurrentHint, stageno, kFlagNotYet).value_or(0);
}

// An unknown hint number reads as not yet shown, without a log entry.
int QueryManager::GetProgressHint(int hint_no) {
  return database().scalar<int>(kSelectIsHint, hint_no).value_or(kFlagNotYet);
}

int QueryManager::GetProgressAnswer(int hint_no) {
  return database().scalar<int>(kSelectIsAnswer, hint_no).value_or(kFlagNotYet);
}

// Marks every row that carries this hint number, so the lowest-id row that GetProgressHint reads
// is among them.
void QueryManager::UpdProgressHint(int hint_no) {
  database().run(kUpdateIsHint, kFlagDone, hint_no);
}

void QueryManager::UpdProgressAnswer(int hint_no) {
  database().run(kUpdateIsAnswer, kFlagDone, hint_no);
}

// Reads the clearing state from the object's first progress row, whether or not that row is
// already cleared.
std::string QueryManager::GetProgressData(const std::string& objname) {
  if (auto stat = database().scalar<std::string>(kSelectClearStat, objname)) return *stat;
  log().error("GetProgressData: no progress row \"" + objname + "\"");
  return {};
}

// Reads the first N columns of one stage row as flags. The SQL must take the stage as its single
// parameter and select at least N columns in the order the caller expects. A missing row is logged
// under the name in what, and the flags stay at kFlagNotYet.
template <size_t N>
std::array<int, N> QueryManager::stage_flags(const char* sql, int stage, const char* what) {
  std::array<int, N> flags;
  flags.fill(kFlagNotYet);
  StatementLease s = database().statement(sql);
  s->bind_all(stage);
  if (!s->step()) {
    log().error(std::string(what) + ": no stage row " + std::to_string(stage));
    return flags;
  }
  for (size_t i = 0; i < N; ++i) flags[i] = s->column<int>(static_cast<int>(i));
  return flags;
}

int QueryManager::GetStageClearFlg(int stage) {
  return stage_flags<1>(kSelectStageClear, stage, "GetStageClearFlg")[0];
}

void QueryManager::SetStageClearFlg(int stage) {
  database().run(kUpdateStageClear, kFlagDone, stage);
}

// Flags are placed by row order, not by stage number: the third row by id fills flags[2] whatever
// its stage column holds. Entries without a row keep kFlagNotYet.
std::array<int, QueryManager::kStageCount> QueryManager::GetAllStageClearFlg() {
  std::array<int, kStageCount> flags;
  flags.fill(kFlagNotYet);
  StatementLease s = database().statement(kSelectAllStageClear);
  s->bind_all(kStageCount);
  int count = 0;
  while (s->step()) flags[count++] = s->column<int>(0);
  // Only too few rows can be noticed here, since the query's limit hides any beyond kStageCount.
  if (count < kStageCount) {
    log().error("GetAllStageClearFlg: " + std::to_string(count) + " stage rows, " +
                std::to_string(kStageCount) + " expected");
  }
  return flags;
}

std::array<int, 3> QueryManager::GetHintFlg(int stage) {
  return stage_flags<3>(kSelectHintFlags, stage, "GetHintFlg");
}

std::array<int, 2> QueryManager::GetAnswerFlg(int stage) {
  return stage_flags<2>(kSelectAnswerFlags, stage, "GetAnswerFlg");
}

int QueryManager::GetShortStoryFlg(int stage) {
  return stage_flags<1>(kSelectShortStory, stage, "GetShortStoryFlg")[0];
}

std::array<int, 4> QueryManager::GetStageMinigameClearFlg(int stage) {
  return stage_flags<4>(kSelectMinigameFlags, stage, "GetStageMinigameClearFlg");
}

// hintno counts from 1, so 1 to 3 select entries 0 to 2 of the statement table; the range check
// keeps that index valid.
void QueryManager::SetHintFlg(int stage, int hintno) {
  if (hintno < 1 || hintno > static_cast<int>(kUpdateHintFlag.size())) {
    log().error("SetHintFlg: no hint flag " + std::to_string(hintno));
    return;
  }
  database().run(kUpdateHintFlag[hintno - 1], kFlagDone, stage);
}

// Accepts answer numbers 1 and 2; anything else is logged and writes nothing.
void QueryManager::SetAnserFlg(int stage, int answerno) {
  if (answerno < 1 || answerno > static_cast<int>(kUpdateAnswerFlag.size())) {
    log().error("SetAnserFlg: no answer flag " + std::to_string(answerno));
    return;
  }
  database().run(kUpdateAnswerFlag[answerno - 1], kFlagDone, stage);
}

// A stage without a row changes nothing and logs nothing, unlike the matching read, which reports
// it.
void QueryManager::SethortStoryFlg(int stage) {
  database().run(kUpdateShortStory, kFlagDone, stage);
}

}  // namespace game
