// Per-engine cache of the persistent behaviours.
#include "runtime/util/singleton.h"

namespace game {

eng::Ref<eng::Component>& SingletonCache::slot(std::string_view class_name) {
  auto it = slots_.find(class_name);
  if (it == slots_.end())
    it = slots_.emplace(std::string(class_name), eng::Ref<eng::Component>()).first;
  return it->second;
}

}  // namespace game
