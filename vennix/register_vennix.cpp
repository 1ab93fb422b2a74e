// Registration list of the vennix folder's script classes.
#include "vennix/register_vennix.h"

#include "engine/reflect/class_registry.h"
#include "vennix/ads/vennix_ad_mgr.h"
#include "vennix/ads/vennix_ad_pc_stub.h"
#include "vennix/ads/vennix_ad_unconfigured.h"
#include "vennix/ads/vennix_vxadsdk_android.h"
#include "vennix/ads/vxadsdk.h"
#include "vennix/core/vennix_app_rate.h"
#include "vennix/core/vennix_native_share.h"
#include "vennix/events/sound_pause_components.h"
#include "vennix/events/vx_app_state.h"
#include "vennix/prefs/x_player_prefs_app_listener.h"
#include "vennix/trackers/vennix_tracker_mgr.h"
#include "vennix/web/gview_button.h"
#include "vennix/web/simple_webview.h"
#include "vennix/web/webview_scroll.h"

namespace game {

// Adds the folder's script classes to the registry it is given, one call per class: application
// state, sound pausing, rating, sharing, preferences, ads, trackers and web views. Each class is
// passed as a template argument, so its header must be included above, and a forgotten include
// stops the build instead of showing up at run time. A new script class for this list therefore
// needs both an include and an add line.
void register_vennix_classes(eng::ClassRegistry& registry) {
  registry.add<vennix::VXAppState>();
  registry.add<vennix::SoundPauseComponents>();
  registry.add<vennix::VennixAppRate>();
  registry.add<vennix::VennixNativeShare>();
  registry.add<vennix::XPlayerPrefsAppListener>();
  registry.add<vennix::VennixAdMgr>();
  registry.add<vennix::VennixAdPCStub>();
  registry.add<vennix::VennixAdUnconfigured>();
  registry.add<vennix::VennixVXADSDKAndroid>();
  registry.add<vennix::VXADSDK>();
  registry.add<vennix::VennixTrackerMgr>();
  registry.add<vennix::GViewButton>();
  registry.add<vennix::WebviewScroll>();
  registry.add<vennix::SimpleWebview>();
}

}  // namespace game
