// `ABCDEFG`: the abstract base of the area-screen scripts `A` to `G` and of the item close-up.
// The area-screen base issue fills in the row loading, the tap dispatch and the state hand-over.
#pragma once

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"

namespace game {

class ABCDEFG : public eng::Behaviour {
  ENGINE_CLASS(ABCDEFG, eng::Behaviour)

 public:
  // A pager move has ended on this screen.
  virtual void OnShowScreen() = 0;
  // Called by the stage root right after this screen's `InitDataSource`.
  virtual void OnAttachScript() {}
  // Loads the section's rows, attaches the triggers and hands the object scripts their states.
  virtual void InitDataSource() {}

 protected:
  ABCDEFG() = default;
};

}  // namespace game
