// Store-review hook.
#include "frontend/ui/review_manager.h"

#include "runtime/util/singleton.h"

namespace game {

// Provides one review hook that survives scene loads: Instance tries the cached slot, then the
// scenes, then creates an object, and awake marks that object to be kept.
void ReviewManager::describe(eng::ClassBuilder<ReviewManager>& c) {
  c.op("RequestReview", &ReviewManager::RequestReview);
}

ReviewManager* ReviewManager::Instance(eng::Engine& engine) {
  eng::Ref<eng::Component>& instance = engine.service<SingletonCache>().slot(kClassName);
  // An empty slot, or one with another type of component, makes the cast null and starts the
  // search.
  if (auto* alive = dynamic_cast<ReviewManager*>(instance.get())) return alive;
  ReviewManager* found = engine.find_component<ReviewManager>();
  if (!found) found = &engine.create_object(std::string(kClassName)).add_component<ReviewManager>();
  instance = found;
  return found;
}

void ReviewManager::awake() {
  engine().keep_across_loads(object());
}

}  // namespace game
