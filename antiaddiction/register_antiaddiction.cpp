// Registration list of the antiaddiction folder's script classes.
#include "antiaddiction/register_antiaddiction.h"

#include "engine/reflect/class_registry.h"

namespace game {

void register_antiaddiction_classes(eng::ClassRegistry& registry) { (void)registry; }

}  // namespace game
