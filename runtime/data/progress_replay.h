// The walk over the progress sheet that a stage start replays: rows in sheet order, the header
// (hint cell "STAGE") skipped, the walk ending at an empty hint cell or a short row; a row is
// applied when its stage number is below the stage being started. The stage query applies the
// steps to the saved states; the play check computes the states the replay would give.
#pragma once

#include <functional>
#include <string>

#include "runtime/data/csv_reader.h"

namespace game {

struct ReplayEnd {
  enum class Reason { Finished, EmptyHintCell, ShortRow };
  Reason reason = Reason::Finished;
  size_t row = 0;  // the row the walk ended at (Finished: the row count)
};

using ReplayStep = std::function<void(const std::string& key, const std::string& state)>;

ReplayEnd replay_progress(const SheetRows& rows, int before_stage, const ReplayStep& apply);

}  // namespace game
