// The stage director's stage identity and goal texts.
#include "runtime/stage/controllers/game_controller.h"

#include <array>

namespace game {

namespace {
constexpr std::array<const char*, 13> kGoalTexts = {
    "寻找帐篷材料", "搭帐篷", "找到柴火", "点燃柴火", "点亮灯", "做饭", "烧水",
    "找到咖啡研磨机", "泡咖啡", "点燃篝火", "进入帐篷", "看书", "准备睡觉"};
}  // namespace

void GameController::describe(eng::ClassBuilder<GameController>& c) {
  c.property("StageNo", &GameController::StageNo)
      .property("StageName", &GameController::StageName)
      .field("ChapterWindow", &GameController::ChapterWindow)
      .op("initGameComplete", &GameController::initGameComplete)
      .op("StartMessageShow", &GameController::StartMessageShow);
}

std::string GameController::StartMessageShow(int stage) {
  if (stage >= 1 && stage <= static_cast<int>(kGoalTexts.size())) {
    startmessagestr = kGoalTexts[static_cast<size_t>(stage - 1)];
  }
  return startmessagestr;
}

}  // namespace game
