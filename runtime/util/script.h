// A script that does nothing, placed in scenes as a marker.
#pragma once

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"

namespace game {

class script : public eng::Behaviour {
  ENGINE_CLASS(script, eng::Behaviour)
};

}  // namespace game
