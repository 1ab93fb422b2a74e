// `w_a_lever`: the lever in the trunk window. The rebar turns it (all input held for the turn);
// then only the trunk's opened inner part is on the window stack.
#pragma once

#include "runtime/objects/w_item_use_common.h"

namespace game {

class w_a_lever : public w_item_use_common {
  ENGINE_CLASS(w_a_lever, w_item_use_common)

 public:
  static constexpr double kTurnSeconds = 0.5;

  static void describe(eng::ClassBuilder<w_a_lever>& c);

  // The lever part that turns.
  eng::Ref<eng::SceneObject> Screw;

  void InitTask(const std::string&) override {}
  std::string TargetItemName() override { return "item_rebar"; }
  void Skip() override {}
  void Select() override;
  void NotSelect() override;
  void Exception() override;
  void Dependencies() override {}

 private:
  void Turned();
};

}  // namespace game
