// The stand-in for the front area's screen script.
#include "stages/area_c/c_screen_stand_in.h"

#include "engine/reflect/class_registry.h"

namespace game {

void register_area_c_stand_in(eng::ClassRegistry& registry) {
  if (!registry.find("C")) registry.add<stand_in::C>();
}

}  // namespace game
