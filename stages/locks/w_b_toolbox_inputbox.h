// `w_b_toolbox_inputbox`: the toolbox's lock, opened over the toolbox's close-up once the
// second car key has been used. The opened toolbox replaces the closed one in the bar, and the
// window's name then opens the opened toolbox.
#pragma once

#include "runtime/objects/code_lock.h"

namespace game {

class w_b_toolbox_inputbox : public CodeLock {
  ENGINE_CLASS(w_b_toolbox_inputbox, CodeLock)

 public:
  static void describe(eng::ClassBuilder<w_b_toolbox_inputbox>&) {}

  void InitTask(const std::string& stat) override;
  void _Inputbox_success() override;

 protected:
  Rule rule() const override;
};

}  // namespace game
