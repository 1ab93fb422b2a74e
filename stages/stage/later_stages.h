// The stage scripts of stages 6 to 13 in the frame that every stage script shares: the first-frame
// step, `ScreenOffset` (where the view starts) and the dialogue's messages. Their stage events
// are not here yet; a block that names one finds nothing to call, which the dialogue allows.
#pragma once

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "stages/stage/stage_frame.h"

namespace game {

class GameController;
class SerifController;

// What each of these stages does with the frame.
struct LaterStageFrame {
  bool hides_controls;  // hides the header, item bar and move buttons until the opening ends
  int section;          // -1: the view stays where the stage root put it
  int row;              // -1: the section's starting page
  bool rain_off;
};


#define TIVU_LATER_STAGE(N, ...)                                                        \
  class Stage##N : public eng::Behaviour, public StageMessages<Stage##N> {              \
    ENGINE_CLASS(Stage##N, eng::Behaviour)                                              \
                                                                                        \
   public:                                                                              \
    static constexpr LaterStageFrame kFrame{__VA_ARGS__};                               \
    Stage##N() = default;                                                               \
    static void describe(eng::ClassBuilder<Stage##N>& c);                               \
                                                                                        \
    eng::Ref<SerifController> serifController;                                          \
    eng::Ref<GameController> gameController;                                            \
                                                                                        \
    void ScreenOffset();                                                                \
                                                                                        \
   protected:                                                                           \
    void start() override;                                                              \
  };

TIVU_LATER_STAGE(6, true, 0, 3, false)
TIVU_LATER_STAGE(7, true, -1, -1, false)
TIVU_LATER_STAGE(8, true, -1, -1, false)
TIVU_LATER_STAGE(9, false, 0, 3, false)
TIVU_LATER_STAGE(10, false, 0, 3, false)
TIVU_LATER_STAGE(11, false, -1, -1, false)
TIVU_LATER_STAGE(12, false, 3, -1, true)
TIVU_LATER_STAGE(13, false, 3, -1, true)
#undef TIVU_LATER_STAGE

}  // namespace game
