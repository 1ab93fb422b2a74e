// The advert plug-in of a run without advert configuration.
#include "vennix/ads/vennix_ad_unconfigured.h"

namespace vennix {

void VennixAdUnconfigured::ShowRewardAd(AdAction, AdAction failure) {
  log().warning("[VennixAdUnconfigured] no advert configuration: the video fails");
  if (failure) failure();
}

void VennixAdUnconfigured::ShowInterstitial(AdAction, AdAction failure) {
  log().warning("[VennixAdUnconfigured] no advert configuration: the interstitial fails");
  if (failure) failure();
}

}  // namespace vennix
