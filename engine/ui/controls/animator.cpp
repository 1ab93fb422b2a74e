// Animator stand-in.
#include "engine/ui/controls/animator.h"

namespace eng {

// Registers the controller name and reads bool parameters back through find, so that a read never
// adds an entry.
void Animator::describe(ClassBuilder<Animator>& c) {
  c.field("controller", &Animator::controller);
}

bool Animator::get_bool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

}  // namespace eng
