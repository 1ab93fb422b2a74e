// `VennixAdTemplate`: base of the advert plug-ins, one behaviour type per advert network, that
// `VennixAdMgr` puts in its banner, interstitial and reward slots.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"

namespace vennix {

// Android gravity numbers of the banner's place.
enum class VennixAdBannerGravity : int32_t { TOP = 48, BOTTOM = 87 };

using AdAction = std::function<void()>;
using AdValueMap = std::map<std::string, std::string>;

class IVennixAdBannerListener {
 public:
  virtual ~IVennixAdBannerListener() = default;
  virtual void onBannerShow(const std::string& message) = 0;
  virtual void onBannerClose(const std::string& message) = 0;
  virtual void onBannerError(const std::string& message) = 0;
};

class VennixAdTemplate : public eng::Behaviour {
  ENGINE_CLASS(VennixAdTemplate, eng::Behaviour)

 public:
  virtual void Init() = 0;
  virtual void SetBannerListener(std::shared_ptr<IVennixAdBannerListener> listener) = 0;
  virtual void SetBannerLayout(int32_t gravity, int32_t width, int32_t height) = 0;
  virtual void RequestBanner() = 0;
  virtual void RequestInterstitial() = 0;
  virtual void RequestReward() = 0;
  virtual bool IsVideoAdAvaliable() = 0;
  // Exactly one of the actions answers a show, on a later main-thread turn or at once.
  virtual void ShowRewardAd(AdAction success, AdAction failure) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowInterstitial(AdAction success, AdAction failure) = 0;
  // An absent map is sent as no parameters. Does nothing unless a plug-in reports events.
  virtual void ReportCustomEvent(const std::string& eventId,
                                 const std::optional<AdValueMap>& valueMap) {
    (void)eventId;
    (void)valueMap;
  }

  void SetBannerAvaliable(bool available) { couldShowBanner = available; }
  void SetInterstitialAvaliable(bool available) { couldShowInterstitial = available; }
  bool CouldShowBanner() const { return couldShowBanner; }
  bool CouldShowInterstitial() const { return couldShowInterstitial; }

 protected:
  bool couldShowBanner = true;
  bool couldShowInterstitial = true;
};

}  // namespace vennix
