// Registration list of the vennix folder's script classes.
#include "vennix/register_vennix.h"

#include "engine/reflect/class_registry.h"

namespace game {

void register_vennix_classes(eng::ClassRegistry& registry) { (void)registry; }

}  // namespace game
