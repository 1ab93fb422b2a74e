// `SharedPreferencesQuitListener`: placed in a scene, it keeps one instance alive across scene
// loads (a second one destroys its own object) and saves the kit's store on every focus change.
#pragma once

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"

namespace game {

class SharedPreferencesQuitListener : public eng::Behaviour {
  ENGINE_CLASS(SharedPreferencesQuitListener, eng::Behaviour)

 protected:
  void awake() override;
  void on_application_focus(bool focused) override;
};

}  // namespace game
