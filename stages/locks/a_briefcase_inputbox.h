// `a_briefcase_inputbox`: the briefcase's lock behind the car. The colour code opens it while
// the memo from the sink is carried; the coffee maker inside can then be taken.
#pragma once

#include "runtime/objects/code_lock.h"

namespace game {

class a_briefcase_inputbox : public CodeLock {
  ENGINE_CLASS(a_briefcase_inputbox, CodeLock)

 public:
  static void describe(eng::ClassBuilder<a_briefcase_inputbox>&) {}

  void InitTask(const std::string& stat) override;
  void _Inputbox_success() override;

 protected:
  Rule rule() const override;
};

}  // namespace game
