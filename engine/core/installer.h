// Scene installers: bind the scene's instances for injection before any script of it wakes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/injector.h"

namespace eng {

// Base of a scene's installers. The engine calls `install_bindings` of every installer of a
// freshly loaded scene (scene order) after its references are resolved and before injection.
class Installer : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr std::string_view kClassName = "Installer";
  virtual void install_bindings(Injector& injector) = 0;
};

}  // namespace eng
