// Names of the global event ids.
#include "vennix/events/t_global_events.h"

namespace vennix {

// Maps each global event id to a fixed literal, which the bus uses in its duplicate-subscription
// warning; a value outside the enumeration gives "?".
const char* to_string(TGlobalEvents id) {
  switch (id) {
    case TGlobalEvents::PAUSE_GAME:
      return "PAUSE_GAME";
    case TGlobalEvents::LIVE_GAME:
      return "LIVE_GAME";
    case TGlobalEvents::APP_ISBACKGROUND:
      return "APP_ISBACKGROUND";
    case TGlobalEvents::APP_ISFOCUS:
      return "APP_ISFOCUS";
    case TGlobalEvents::UI_LOCALIZE:
      return "UI_LOCALIZE";
  }
  return "?";
}

}  // namespace vennix
