// Per-engine store of the scene-behaviour singletons.
#include "vennix/core/singleton_mono.h"

namespace vennix {

eng::Component* SingletonMonoStore::get(std::type_index type) const {
  auto it = refs_.find(type);
  return it == refs_.end() ? nullptr : it->second.get();
}

void SingletonMonoStore::set(std::type_index type, eng::Component& instance) {
  refs_[type] = eng::Ref<eng::Component>(instance);
}

}  // namespace vennix
