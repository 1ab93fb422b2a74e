// The stage root: stage start, pager and window-stack callbacks, night pictures, pause advert.
#include "runtime/stage/game.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "engine/assets/preferences.h"
#include "engine/reflect/dispatch.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/ads/video_ads.h"
#include "frontend/ads/wait_adview.h"
#include "frontend/scenes/stage_manager.h"
#include "runtime/data/main_controller.h"
#include "runtime/data/query_manager.h"
#include "runtime/objects/abcdefg.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/hint_controller.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/serif_controller.h"
#include "runtime/stage/controllers/upitem_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"
#include "runtime/stage/stage_number.h"
#include "stages/stage/stage_query.h"

namespace game {

namespace {

// Removal, attachment and the later lookup all build the name here, so they agree on the spelling:
// 7 gives "Stage7", with no zero padding.
std::string stage_script_name(int stage) {
  return "Stage" + std::to_string(stage);
}

// Shows `text` in the object's Text; false when there is no object or no Text on it.
bool show_text(eng::SceneObject* object, const std::string& text) {
  eng::Text* label = object ? object->get_component<eng::Text>() : nullptr;
  if (!label) return false;
  label->text = text;
  return true;
}

// A number as the game's log lines print it: "10", "10.5".
std::string format_seconds(float seconds) {
  std::ostringstream out;
  out << seconds;
  return out.str();
}

// The first pager rule of the current section for the page row `index`; null when the index is
// outside the pager's settings or no rule matches.
const ScreenController::ScreenRule* rule_for(const ScreenController& pager, int index) {
  // A row number counts within one section, so the section has to match as well; with two rules
  // for row 0, the one of the pager's current section is taken.
  if (index < 0 || index >= static_cast<int>(pager.settings.size())) return nullptr;
  for (const auto& rule : pager.screenRules) {
    if (rule.section == pager.currentSection && rule.row == index) return &rule;
  }
  return nullptr;
}

}  // namespace

// The inject ids must equal, case included, those `ProviderInstaller::install_bindings` binds: the
// member `queryManager` is asked for as "QueryManager". Renaming one side alone breaks the match.
void Game::describe(eng::ClassBuilder<Game>& c) {
  c.inject("gameController", &Game::gameController)
      .inject("itemController", &Game::itemController)
      .inject("hintController", &Game::hintController)
      .inject("upwinController", &Game::upwinController)
      .inject("upitemController", &Game::upitemController)
      .inject("screenController", &Game::screenController)
      .inject("serifController", &Game::serifController)
      .inject("QueryManager", &Game::queryManager)
      .inject("Screens", &Game::Screens)
      .inject("UpWindow", &Game::UpWindow)
      .inject("UpItem", &Game::UpItem)
      .inject("StageQuery", &Game::StageQuery)
      .field("WaitAdView", &Game::WaitAdView)
      .field("Header", &Game::Header)
      .field("map", &Game::map)
      .field("Rain", &Game::Rain)
      .field("NightSettings", &Game::NightSettings)
      .property("total_sec", &Game::total_sec)
      .property("AllowExecInit", &Game::AllowExecInit)
      .op("recieve_stagequery", &Game::recieve_stagequery)
      .op("RefWin", &Game::RefWin);
}

// ---- stage start

void Game::start() {
  AllowExecInit = false;
  log().debug("Game Start");
  // Both delegates are set ahead of the holder check, so they are in place even when no stage
  // starts.
  screenController->screenDelegate = eng::Ref<eng::Component>(this);
  upwinController->upwinDelegate = eng::Ref<eng::Component>(this);
  StageManager* holder = live_stage_manager(engine());
  if (!holder) {
    log().warning("Game: no StageManager in the loaded scenes; no stage starts");
    return;
  }
  const int stage = holder->stageno;
  StartStage(stage);
  log().debug("stagenumstagenum === " + std::to_string(stage));
  ShowStartTexts(stage);
  if (stage > 2 && Rain) Rain->set_active(true);
}

// Only begins the start: old stage scripts go first, then the replay runs, and the rest waits in
// `WaitStart`. Attaching the new script before the removal would expose it to that removal, since
// its name is in the same range.
void Game::StartStage(int stage) {
  RemoveStageScripts();
  // Synchronous with the shipped sheets: `recieve_stagequery` is set before this returns.
  StageQuery->init_stagequery(stage);
  // The routine polls a flag instead of waiting for a call, so a replay that has already reported
  // by now is not missed.
  start_routine(WaitStart(stage), "WaitStart");
}

void Game::RemoveStageScripts() {
  for (int i = 0; i < kStageScriptSlots; ++i) {
    const std::string name = stage_script_name(i);
    // The whole class name is compared, so slot 1 matches "Stage1" and leaves "Stage10" to its own
    // turn.
    for (auto& component : object().components()) {
      if (component->class_name() == name) engine().destroy(*component);
    }
  }
}

// The gate opens on the update after the sum reaches 2.0 s, not on the one that reaches it. With
// frames of 0.5 s, the fourth update brings `Seconds` to 2.0 and still leaves the flag false; the
// fifth sets it. `Seconds` then stops growing.
void Game::update() {
  if (Seconds < kStartWaitSeconds) {
    Seconds += static_cast<float>(engine().time().delta_time());
    AllowExecInit = false;
  } else {
    AllowExecInit = true;
  }
}

// Two independent signals must both hold: the replay's report through `recieve_stagequery` and the
// time gate that `update` opens. Whichever comes last releases the stage script.
eng::Routine Game::WaitStart(int stage) {
  // Checks at once, then every 0.1 s of game time.
  while (!(recieveStageQuery && AllowExecInit)) co_await eng::wait_seconds(kCheckSeconds);
  AttachStageScript(stage);
}

// The script is created by class name through the registry, so this code needs no stage script's
// header. When the class is unknown or cannot be created, only the script, director and dialogue
// steps are skipped; the pages, the item data and `SetUp` still run.
void Game::AttachStageScript(int stage) {
  const std::string name = stage_script_name(stage);
  const eng::ClassInfo* info = engine().registry().find(name);
  if (info && info->creatable()) {
    // Added scripts are injected as they are added, so the stage script's fields are filled
    // before its creation step.
    object().add_component(name);
    gameController->StageName = "STAGE" + std::to_string(stage);
    // Must be set before `SetUp`, because `LayNightPictures` decides by this field and not by a
    // stage argument.
    gameController->StageNo = stage;
    serifController->loadSerif(stage);
    gameController->initGameComplete();
  } else {
    log().warning("Game: no stage script class " + name);
  }
  // The pages come after the stage script, so it is already on this object when `OnAttachScript`
  // runs. Each page gets its data source first and the attach call second; pages that are gone or
  // carry no `ABCDEFG` are passed over.
  for (const auto& setting : screenController->settings) {
    eng::SceneObject* page = setting.obj.get();
    ABCDEFG* screen = page ? page->get_component<ABCDEFG>() : nullptr;
    if (!screen) continue;
    screen->InitDataSource();
    screen->OnAttachScript();
  }
  upitemController->InitItemDataSource();
  SetUp(stage);
}

void Game::SetUp(int stage) {
  screenController->ScrollSnapReload(0);
  if (StageManager* holder = live_stage_manager(engine())) {
    // The number is read again from the live holder, not taken from `stage`, which here serves
    // only the log line. Without a holder or a matching script the offset step is skipped.
    if (eng::Component* script = object().get_component(stage_script_name(holder->stageno))) {
      eng::CallResult result = eng::call(*script, "ScreenOffset");
      // "ScreenOffset" is optional: a stage script that does not have it is normal and stays
      // silent. Any other failure is logged, and the set-up goes on to the night pictures.
      if (result.status != eng::CallStatus::kDone &&
          result.status != eng::CallStatus::kNoSuchOperation) {
        log().error("Game: ScreenOffset: " + std::string(eng::to_string(result.status)) + " " +
                    result.error);
      }
    }
  }
  LayNightPictures();
  log().debug("Game: set-up of stage " + std::to_string(stage) + " done");
}

// Called from `start` right after `StartStage`, so the texts do not wait for the 2.0 s gate. One
// goal text serves both the chapter card and the header, and a missing card, header or label just
// leaves its text out.
void Game::ShowStartTexts(int stage) {
  const std::string goal = gameController->StartMessageShow(stage);
  if (eng::SceneObject* card = gameController->ChapterWindow.get()) {
    show_text(card->find_child("st"), "STAGE " + std::to_string(stage));
    show_text(card->find_child("ChapterText"), goal);
  }
  if (eng::SceneObject* header = Header.get()) show_text(header->find("Terms/Text"), goal);
}

// ---- night pictures

eng::Ref<eng::SceneObject> Game::RefWin(int type) {
  // The bound keeps the letter within A to Z: type 0 reads "WinA", type 2 "WinC", type 25 "WinZ".
  // A letter the window stack has no property for fails the read and gives null, as does a value
  // that is not a scene object.
  if (type < 0 || type >= 26 || !upwinController) return nullptr;
  const std::string property = std::string("Win") + static_cast<char>('A' + type);
  eng::CallResult result = eng::read_property(*upwinController, property);
  if (!result.done()) return nullptr;
  return result.value.as<eng::Ref<eng::SceneObject>>().value_or(nullptr);
}

void Game::LayNightPictures() {
  if (!gameController || gameController->StageNo < kFirstNightStage) return;
  std::vector<eng::SceneObject*> windows;
  // The children of all six groups go into one list, in group order. The raw pointers are used
  // only within this call.
  for (int type = 0; type < kNightGroups; ++type) {
    eng::Ref<eng::SceneObject> group = RefWin(type);
    if (!group) continue;
    for (auto& child : group->children()) windows.push_back(child.get());
  }
  for (const NightSetting& setting : NightSettings) {
    // The first match wins, so if "WinA" and "WinC" both hold a child of that name, the one in
    // "WinA" gets the picture.
    auto found = std::find_if(windows.begin(), windows.end(),
                              [&](eng::SceneObject* w) { return w->name() == setting.Key; });
    if (found == windows.end()) continue;
    if (auto* image = (*found)->get_component<eng::Image>()) image->sprite = setting.Sprite;
    // Runs even when the window has no Image to change. "obj1" keeps whatever active state it had;
    // it is not switched on.
    for (auto& part : (*found)->children()) {
      if (part->name() != "obj1") part->set_active(false);
    }
  }
}

// ---- pager callbacks

void Game::OnBeginTransMove(ScreenController&, int) {}

// Passes the new area's id to the window stack and its caption to the label. A row without a rule
// leaves both as they were.
void Game::OnEndTransMove(ScreenController& controller, int index) {
  const ScreenController::ScreenRule* rule = rule_for(controller, index);
  if (!rule) return;
  if (upwinController) upwinController->setCurrentScreen(rule->id);
  if (eng::SceneObject* label = map.get()) show_text(label->find_child("Text"), rule->description);
}

// A rule's id and a setting's name are the link between the two pager tables. The search ends at
// the first setting of that name, even if its page has no `ABCDEFG` to notify.
void Game::OnCompleteMove(ScreenController& controller, int index) {
  const ScreenController::ScreenRule* rule = rule_for(controller, index);
  if (!rule) return;
  for (const auto& setting : controller.settings) {
    if (setting.name != rule->id) continue;
    eng::SceneObject* page = setting.obj.get();
    if (ABCDEFG* screen = page ? page->get_component<ABCDEFG>() : nullptr) screen->OnShowScreen();
    return;
  }
}

// ---- background time and the pause advert

void Game::on_application_pause(bool paused) {
  log().debug(std::string("OnApplicationPause === ") + (paused ? "True" : "False"));
  // A second pause before any focus overwrites the first, so the time counts from the latest one.
  if (paused) pause_time = engine().clock().now_ms();
}

void Game::on_application_focus(bool focused) {
  log().debug(std::string("OnApplicationFocus === ") + (focused ? "True" : "False"));
  if (!focused) return;
  // Only the time since a recorded pause counts; a focus change without one adds nothing.
  if (pause_time) {
    // Whole seconds only: 2900 ms counts as 2, and the rest is dropped. This is wall-clock time,
    // so a clock set back while away could give a negative span, which counts as 0.
    const int64_t away = std::max<int64_t>(0, (engine().clock().now_ms() - *pause_time) / 1000);
    // Caps the sum at the largest int: with 5 left below it and 60 s away, only 5 are added.
    const int64_t room = std::numeric_limits<int>::max() - total_sec;
    total_sec += static_cast<int>(std::min(away, room));
    // Cleared so that another focus without a new pause does not count the same span twice.
    pause_time.reset();
  }
  log().debug("現在カウント中です === " + std::to_string(total_sec) + "秒経過");
  const float limit = engine().service<eng::Preferences>().get_float(
      kPauseLimitKey, MainController::PAUSELIMITSECOUND);
  // The total must exceed the limit: with a limit of 10, a total of 10 returns and 11 goes on.
  if (!(limit < static_cast<float>(total_sec))) return;
  // While a reward video is not stopped, `total_sec` is kept, so the next focus tests the limit
  // again.
  if (VideoAds::Instance(engine()).isRewardStat == VideoAds::REWARD_PLAY_STAT::STOP) {
    OfferPauseAds(limit);
  } else {
    log().debug("現在リワード再生中なのでインステの再生を中止します。");
  }
}

void Game::OfferPauseAds(float limit) {
  log().debug("バックグラウンドに落ちて" + format_seconds(limit) +
              "秒経過したのでインステ動画を出す");
  // Stock is checked before the counter is cleared, so with none available the time collected so
  // far survives and a later focus can offer the advert. Once past this check the count restarts
  // at 0, even if the view or its script is missing.
  if (!VideoAds::Instance(engine()).isAvailable_Interstitial()) {
    log().debug("インタースティシャル動画在庫なし");
    return;
  }
  total_sec = 0;
  pause_time.reset();
  eng::SceneObject* view = WaitAdView.get();
  if (!view) {
    log().warning("Game: no WaitAdView; the pause advert is not shown");
    return;
  }
  view->set_active(true);
  if (auto* wait = view->get_component<WaitAdview>()) {
    wait->StartPauseAds();
  } else {
    log().warning("Game: WaitAdView has no WaitAdview script");
  }
}

void Game::on_application_quit() {
  log().debug("OnApplicationQuit");
}

}  // namespace game
