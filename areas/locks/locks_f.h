// The code locks of the management building (area F).
#pragma once

#include "runtime/objects/code_lock.h"

namespace game {

TIVU_CODE_LOCK(w_f_car_obj_inputbox)
TIVU_CODE_LOCK(w_f_chainsaw_inputbox)
TIVU_CODE_LOCK(w_f_greenbox_inputbox)
TIVU_CODE_LOCK(w_f_iriguchi_case_inputbox)
TIVU_CODE_LOCK(w_f_rucksack_inputbox)

}  // namespace game
