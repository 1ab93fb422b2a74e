// The code locks of the kitchen (area D).
#pragma once

#include "runtime/objects/code_lock.h"

namespace game {

TIVU_CODE_LOCK(d_axe_inputbox)
TIVU_CODE_LOCK(d_hard_case_inputbox)
TIVU_CODE_LOCK(w_d_waterproof_bag_inputbox)
TIVU_CODE_LOCK(w_d_wood_box_inputbox)

}  // namespace game
