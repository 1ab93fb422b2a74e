// The engine side of the publisher's advert layer.
#include "vennix/ads/vxadsdk.h"

#include <nlohmann/json.hpp>

#include "vennix/core/singleton_mono.h"

namespace vennix {

namespace {

// The instance of one engine (the framework keeps it in the singleton store, by type).
VXADSDK* registered(eng::Engine& engine) {
  // The cast relies on register_instance being the writer for this key: it stores a VXADSDK and
  // nothing else. Callers must expect null until an instance has registered.
  return static_cast<VXADSDK*>(engine.service<SingletonMonoStore>().get(typeid(VXADSDK)));
}

void register_instance(VXADSDK& sdk) {
  sdk.engine().service<SingletonMonoStore>().set(typeid(VXADSDK), sdk);
}

}  // namespace

void VXADSDK::describe(eng::ClassBuilder<VXADSDK>& c) {
  // The texts are the names under which the layer's messages arrive. A method can be renamed
  // freely, but its text must stay in step with the sender.
  c.op("onShowSuccessCallback", &VXADSDK::onShowSuccessCallback)
      .op("onShowFailedCallback", &VXADSDK::onShowFailedCallback)
      .op("onADCompleteCallback", &VXADSDK::onADCompleteCallback)
      .op("onADClickCallback", &VXADSDK::onADClickCallback)
      .op("onADCloseCallback", &VXADSDK::onADCloseCallback)
      .op("onBannerLoadedCallback", &VXADSDK::onBannerLoadedCallback)
      .op("onBannerShowCallback", &VXADSDK::onBannerShowCallback)
      .op("onBannerCloseCallback", &VXADSDK::onBannerCloseCallback)
      .op("onBannerErrorCallback", &VXADSDK::onBannerErrorCallback);
}

VXADSDK& VXADSDK::Instance(eng::Engine& engine) {
  if (VXADSDK* live = registered(engine)) return *live;
  // The object's name is part of the contract with the layer, which addresses its answers to it.
  eng::SceneObject& holder = engine.create_object(kObjectName);
  VXADSDK& made = holder.add_component<VXADSDK>();
  // The object is active, so the new behaviour woke inside add_component and registered.
  return made;
}

bool VXADSDK::Initialized(eng::Engine& engine) {
  VXADSDK* live = registered(engine);
  // Only looks, and unlike Instance creates nothing. The flag tells that awake ran to its end, not
  // that the layer's own initialize was called.
  return live && live->m_bInitialized;
}

void VXADSDK::awake() {
  // A second instance removes its whole object and leaves before registering, so the first one
  // keeps its pending pair and its listener.
  if (VXADSDK* live = registered(engine()); live && live != this) {
    engine().destroy(object());
    return;
  }
  register_instance(*this);
  // Answers can arrive after a scene change, so the object and the actions it holds must outlive
  // the scene that started the show.
  engine().keep_across_loads(object());
  m_bInitialized = true;
}

void VXADSDK::on_enable() {
  // Takes the empty slot again when no instance is registered. An object already due for
  // destruction must not take it, or later lookups would find a dying instance.
  if (!registered(engine()) && !destroy_pending()) register_instance(*this);
}

eng::BridgeObject VXADSDK::layer() {
  eng::BridgeClass layer_class(engine(), MGR_CLASS_NAME);
  layer_class.construct();
  // The shared object is fetched for each call and no handle is kept between calls.
  return layer_class.call_static<eng::BridgeObject>("GetInstance");
}

void VXADSDK::Initialize() { layer().call("initialize"); }

void VXADSDK::SetBannerLayoutGravity(int32_t gravity) {
  layer().call("setBannerLayoutGravity", gravity);
}

void VXADSDK::ReportCustomEvent(const std::string& eventId, const std::optional<AdValueMap>& map) {
  // Text in the map that is not valid UTF-8 makes dump throw, and the event then does not reach
  // the layer.
  std::string json = map ? nlohmann::json(*map).dump() : std::string();
  layer().call("reportCustomEvent", eventId, json);
}

void VXADSDK::ShowBannerAd() { layer().call("showBannerAd"); }
void VXADSDK::HideBannerAd() { layer().call("hideBannerAd"); }

// This is a loop because a failure action may itself start a show and so fill the pair again. Say
// A is pending and B is requested: A's failure runs and starts C, which becomes the pending pair;
// the next pass fails C, and only then is B stored.
void VXADSDK::replace_pending(AdAction success, AdAction failure) {
  // One pair serves every show: a show still waiting for its answer is answered now, so that
  // its caller is not left waiting and no later message runs the wrong caller's action twice.
  while (successAction || failAction) {
    AdAction earlier = std::move(failAction);
    // Both members are emptied before the action runs, so a show started inside it finds no
    // pending pair. The explicit nullptr is needed because a moved-from action is not guaranteed
    // to be empty.
    successAction = nullptr;
    failAction = nullptr;
    log().warning("[VXADSDK] a new show replaces one still pending: the earlier one fails");
    // The failure action may be empty when the caller gave only a success action; the earlier pair
    // is then dropped without a call.
    if (earlier) earlier();
  }
  successAction = std::move(success);
  failAction = std::move(failure);
}

void VXADSDK::ShowInterstitialAd(AdAction success, AdAction failure) {
  // Storing the pair first means that an answer sent while the layer call is still running finds
  // this show's actions and not those of an earlier one.
  replace_pending(std::move(success), std::move(failure));
  layer().call("showInterstitialAd");
}

void VXADSDK::ShowVideoAd(AdAction success, AdAction failure) {
  replace_pending(std::move(success), std::move(failure));
  layer().call("showVideoAd");
}

void VXADSDK::ShowInterstitialAdWithTimeInterval(AdAction success, AdAction failure) {
  replace_pending(std::move(success), std::move(failure));
  layer().call("showInterstitialAdWithTimeInterval");
}

void VXADSDK::EnableDebugOutput() { layer().call("enableDebugOutput"); }
void VXADSDK::ShowTestPanel() { layer().call("showTestPanel"); }

void VXADSDK::onShowFailedCallback(const std::string&) {
  log().debug("onShowFailedCallback");
  if (!failAction) {
    log().debug("onShowFailedCallback - failAction is null");
    return;
  }
  // The pair is spent by its answer: a repeated message finds nothing to run.
  AdAction fail = std::move(failAction);
  successAction = nullptr;
  failAction = nullptr;
  // Runs from a local copy after the members are cleared. If the clearing came afterwards, a show
  // started by this action would lose its new pair.
  fail();
}

// Completion does not settle a show: it is only logged, and the success action waits for the close
// message.
void VXADSDK::onADCompleteCallback(const std::string&) { log().debug("onADCompleteCallback"); }
void VXADSDK::onADClickCallback(const std::string&) { log().debug("onADClickCallback"); }

void VXADSDK::onADCloseCallback(const std::string&) {
  log().debug("onADCloseCallback");
  // After a failure answer the pair is empty, so a close message that follows it ends here and the
  // caller does not get both results.
  if (!successAction) {
    log().debug("onADCloseCallback - successAction is null");
    return;
  }
  AdAction success = std::move(successAction);
  successAction = nullptr;
  failAction = nullptr;
  // Called last for the same reason as the failure action: it may start the next show.
  success();
}

void VXADSDK::onBannerShowCallback(const std::string& message) {
  // Without a listener the message is dropped, not kept for one set later.
  if (bannerListener) bannerListener->onBannerShow(message);
}

void VXADSDK::onBannerCloseCallback(const std::string& message) {
  if (bannerListener) bannerListener->onBannerClose(message);
}

void VXADSDK::onBannerErrorCallback(const std::string& message) {
  if (bannerListener) bannerListener->onBannerError(message);
}

}  // namespace vennix
