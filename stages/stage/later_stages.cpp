// The frame of the stage scripts 6 to 13.
#include "stages/stage/later_stages.h"

#include <type_traits>

#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/serif_controller.h"

namespace game {

namespace {
// Runs stages 6 to 13 from one small table: each class carries a kFrame, and shared functions read
// it to decide whether the controls hide, whether the rain stops and where the view starts. The
// macro below only forwards to those functions, so a change of behaviour belongs in them or in the
// table.
constexpr double kMoveDelay = 0.1;

// Stage 7 has no `ScreenOffset`: the stage root's call by name then finds nothing.
template <typename T>
void bind_frame(eng::ClassBuilder<T>& c) {
  c.inject("serifController", &T::serifController).inject("gameController", &T::gameController);
  if constexpr (!std::is_same_v<T, Stage7>) c.op("ScreenOffset", &T::ScreenOffset);
  T::bind_dialogue_messages(c);
}

void later_stage_start(SerifController* dialogue, const LaterStageFrame& frame) {
  if (frame.hides_controls && dialogue) dialogue->PrepareHidden();
}

void later_stage_offset(const eng::Component& script, GameController* director,
                        const LaterStageFrame& frame) {
  // The rain is handled before the section test, so a stage that keeps its view can still stop it.
  if (frame.rain_off && director) director->RainActive(false);
  if (frame.section < 0) return;
  if (frame.row >= 0) {
    // Stage 6 has section 0 and row 3 and comes here; stage 12 has section 3 and row -1 and takes
    // the pager branch.
    StageFrame::place_view(script, frame.section, frame.row, kMoveDelay);
  } else if (ScreenController* pager = StageFrame::pager(script)) {
    pager->ScrollSnapReload(frame.section);
  }
}

}  // namespace

// Each use defines the three methods of one stage, and kFrame resolves to that class's own table
// entry.
#define TIVU_LATER_STAGE_BODY(N)                                                       \
  void Stage##N::describe(eng::ClassBuilder<Stage##N>& c) { bind_frame(c); }           \
  void Stage##N::start() { later_stage_start(serifController.get(), kFrame); }         \
  void Stage##N::ScreenOffset() { later_stage_offset(*this, gameController.get(), kFrame); }
TIVU_LATER_STAGE_BODY(6)
TIVU_LATER_STAGE_BODY(7)
TIVU_LATER_STAGE_BODY(8)
TIVU_LATER_STAGE_BODY(9)
TIVU_LATER_STAGE_BODY(10)
TIVU_LATER_STAGE_BODY(11)
TIVU_LATER_STAGE_BODY(12)
TIVU_LATER_STAGE_BODY(13)
#undef TIVU_LATER_STAGE_BODY

}  // namespace game
