// Registration list of the script classes of the campsite's people.
#include "areas/characters/register_characters.h"

#include "engine/reflect/class_registry.h"
#include "areas/characters/humans.h"

namespace game {

void register_characters_classes(eng::ClassRegistry& registry) {
  registry.add<humanA>();
  registry.add<humanB>();
  registry.add<humanC>();
}

}  // namespace game
