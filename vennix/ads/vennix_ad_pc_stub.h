// `VennixAdPCStub`: the advert plug-in of the engine's editor: every advert is granted at once.
#pragma once

#include "vennix/ads/vennix_ad_template.h"

namespace vennix {

class VennixAdPCStub : public VennixAdTemplate {
  ENGINE_CLASS(VennixAdPCStub, VennixAdTemplate)

 public:
  void Init() override;
  void SetBannerListener(std::shared_ptr<IVennixAdBannerListener>) override {}
  void SetBannerLayout(int32_t, int32_t, int32_t) override {}
  void RequestBanner() override {}
  void RequestInterstitial() override {}
  void RequestReward() override {}
  bool IsVideoAdAvaliable() override { return true; }
  void ShowRewardAd(AdAction success, AdAction failure) override;
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowInterstitial(AdAction success, AdAction failure) override;
};

}  // namespace vennix
