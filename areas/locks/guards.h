// The guards on the tapped objects named like a lock key: they keep an opened lock's window
// shut.
#pragma once

#include "runtime/objects/code_lock.h"

namespace game {

#define TIVU_LOCK_GUARD(Name)     \
  class Name : public LockGuard { \
    ENGINE_CLASS(Name, LockGuard) \
  };

TIVU_LOCK_GUARD(f_car_obj_inputbox)
TIVU_LOCK_GUARD(f_greenbox_inputbox)
TIVU_LOCK_GUARD(g_bag_inputbox)
TIVU_LOCK_GUARD(g_duralumin_inputbox)
TIVU_LOCK_GUARD(g_mangetsu_obj_box_inputbox)
TIVU_LOCK_GUARD(g_sleepingbag_case_inputbox)

// In the rucksack's close-up: never lets the screen open a window; while the rucksack is shut it
// opens the lock window over the close-up itself.
class f_rucksack_inputbox : public LockGuard {
  ENGINE_CLASS(f_rucksack_inputbox, LockGuard)

 public:
  bool CheckExec() override;
};

}  // namespace game
