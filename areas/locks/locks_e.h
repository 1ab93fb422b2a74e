// The code locks of the sink (area E).
#pragma once

#include "runtime/objects/code_lock.h"

namespace game {

TIVU_CODE_LOCK(w_e_hard_case_inputbox)
TIVU_CODE_LOCK(w_e_rantancase_inputbox)

class w_e_stainless_box_inputbox : public CodeLock {
  ENGINE_CLASS(w_e_stainless_box_inputbox, CodeLock)

 public:
  static void describe(eng::ClassBuilder<w_e_stainless_box_inputbox>& c);
  void _Inputbox_success() override;

  // The sink window's object whose children show the opened box.
  eng::Ref<eng::SceneObject> e_shink;

 protected:
  Rule rule() const override;
  void restore_open() override;
};

}  // namespace game
