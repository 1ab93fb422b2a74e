// Demo switch.
#include "app/demo/demo_switch.h"

#include "engine/assets/preferences.h"

namespace tivu {

// Flips the target between active and inactive on each press and keeps a running press count in
// Preferences under counter_key. Without a target a press only logs a warning.
void DemoSwitch::describe(eng::ClassBuilder<DemoSwitch>& c) {
  c.field("target", &DemoSwitch::target)
      .field("counter_key", &DemoSwitch::counter_key)
      .op("on_press", &DemoSwitch::on_press);
}

void DemoSwitch::on_press() {
  if (!target) return log().warning("demo: the switch has no target");
  target->set_active(!target->active_self());
  auto& prefs = engine().service<eng::Preferences>();
  int presses = prefs.get_int(counter_key) + 1;
  prefs.set_int(counter_key, presses);
  // active_self() is read after the flip, so the log gives the new state.
  log().debug("demo: " + target->name() + (target->active_self() ? " on" : " off") + " (press " +
              std::to_string(presses) + ")");
}

}  // namespace tivu
