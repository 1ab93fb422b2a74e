// The toolbox pick-up of the parking place (area B): the toolbox may not be taken in stage 1.
#pragma once

#include "runtime/objects/get_item_common.h"

namespace game {

class get_item_toolbox : public get_item_common {
  ENGINE_CLASS(get_item_toolbox, get_item_common)

 public:
  static constexpr const char* kStageOneBlock = "STAGE1_工具箱入手禁止";
  static void describe(eng::ClassBuilder<get_item_toolbox>& c) {
    c.field("Obj", &get_item_toolbox::Obj);
  }
  // A second picture of the toolbox, taken away with it.
  eng::Ref<eng::SceneObject> Obj;

  bool ShouldTask() override;
  void OptionalTask() override;
};

}  // namespace game
