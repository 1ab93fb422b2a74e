// The store's save listener: one persistent instance, saving on focus changes.
#include "antiaddiction/utils/shared_preferences_quit_listener.h"

#include "antiaddiction/utils/shared_preferences.h"
#include "engine/core/engine.h"

namespace game {

void SharedPreferencesQuitListener::awake() {
  for (auto* other : engine().find_components<SharedPreferencesQuitListener>(true)) {
    if (other != this && other->awoken()) {
      engine().destroy(object());
      return;
    }
  }
  engine().keep_across_loads(object());
}

void SharedPreferencesQuitListener::on_application_focus(bool focused) {
  (void)focused;
  SharedPreferences::Save(engine());
}

}  // namespace game
