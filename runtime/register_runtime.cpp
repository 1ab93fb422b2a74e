// Registration list of the runtime folder's script classes.
#include "runtime/register_runtime.h"

#include "engine/reflect/class_registry.h"

namespace game {

void register_runtime_classes(eng::ClassRegistry& registry) { (void)registry; }

}  // namespace game
