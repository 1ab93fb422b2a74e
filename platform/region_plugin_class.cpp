// Stand-in of the device-region plug-in: answers the region code of the settings.
#include "platform/android_side.h"
#include "platform/stand_in.h"

namespace platform {

std::shared_ptr<StandInClass> make_region_plugin_class(AndroidSide& side) {
  auto c = std::make_shared<StandInClass>(side, kRegionPluginClass);
  AndroidSide* s = &side;
  c->static_method("AAKDeviceCurrentLocale", [s](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 1);
    if (!arg<eng::BridgeInstancePtr>(a, 0)) {
      throw AndroidException("java.lang.NullPointerException: activity is null");
    }
    return s->settings().region_code;
  });
  return c;
}

}  // namespace platform
