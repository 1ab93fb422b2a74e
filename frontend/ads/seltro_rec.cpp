// The start-up sequence, the kit's callback and the rating check.
#include "frontend/ads/seltro_rec.h"

#include <algorithm>
#include <memory>

#include "antiaddiction/core/anti_addiction_kit.h"
#include "engine/bridge/runtime_info.h"
#include "engine/core/scene_object.h"
#include "frontend/ads/game_ad_manager.h"
#include "vennix/core/game_consts.h"
#include "vennix/core/vennix_app_rate.h"
#include "vennix/core/vx_core_utils.h"
#include "vennix/events/vennix_system.h"
#include "vennix/events/vx_app_state.h"
#include "vennix/prefs/x_player_prefs.h"
#include "vennix/trackers/vennix_tracker_mgr.h"
#include "vennix/web/simple_webview.h"

namespace game {

namespace {

// The cached instance of one engine.
struct SeltroRecStore : eng::EngineService {
  explicit SeltroRecStore(eng::Engine&) {}
  // Tested before use; when it is empty, Instance searches the scene again and refills it.
  eng::Ref<SeltroRec> rec;
};

// The kit's callback, holding the start-up object weakly.
class KitCallback : public IAntiAddictionCallback {
 public:
  explicit KitCallback(SeltroRec& rec) : rec_(rec) {}
  void onAntiAddictionResult(int32_t code, const std::string& msg) override {
    // The kit keeps this callback and may call it after the start-up object is gone; the call is
    // then dropped.
    if (rec_) rec_->onAntiAddictionResult(code, msg);
  }
  void onQuitGameProcess() override {
    if (rec_) rec_->onQuitGameProcess();
  }

 private:
  eng::Ref<SeltroRec> rec_;
};

}  // namespace

void SeltroRec::describe(eng::ClassBuilder<SeltroRec>& c) {
  // The names are plain strings and do not follow when a method is renamed, so whatever looks an
  // operation up by name depends on them staying the same.
  c.op("ShowBanner", &SeltroRec::ShowBanner)
      .op("fcm", &SeltroRec::fcm)
      .op("Login", &SeltroRec::Login)
      .op("onQuitGameProcess", &SeltroRec::onQuitGameProcess)
      .op("DeleteAllRealName", &SeltroRec::DeleteAllRealName)
      .op("OnGameRefocused", &SeltroRec::OnGameRefocused)
      .property("app_start_times", &SeltroRec::app_start_times)
      .property("count", &SeltroRec::count);
}

SeltroRec* SeltroRec::Instance(eng::Engine& engine) {
  SeltroRecStore& store = engine.service<SeltroRecStore>();
  if (store.rec) return store.rec.get();
  // The first search result is cached for later calls. With no instance in the scene the error is
  // logged and callers get null.
  if (SeltroRec* found = engine.find_component<SeltroRec>(true)) {
    store.rec = found;
    return found;
  }
  engine.log().error("SeltroRecis nothing");
  return nullptr;
}

void SeltroRec::awake() {
  // Only the instance that Instance() returns may run the start-up. A second copy, for example
  // from loading its scene again, removes its own object here before it can repeat the steps
  // below.
  if (Instance(engine()) != this) {
    engine().destroy(object());
    return;
  }
  engine().keep_across_loads(object());
  vennix::VennixSystem::InitAllSystem(engine());
  // Has to come before GameAdManager's Init further down, which reads the advert removal flag from
  // the preferences.
  vennix::XPlayerPrefs::Init(engine());
  vennix::VennixAppRate::Init(engine());
  vennix::VXAppState& state = vennix::VXAppState::Instance(engine());
  state.Initialize();
  // The bound action can outlive this object, so it holds a Ref and tests it instead of capturing
  // this.
  eng::Ref<SeltroRec> self(*this);
  state.BindEvent_OnGameIsFocused(
      [self] {
        if (self) self->OnGameRefocused();
      },
      kRefocusActionName);
  // ShowBanner tests the removal flag that Init reads on the next line, so the wait in call_after
  // must keep it from running first.
  start_routine(call_after(kBannerDelay, &SeltroRec::ShowBanner), "ShowBanner");
  GameAdManager::Instance(engine()).Init();
  start_routine(call_after(kFcmDelay, &SeltroRec::fcm), "fcm");
}

eng::Routine SeltroRec::call_after(double seconds, void (SeltroRec::*call)()) {
  co_await eng::wait_seconds(seconds);  // game time: stands still under an advert
  (this->*call)();
}

void SeltroRec::ShowBanner() {
  GameAdManager::Instance(engine()).ShowBanner();
}

void SeltroRec::fcm() {
  // With the switch off, the kit, the login and the rating check that a successful login starts
  // are all skipped.
  if (!vennix::VXCoreUtils::GetGameConf(engine()).ShowFcm) return;
  try {
    AntiAddictionKit::init(engine(), vennix::GameConsts::BUNDLE_ID(engine()),
                           std::make_shared<KitCallback>(*this));
  } catch (const std::exception& e) {
    // The region could not be told (plug-in missing or failing): the game goes on without it.
    log().error(std::string("SeltroRec: the anti-addiction kit did not start: ") + e.what());
    return;
  }
  Login();
}

void SeltroRec::Login() {
  eng::Ref<SeltroRec> self(*this);
  AntiAddictionKit::login(engine(), std::make_shared<SrvLoginListener>(
                                        [self](const LoginResponseData&) {
                                          // The answer may arrive after this object is gone, so
                                          // the reference is tested before the rating routine is
                                          // started on it.
                                          if (self)
                                            self->start_routine(self->TryRateStars(),
                                                                "TryRateStars");
                                        },
                                        [self](const std::string&) {
                                          if (self) self->log().warning("登陆失败");
                                        }));
}

// The kit's result codes are not acted on; the outcome of a login arrives through the listener
// made in Login.
void SeltroRec::onAntiAddictionResult(int32_t, const std::string&) {}

void SeltroRec::onQuitGameProcess() {
  // The platform's own way of quitting is tried first, and the engine quits directly only when
  // that throws.
  try {
    vennix::VXCoreUtils::ExecApplicationQuit(engine());
  } catch (const std::exception& e) {
    log().error(std::string("SeltroRec: the platform quit failed, quitting here: ") + e.what());
    engine().quit();
  }
}

void SeltroRec::DeleteAllRealName() {
  AntiAddictionKit::DeleteData(engine());
}

eng::Routine SeltroRec::TryRateStars() {
  // A start without a network ends here and is not counted.
  if (!engine().service<eng::RuntimeInfo>().network_reachable()) co_return;
  co_await eng::wait_seconds(kRateDelay);
  // A damaged or hand-edited count is brought back into range before it is raised.
  const int32_t stored =
      std::clamp(vennix::XPlayerPrefs::GetInt(engine(), kStartTimesKey, 0), 0, kMaxStartTimes);
  app_start_times = stored + 1;
  // Stored counts of 0 and 1 show nothing. Counts of 2 to 4 open the web page, 5 and 6 ask for a
  // rating instead, and from 7 on the page is opened again.
  if (app_start_times > 2) {
    if (stored == 5 || stored == 6) {
      vennix::VennixAppRate::ShowRateApp(engine());
    } else {
      ShowSeltroAd(engine());
    }
  }
  // stored + 1 can pass the limit by one; capping it keeps the saved count within the range that
  // the clamp above accepts.
  app_start_times = std::min(app_start_times, kMaxStartTimes);
  vennix::XPlayerPrefs::SetInt(engine(), kStartTimesKey, app_start_times);
  vennix::XPlayerPrefs::Save(engine());
  log().debug("app start times" + std::to_string(app_start_times));
}

void SeltroRec::ShowSeltroAd(eng::Engine& engine) {
  // The page is optional per game configuration. The callback handed over below is empty, so
  // nothing here waits for the page.
  if (!vennix::VXCoreUtils::GetGameConf(engine).ShowSeltroAd) return;
  vennix::SimpleWebview::ShowWebviewInformation(
      engine, vennix::GameConsts::BUNDLE_ID(engine),
      vennix::VennixTrackerMgr::Instance(engine).GetChannelID(),
      engine.service<eng::RuntimeInfo>().platform(), [] {});
}

void SeltroRec::OnGameRefocused() {
  ++count;
  // The first return to the game is only counted. The second, outside the editor, logs and sets
  // isShownAd, after which later calls stop here while count keeps rising.
  if (count < 2 || isShownAd || engine().service<eng::RuntimeInfo>().is_editor()) return;
  log().debug("OnGameRefocused");
  isShownAd = true;
}

}  // namespace game
