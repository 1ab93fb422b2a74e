// The stage-start progress walk.
#include "runtime/data/progress_replay.h"

#include "runtime/data/sheet_text.h"

namespace game {

namespace {
// Walks the sheet rows in order, hands the object and state cells of earlier stages to the
// callback, and reports where and why it stopped.
constexpr size_t kObjectCell = 0;
constexpr size_t kStateCell = 1;
constexpr size_t kHintCell = 5;
constexpr size_t kStageCell = 6;
}  // namespace

ReplayEnd replay_progress(const SheetRows& rows, int before_stage, const ReplayStep& apply) {
  for (size_t n = 0; n < rows.size(); ++n) {
    const SheetRow& row = rows[n];
    // Tested before the length check, so a header of only six cells is skipped instead of ending
    // the walk.
    if (row.size() > kHintCell && row[kHintCell] == "STAGE") continue;
    if (row.size() > kHintCell && row[kHintCell].empty())
      return {ReplayEnd::Reason::EmptyHintCell, n};
    if (row.size() <= kStageCell) return {ReplayEnd::Reason::ShortRow, n};
    // An unparsable stage skips just this row; with before_stage 3, stages 1 and 2 apply and 3
    // does not.
    std::optional<int> stage = parse_whole_number(row[kStageCell]);
    if (stage && *stage < before_stage) apply(row[kObjectCell], row[kStateCell]);
  }
  return {ReplayEnd::Reason::Finished, rows.size()};
}

}  // namespace game
