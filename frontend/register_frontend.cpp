// Registration list of the frontend folder's script classes.
#include "frontend/register_frontend.h"

#include "engine/reflect/class_registry.h"

namespace game {

void register_frontend_classes(eng::ClassRegistry& registry) { (void)registry; }

}  // namespace game
