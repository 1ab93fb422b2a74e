// The goal of each stage as the player reads it: on the chapter card, in the header and on the
// stage select.
#pragma once

#include <array>

namespace game {

inline constexpr std::array<const char*, 13> kStageGoalTexts = {
    "寻找帐篷材料",   "搭帐篷", "找到柴火", "点燃柴火", "点亮灯", "做饭",    "烧水",
    "找到咖啡研磨机", "泡咖啡", "点燃篝火", "进入帐篷", "看书",   "准备睡觉"};

}  // namespace game
