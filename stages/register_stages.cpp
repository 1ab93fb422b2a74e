// Registration list of the stages folder's script classes.
#include "stages/register_stages.h"

#include "engine/reflect/class_registry.h"
#include "stages/stage/stage_query.h"

namespace game {

void register_stages_classes(eng::ClassRegistry& registry) {
  registry.add<Stage_query>();
}

}  // namespace game
