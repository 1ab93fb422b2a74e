// The editor's advert plug-in.
#include "vennix/ads/vennix_ad_pc_stub.h"

namespace vennix {

// Answers both kinds of show by running the success action, when there is one, before returning;
// the failure action is ignored.
void VennixAdPCStub::Init() { log().warning("[VennixAdPCStub::Init] Init VennixAdPCStub"); }

void VennixAdPCStub::ShowRewardAd(AdAction success, AdAction) {
  if (success) success();
}

void VennixAdPCStub::ShowInterstitial(AdAction success, AdAction) {
  if (success) success();
}

}  // namespace vennix
