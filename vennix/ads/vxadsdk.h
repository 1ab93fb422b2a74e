// `VXADSDK`: the engine side of the publisher's Android advert layer. Calls go through the
// engine's bridge to the layer's shared object; the layer answers by messages to this
// behaviour's persistent object "VXADEngineMgr". One pending success / failure pair serves
// every show: the close message runs its success action, the failure message its failure
// action, each pair at most once.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/bridge/bridge_handle.h"
#include "engine/core/engine.h"
#include "vennix/ads/vennix_ad_template.h"

namespace vennix {

class IVXADSDKBannerCallback {
 public:
  virtual ~IVXADSDKBannerCallback() = default;
  virtual void onBannerShow(const std::string& message) = 0;
  virtual void onBannerClose(const std::string& message) = 0;
  virtual void onBannerError(const std::string& message) = 0;
};

class VXADSDK : public eng::Behaviour {
  ENGINE_CLASS(VXADSDK, eng::Behaviour)

 public:
  static constexpr const char* MGR_CLASS_NAME =
      "com.tarvik.vennix_adsdk.vxadsdkenginebridge.EngineBridge";
  static constexpr const char* kObjectName = "VXADEngineMgr";
  enum class VXADBannerGravity : int32_t { TOP = 48, BOTTOM = 87 };

  static void describe(eng::ClassBuilder<VXADSDK>& c);

  // The live instance, else a new persistent object "VXADEngineMgr" carrying a new VXADSDK.
  static VXADSDK& Instance(eng::Engine& engine);
  static bool Initialized(eng::Engine& engine);

  // ---- calls into the advert layer; a bridge failure reaches the caller (eng::BridgeError)
  void Initialize();
  void SetBannerLayoutGravity(int32_t gravity);
  // The map is sent as unindented JSON, an absent map as the empty text.
  void ReportCustomEvent(const std::string& eventId, const std::optional<AdValueMap>& map);
  void ShowBannerAd();
  void HideBannerAd();
  // The shows make (success, failure) the pending pair before calling the layer. A pair still
  // pending is answered first with its failure: its show will not be answered any more.
  void ShowInterstitialAd(AdAction success, AdAction failure);
  void ShowVideoAd(AdAction success, AdAction failure);
  void ShowInterstitialAdWithTimeInterval(AdAction success, AdAction failure);
  void EnableDebugOutput();
  void ShowTestPanel();

  void SetBannerListener(std::shared_ptr<IVXADSDKBannerCallback> listener) {
    bannerListener = std::move(listener);
  }

  // ---- messages from the advert layer, each with one text argument
  void onShowSuccessCallback(const std::string& message) { (void)message; }
  void onShowFailedCallback(const std::string& message);
  void onADCompleteCallback(const std::string& message);
  void onADClickCallback(const std::string& message);
  void onADCloseCallback(const std::string& message);
  void onBannerLoadedCallback(const std::string& message) { (void)message; }
  void onBannerShowCallback(const std::string& message);
  void onBannerCloseCallback(const std::string& message);
  void onBannerErrorCallback(const std::string& message);

  bool m_bInitialized = false;
  AdAction successAction;
  AdAction failAction;
  std::shared_ptr<IVXADSDKBannerCallback> bannerListener;

 protected:
  void awake() override;
  void on_enable() override;

 private:
  // The layer's shared object, reached the way the layer expects: an object made through its
  // public constructor, then the shared one from its static GetInstance.
  eng::BridgeObject layer();
  void replace_pending(AdAction success, AdAction failure);
};

}  // namespace vennix
