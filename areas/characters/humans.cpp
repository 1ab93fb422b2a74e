// The campsite's people.
#include "areas/characters/humans.h"

#include "frontend/scenes/stage_manager.h"
#include "runtime/stage/stage_number.h"

namespace game {

// Answers a tap with a line picked by stage number: the tap runs `Check`, which reads the stage
// and asks the subclass's `line_for` for a block name. An empty name means silence.
void Human::describe(eng::ClassBuilder<Human>& c) { c.op("Check", &Human::Check); }

std::vector<ObjectScript::Tap> Human::taps() {
  return {{"", [this] { Check(); }}};
}

int Human::played_stage() {
  StageManager* holder = live_stage_manager(engine());
  return holder ? holder->stageno : 0;
}

void Human::Check() {
  const std::string block = line_for(played_stage());
  if (!block.empty()) say(block);
}

std::string humanA::line_for(int stage) {
  switch (stage) {
    case 2: return "STAGE2_宮司";
    case 5: return "STAGE5_宮司";
    case 8: return "STAGE8_宮司";
    default: return "";
  }
}

std::string humanB::line_for(int stage) {
  switch (stage) {
    case 1: return "STAGE1_入口_神社の人_1";
    // The mop's state is read at each tap, so the line changes within stage 3 once it is "USED".
    case 3: return state(kMop) == "USED" ? "STAGE3_掃除完了" : "STAGE3_掃除の人";
    case 6: return "STAGE6_掃除の人";
    default: return "";
  }
}

std::string humanC::line_for(int stage) {
  switch (stage) {
    case 2: return "STAGE2_子供タップ時";
    case 3: return "STAGE3_子供";
    case 4: return "STAGE4_ノベル";
    // Covers stage 0 too, so without a stage manager this character still speaks while the other
    // two stay silent.
    default: return "子供共通";
  }
}

}  // namespace game
