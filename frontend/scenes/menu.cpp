// Menu window.
#include "frontend/scenes/menu.h"

#include <algorithm>
#include <limits>

#include "engine/assets/preferences.h"
#include "engine/reflect/dispatch.h"
#include "engine/scene/scene_loader.h"
#include "frontend/ads/video_ads.h"
#include "frontend/ads/wait_adview.h"
#include "frontend/scenes/director_link.h"
#include "frontend/sound/sound_manager.h"
#include "frontend/ui/url_opener.h"
#include "runtime/data/main_controller.h"

namespace game {

namespace {
// Runs the in-stage menu window and decides when opening it also brings up an interstitial.
// MenuClose() stamps the time, and the next MenuShow() adds the whole seconds since then to a
// running total and counts the opening; once total and count both reach their limits,
// Showwaitadview() clears them and starts the wait view. start() has to run first, because it
// finds the director, the sound buttons and the wait view that the handlers use. The mute state is
// kept in the preferences, so the two sound buttons are set from there and not from a field.
constexpr const char* kMenuLimitSecondKey = "MENU_LIMIT_SECOUND";
constexpr const char* kMenuLimitCountKey = "MENU_LIMIT_COUNT";
constexpr const char* kPauseLimitSecondKey = "PAUSE_LIMIT_SECOUND";
}  // namespace

void Menu::describe(eng::ClassBuilder<Menu>& c) {
  c.field("gameController", &Menu::gameController)
      .field("TitleBtn", &Menu::TitleBtn)
      .field("RetryBtn", &Menu::RetryBtn)
      .field("StageselectBtn", &Menu::StageselectBtn)
      .field("CloseBtn", &Menu::CloseBtn)
      .field("GameBtn", &Menu::GameBtn)
      .field("LineBtn", &Menu::LineBtn)
      .field("ThutorialBtn", &Menu::ThutorialBtn)
      .field("LineWindow", &Menu::LineWindow)
      .field("RainScript2DObj", &Menu::RainScript2DObj)
      .field("audiosources", &Menu::audiosources)
      .op("MenuShow", &Menu::MenuShow)
      .op("MenuClose", &Menu::MenuClose)
      .op("Showwaitadview", &Menu::Showwaitadview)
      .op("TutotialShow", &Menu::TutotialShow)
      .op("SoundInit", &Menu::SoundInit)
      .op("SoundMuteToggle", &Menu::SoundMuteToggle)
      .op("SoundKirikae", &Menu::SoundKirikae);
}

int64_t Menu::now() const {
  return engine().clock().now_ms();
}

int Menu::stage_no() {
  return director_link::stage_no(engine(), director_);
}

// A button the scene left unset is skipped, so start() can pass each one without checking it
// first.
void Menu::bind(const eng::Ref<eng::Button>& button, void (Menu::*handler)()) {
  if (!button) return;
  eng::Ref<Menu> self(this);
  button->on_click.add([self, handler] { ((*self).*handler)(); });
}

void Menu::start() {
  director_ = director_link::find(engine(), gameController);
  WaitAdView = engine().find("UI/WaitAdview", true);
  SoundOnBtn = object().find_child("SoundonBtn");
  SoundOffBtn = object().find_child("SoundoffBtn");
  querymanagerObject = engine().find("Utili/DB Manager", true);
  if (querymanagerObject) querymanager = querymanagerObject->get_component<QueryManager>();

  // Both sound buttons get the same handler: SoundMuteToggle() goes by the stored setting, not by
  // which button was clicked.
  for (auto& holder : {SoundOnBtn, SoundOffBtn}) {
    if (auto* button = holder ? holder->get_component<eng::Button>() : nullptr) {
      bind(eng::Ref<eng::Button>(button), &Menu::SoundMuteToggle);
    }
  }
  SoundInit();
  bind(TitleBtn, &Menu::OnTitle);
  bind(RetryBtn, &Menu::OnRetry);
  bind(StageselectBtn, &Menu::OnStageSelect);
  bind(CloseBtn, &Menu::OnClose);
  bind(GameBtn, &Menu::OnDeveloperPage);
  bind(LineBtn, &Menu::OnLine);
  bind(ThutorialBtn, &Menu::TutotialShow);
  // The button is hidden after it is bound, so a click can reach OnDeveloperPage() only once
  // something shows it again.
  if (GameBtn) GameBtn->object().set_active(false);
}

void Menu::OnTitle() {
  // Both buttons go dead before the load is requested, so neither can be clicked again while it is
  // under way.
  for (auto* button : {&TitleBtn, &RetryBtn}) {
    if (*button) (*button)->interactable = false;
  }
  director_link::load_scene(engine(), "TitleScene");
  MainController::PlaySE_UI_btn(engine());
}

void Menu::OnRetry() {
  MainController::PlaySE_UI_btn(engine());
  director_link::load_scene(engine(), "Game");
}

void Menu::OnStageSelect() {
  MainController::PlaySE_UI_btn(engine());
  director_link::load_scene(engine(), "StageSelectScene");
}

void Menu::OnClose() {
  // MenuClose() may run more than once for the same closing without harm: it sets the same states
  // again and pause_time takes the later stamp.
  director_link::call(engine(), "MenuWindowClose", director_);
  MenuClose();
}

void Menu::OnDeveloperPage() {
  engine().service<UrlOpener>().open(MainController::DEVELOPPER_ANDROID_URL);
}

void Menu::OnLine() {
  if (LineWindow) LineWindow->set_active(true);
  MainController::PlaySE_UI_btn(engine());
}

// Null when the list is empty or its first element is unset, so callers test the result before
// using it.
eng::AudioSource* Menu::rain_source() const {
  return audiosources.empty() ? nullptr : audiosources[0].get();
}

void Menu::MenuShow() {
  auto& prefs = engine().service<eng::Preferences>();
  object().set_active(true);
  // From stage 3 on, the rain's source is fetched anew at each opening. SoundMuteToggle() uses the
  // same stage test before it touches the source.
  if (stage_no() > 2 && RainScript2DObj) {
    if (audiosources.empty()) audiosources.resize(1);
    audiosources[0] = RainScript2DObj->get_component<eng::AudioSource>();
  }
  // The flag is set by MenuClose(), so the first opening is not counted: there is no earlier
  // closing to measure from.
  if (ismenushowflg) {
    ++showcnt;
    int64_t at = now();
    focus_time = at;
    // Milliseconds since the last closing. Closed at 10,000 and reopened at 75,900, the span is
    // 65,900, which adds 65 seconds: a total of 20 becomes 85.
    span = at - pause_time;
    // Whole seconds, the fraction dropped; a span from the smallest date-time saturates.
    int64_t seconds = static_cast<int64_t>(total_sec) + span / 1000;
    // The sum is taken in 64 bits because the distance from kMinDateTime to 1970 alone,
    // 62,135,596,800 seconds, does not fit in 32.
    total_sec = static_cast<int32_t>(std::clamp<int64_t>(
        seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    // Moving the stamp up to now keeps the same interval from being added twice if the menu is
    // shown again without a closing in between.
    pause_time = at;
    log().debug("現在カウント中です === " + std::to_string(total_sec) + "秒経過");
    log().debug("現在のメニュー表示回数 === " + std::to_string(showcnt));
    log().debug(std::to_string(prefs.get_float(kPauseLimitSecondKey, 0.0f)));
  }
  // Stored limits win over the built-in ones, and both must be reached: with limits of 60 seconds
  // and 3 openings, 85 seconds and 2 openings are not enough. The check also runs on an uncounted
  // opening, where zero counters pass only limits of 0 or below.
  float limit_seconds = prefs.get_float(kMenuLimitSecondKey, MainController::MENULIMITSECOUND);
  int limit_count = prefs.get_int(kMenuLimitCountKey, MainController::MENULIMITCOUNT);
  if (limit_seconds <= static_cast<float>(total_sec) && showcnt >= limit_count) Showwaitadview();
}

void Menu::MenuClose() {
  object().set_active(false);
  // The messenger window lives inside the menu: left open, it would greet the next opening.
  if (LineWindow) LineWindow->set_active(false);
  ismenushowflg = true;
  pause_time = now();
}

void Menu::Showwaitadview() {
  // With no video in stock the counters are left alone, so the next opening that meets the limits
  // tries again.
  if (!VideoAds::Instance(engine()).isAvailable_Interstitial()) {
    log().debug("インタースティシャル動画在庫なし");
    return;
  }
  // The counters start over before the view is looked at, so this happens even when there is no
  // view. The next MenuClose() replaces the placeholder in pause_time with a real time.
  focus_time = kMinDateTime;
  pause_time = kMinDateTime;
  total_sec = 0;
  showcnt = 0;
  if (!WaitAdView) {
    log().warning("Menu: no wait view \"UI/WaitAdview\"");
    return;
  }
  WaitAdView->set_active(true);
  if (auto* view = WaitAdView->get_component<WaitAdview>()) view->StartPauseAds();
}

void Menu::TutotialShow() {
  eng::PrefabPtr prefab = engine().service<eng::SceneLoader>().load_prefab("Tutorial");
  eng::SceneObject* ui = engine().find("UI", true);
  if (prefab) engine().service<eng::SceneLoader>().instantiate(*prefab, ui);
  // Runs whether or not the prefab was loaded, so the request to close the menu is made either
  // way.
  director_link::call(engine(), "MenuWindowClose", director_);
}

void Menu::SoundInit() {
  // The setting says whether mute is on, so "OFF" means that sound plays. With nothing stored the
  // game counts as not muted.
  bool sound_on = engine().service<eng::Preferences>().get_string(SoundManager::kMuteSettingKey,
                                                                  "OFF") == "OFF";
  if (SoundOnBtn) SoundOnBtn->set_active(sound_on);
  if (SoundOffBtn) SoundOffBtn->set_active(!sound_on);
}

void Menu::SoundMuteToggle() {
  auto& prefs = engine().service<eng::Preferences>();
  SoundManager& sound = SoundManager::Instance(engine());
  bool rain = stage_no() > 2;
  // The stored value before the click picks the branch, and the new one is written and saved at
  // the end, so SoundInit() shows the same state next time. The rain has its own audio source and
  // is paused or resumed here beside the manager's mute.
  if (prefs.get_string(SoundManager::kMuteSettingKey, "OFF") == "OFF") {
    log().debug("サウンドをミュート");
    if (SoundOnBtn) SoundOnBtn->set_active(false);
    if (SoundOffBtn) SoundOffBtn->set_active(true);
    if (rain && rain_source()) rain_source()->pause();
    sound.MuteOn();
    prefs.set_string(SoundManager::kMuteSettingKey, "ON");
  } else {
    log().debug("サウンドをミュートを解除");
    if (SoundOffBtn) SoundOffBtn->set_active(false);
    if (SoundOnBtn) SoundOnBtn->set_active(true);
    sound.MuteOff();
    if (rain && rain_source()) rain_source()->play();
    prefs.set_string(SoundManager::kMuteSettingKey, "OFF");
  }
  prefs.save();
}

}  // namespace game
