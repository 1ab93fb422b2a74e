// `VennixAdUnconfigured`: the advert plug-in chosen when the advert configuration is missing
// outside the editor. No advert can be shown: every show answers with its failure action and
// no rewarded video is reported available, so a missing file never grants adverts for free.
#pragma once

#include "vennix/ads/vennix_ad_template.h"

namespace vennix {

class VennixAdUnconfigured : public VennixAdTemplate {
  ENGINE_CLASS(VennixAdUnconfigured, VennixAdTemplate)

 public:
  void Init() override {}
  void SetBannerListener(std::shared_ptr<IVennixAdBannerListener>) override {}
  void SetBannerLayout(int32_t, int32_t, int32_t) override {}
  void RequestBanner() override {}
  void RequestInterstitial() override {}
  void RequestReward() override {}
  bool IsVideoAdAvaliable() override { return false; }
  void ShowRewardAd(AdAction success, AdAction failure) override;
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowInterstitial(AdAction success, AdAction failure) override;
};

}  // namespace vennix
