// The advert manager and its choice of plug-ins.
#include "vennix/ads/vennix_ad_mgr.h"

#include <nlohmann/json.hpp>

#include "engine/bridge/runtime_info.h"
#include "vennix/ads/text_resource.h"
#include "vennix/ads/vennix_ad_pc_stub.h"
#include "vennix/ads/vennix_ad_unconfigured.h"
#include "vennix/ads/vennix_vxadsdk_android.h"

namespace vennix {

namespace {

// The configuration of one engine, kept once it was found.
class ConfigCache : public eng::EngineService {
 public:
  explicit ConfigCache(eng::Engine&) {}
  // Stays empty until a load succeeds, so a failed load is tried again on the next request.
  std::optional<ScriptableVXADConfig> config;
};

}  // namespace

void VennixAdMgr::Init() {
  if (isInit) return;
  // Set before the plug-ins start, so a call that comes back here during their Init returns at
  // once.
  isInit = true;
  object().set_name(kObjectName);
  using Getter = VennixAdTemplate& (VennixAdMgr::*)();
  // The order of the rows is the order of starting. Each row pairs a slot with the getter that
  // fills it.
  std::pair<eng::Ref<VennixAdTemplate>*, Getter> slots[] = {
      {&bannerAdTemplateTemplate, &VennixAdMgr::GetBannerPlugin},
      {&instAdTemplateTemplate, &VennixAdMgr::GetInstPlugin},
      {&rewardAdTemplate, &VennixAdMgr::GetRewardPlugin}};
  for (auto [slot, get] : slots) {
    VennixAdTemplate* plugin = slot->get();
    // A plug-in already in its slot is kept; otherwise the getter chooses one and stores it. Slots
    // may share one component, whose Init then runs once per slot: in the editor the stub is
    // started three times.
    if (!plugin) plugin = &(this->*get)();
    plugin->Init();
  }
  log().debug("[VennixAdMgr] advert test build option is off");
  log().debug("[VennixAdMgr] advert log build option is off");
}

VennixAdTemplate& VennixAdMgr::GetBannerPlugin() {
  return resolve(&ScriptableVXADConfig::AndroidBannerPlatform, bannerAdTemplateTemplate);
}

VennixAdTemplate& VennixAdMgr::GetInstPlugin() {
  return resolve(&ScriptableVXADConfig::AndroidInstPlatform, instAdTemplateTemplate);
}

VennixAdTemplate& VennixAdMgr::GetRewardPlugin() {
  return resolve(&ScriptableVXADConfig::AndroidVideoPlatform, rewardAdTemplate);
}

// The member pointer names the configuration field to read, which lets one function serve all
// three slots. The editor is tested first, so the configuration is not even loaded there.
VennixAdTemplate& VennixAdMgr::resolve(E_AndroidAdPlatform ScriptableVXADConfig::*slot,
                                       eng::Ref<VennixAdTemplate>& into) {
  VennixAdTemplate* chosen = nullptr;
  if (engine().service<eng::RuntimeInfo>().is_editor()) {
    chosen = &GetAdComponent<VennixAdPCStub>();
  } else if (const ScriptableVXADConfig* config = GetConfig(engine())) {
    if (config->*slot == E_AndroidAdPlatform::VXADSDK) {
      chosen = &GetAdComponent<VennixVXADSDKAndroid>();
    } else {
      chosen = &GetAdComponent<VennixAdPCStub>();
    }
  } else {
    // A player build without its configuration must not hand out rewards for nothing.
    log().warning("Ad config ScriptableVXADConfig not found");
    chosen = &GetAdComponent<VennixAdUnconfigured>();
  }
  into = chosen;
  return *chosen;
}

template <typename T>
T& VennixAdMgr::GetAdComponent() {
  // One component per plug-in type: slots that choose the same type get the same object, along
  // with its state.
  if (T* existing = object().get_component<T>()) return *existing;
  return object().add_component<T>();
}

// The returned pointer leads into the cache and stays valid because a configuration, once found,
// is not replaced.
const ScriptableVXADConfig* VennixAdMgr::GetConfig(eng::Engine& engine) {
  auto& cache = engine.service<ConfigCache>();
  if (cache.config) return &*cache.config;
  std::optional<std::string> text = LoadTextResource(engine, ScriptableVXADConfig::kResourcePath);
  if (!text) return nullptr;
  try {
    // If parsing or conversion throws, the cache is still empty and the caller gets null, just as
    // for a missing resource.
    cache.config = nlohmann::json::parse(*text).get<ScriptableVXADConfig>();
  } catch (const nlohmann::json::exception& e) {
    engine.log().error(std::string("VXAdConfigData: ") + e.what());
    return nullptr;
  }
  // Comes after the main file because it replaces that file's ids. If the second table cannot be
  // read, the configuration is used with the ids it already has.
  cache.config->LoadConfigureJson(engine);
  return &*cache.config;
}

}  // namespace vennix
