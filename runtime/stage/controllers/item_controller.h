// `ItemController`: the item bar. For now only its readiness flag; the item bar issue fills in
// the boxes, the icon pool, taking, selecting and consuming items.
#pragma once

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"

namespace game {

class ItemController : public eng::Behaviour {
  ENGINE_CLASS(ItemController, eng::Behaviour)

 public:
  ItemController() = default;
  static void describe(eng::ClassBuilder<ItemController>& c) {
    c.property("isCompleteInit", &ItemController::isCompleteInit);
  }

  // True once the bar has been set up; object-script restores wait for it.
  bool isCompleteInit = false;
};

}  // namespace game
