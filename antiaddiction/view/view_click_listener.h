// `ViewClickListener`: a click target for views without a button script of their own; the
// template wires the view's click to `FireClick`.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"

namespace game {

class ViewClickListener : public eng::Behaviour {
  ENGINE_CLASS(ViewClickListener, eng::Behaviour)

 public:
  ViewClickListener() = default;
  static void describe(eng::ClassBuilder<ViewClickListener>& c) {
    c.op("FireClick", &ViewClickListener::FireClick);
  }

  std::function<void()> OnViewClicked;

  void FireClick() {
    if (OnViewClicked) OnViewClicked();
  }
};

}  // namespace game
