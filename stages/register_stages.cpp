// Registration list of the stages folder's script classes.
#include "stages/register_stages.h"

#include "engine/reflect/class_registry.h"

namespace game {

void register_stages_classes(eng::ClassRegistry& registry) { (void)registry; }

}  // namespace game
