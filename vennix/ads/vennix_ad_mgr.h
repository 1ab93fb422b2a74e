// `VennixAdMgr`: the framework's advert manager, a persistent singleton behaviour holding one
// advert plug-in per slot (banner, interstitial, rewarded video). The plug-in of a slot is
// chosen anew on every request: the editor's stub in the editor, otherwise the one the packaged
// configuration names; without a configuration no advert can be shown (logged).
#pragma once

#include "engine/reflect/class_registry.h"
#include "vennix/ads/scriptable_vxad_config.h"
#include "vennix/ads/vennix_ad_template.h"
#include "vennix/core/singleton_mono.h"

namespace vennix {

class VennixAdMgr : public SingletonMono<VennixAdMgr> {
  ENGINE_CLASS(VennixAdMgr, eng::Behaviour)

 public:
  static constexpr const char* kObjectName = "VennixAdMgr";

  // Once per instance: names the object "VennixAdMgr" and starts the banner, interstitial and
  // reward plug-ins in that order.
  void Init();

  VennixAdTemplate& GetBannerPlugin();
  VennixAdTemplate& GetInstPlugin();
  VennixAdTemplate& GetRewardPlugin();

  // The configuration, loaded on first use and cached for the engine's life; null while the
  // resource is missing.
  static const ScriptableVXADConfig* GetConfig(eng::Engine& engine);
  static bool IsModernModels() { return false; }

  eng::Ref<VennixAdTemplate> bannerAdTemplateTemplate;
  eng::Ref<VennixAdTemplate> instAdTemplateTemplate;
  eng::Ref<VennixAdTemplate> rewardAdTemplate;
  bool isInit = false;

 private:
  VennixAdTemplate& resolve(E_AndroidAdPlatform ScriptableVXADConfig::*slot,
                            eng::Ref<VennixAdTemplate>& into);
  template <typename T>
  T& GetAdComponent();
};

}  // namespace vennix
