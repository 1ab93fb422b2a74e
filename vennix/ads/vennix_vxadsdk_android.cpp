// The Android advert plug-in.
#include "vennix/ads/vennix_vxadsdk_android.h"

#include "vennix/ads/vxadsdk.h"
#include "vennix/events/vennix_system.h"

namespace vennix {

// Passes advert requests on to the engine's one VXADSDK and turns two incoming messages into the
// game's pause flag. Each forwarded call looks VXADSDK up again through Instance, which creates it
// when absent, so no pointer is held here that could go stale. The success and failure actions are
// moved along, so VXADSDK alone decides which of them runs.
void VennixVXADSDKAndroid::describe(eng::ClassBuilder<VennixVXADSDKAndroid>& c) {
  c.op("SEND_GAME_PAUSE", &VennixVXADSDKAndroid::SEND_GAME_PAUSE)
      .op("SEND_GAME_LIVE", &VennixVXADSDKAndroid::SEND_GAME_LIVE);
}

void VennixVXADSDKAndroid::Init() {
  // Repeated calls end here, so one plug-in object asks the layer to initialise at most once.
  if (m_bInitialized) return;
  m_bInitialized = true;
  VXADSDK::Instance(engine()).Initialize();
}

void VennixVXADSDKAndroid::SetBannerLayout(int32_t gravity, int32_t, int32_t) {
  auto top = static_cast<int32_t>(VennixAdBannerGravity::TOP);
  auto bottom = static_cast<int32_t>(VennixAdBannerGravity::BOTTOM);
  // An input of 0, for example, goes out as the bottom value; width and height have no effect.
  VXADSDK::Instance(engine()).SetBannerLayoutGravity(gravity == top ? top : bottom);
}

void VennixVXADSDKAndroid::ShowRewardAd(AdAction success, AdAction failure) {
  VXADSDK::Instance(engine()).ShowVideoAd(std::move(success), std::move(failure));
}

void VennixVXADSDKAndroid::ShowBanner() { VXADSDK::Instance(engine()).ShowBannerAd(); }
void VennixVXADSDKAndroid::HideBanner() { VXADSDK::Instance(engine()).HideBannerAd(); }

void VennixVXADSDKAndroid::ShowInterstitial(AdAction success, AdAction failure) {
  VXADSDK::Instance(engine()).ShowInterstitialAd(std::move(success), std::move(failure));
}

void VennixVXADSDKAndroid::ReportCustomEvent(const std::string& eventId,
                                             const std::optional<AdValueMap>& valueMap) {
  VXADSDK::Instance(engine()).ReportCustomEvent(eventId, valueMap);
}

void VennixVXADSDKAndroid::SEND_GAME_PAUSE(const std::string&) {
  VennixSystem::SetGamePauseActive(engine(), true);
}

void VennixVXADSDKAndroid::SEND_GAME_LIVE(const std::string&) {
  VennixSystem::SetGamePauseActive(engine(), false);
}

}  // namespace vennix
