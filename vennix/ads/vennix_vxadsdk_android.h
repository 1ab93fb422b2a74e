// `VennixVXADSDKAndroid`: the advert plug-in on Android; it forwards every request to VXADSDK
// and takes the layer's pause and live messages (sent to the object "VennixAdMgr").
#pragma once

#include "vennix/ads/vennix_ad_template.h"

namespace vennix {

class VennixVXADSDKAndroid : public VennixAdTemplate {
  ENGINE_CLASS(VennixVXADSDKAndroid, VennixAdTemplate)

 public:
  static void describe(eng::ClassBuilder<VennixVXADSDKAndroid>& c);

  void Init() override;
  void SetBannerListener(std::shared_ptr<IVennixAdBannerListener>) override {}
  // Gravity 48 stays 48; any other value places the banner at the bottom (87).
  void SetBannerLayout(int32_t gravity, int32_t width, int32_t height) override;
  void RequestBanner() override {}
  void RequestInterstitial() override {}
  void RequestReward() override {}
  bool IsVideoAdAvaliable() override { return true; }
  void ShowRewardAd(AdAction success, AdAction failure) override;
  void ShowBanner() override;
  void HideBanner() override;
  void ShowInterstitial(AdAction success, AdAction failure) override;
  void ReportCustomEvent(const std::string& eventId,
                         const std::optional<AdValueMap>& valueMap) override;

  // Messages of the advert layer (one text argument, unused).
  void SEND_GAME_PAUSE(const std::string& message);
  void SEND_GAME_LIVE(const std::string& message);

  bool m_bInitialized = false;
};

}  // namespace vennix
