// `UpitemController`: the item close-up view, an area screen over every object row. For now only
// the set-up the stage root calls; the item close-up issue fills in the views, `open` and `close`.
#pragma once

#include "engine/reflect/class_registry.h"
#include "runtime/objects/abcdefg.h"

namespace game {

class UpitemController : public ABCDEFG {
  ENGINE_CLASS(UpitemController, ABCDEFG)

 public:
  UpitemController() = default;
  static void describe(eng::ClassBuilder<UpitemController>& c) {
    c.op("InitItemDataSource", &UpitemController::InitItemDataSource);
  }

  // Not one of the pager's screens.
  void OnShowScreen() override {}
  // Gathers the item views, attaches their triggers and hands the item scripts their states.
  void InitItemDataSource() {}
};

}  // namespace game
