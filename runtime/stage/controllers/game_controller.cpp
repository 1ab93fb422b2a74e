// The stage director: readiness, chapter card, dialogue relays, stage clear, windows, moves.
#include "runtime/stage/controllers/game_controller.h"

#include <algorithm>
#include <array>

#include "engine/assets/preferences.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/image.h"
#include "frontend/scenes/menu.h"
#include "frontend/scenes/stage_manager.h"
#include "frontend/scenes/tutotial.h"
#include "frontend/sound/sound_manager.h"
#include "frontend/ui/review_manager.h"
#include "frontend/ui/utilitie.h"
#include "runtime/data/main_controller.h"
#include "runtime/data/query_manager.h"
#include "runtime/data/records.h"
#include "runtime/data/sheet_text.h"
#include "runtime/stage/controllers/game_hooks.h"
#include "runtime/stage/controllers/hint_controller.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/serif_controller.h"
#include "runtime/stage/controllers/upitem_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"
#include "runtime/stage/fade/fade_manager.h"
#include "runtime/stage/stage_goals.h"
#include "runtime/stage/stage_number.h"
#include "runtime/util/bloker.h"

namespace game {

namespace {

// Runs a stage from loading to leaving. `start` launches `WaitComplete`, which polls three
// readiness flags set by the loaders' reports; once all are set, a tap on the chapter card fades
// it out and opens the stage with or without dialogue. While a dialogue block plays, its events
// are relayed to the stage's game script. A stage clear stores the flag, shows the result window
// and advances the stage number before the next scene can be requested. Callbacks left with the
// fader or the dialogue controller are tracked by tokens and removed when done or on destruction.
constexpr const char* kTutorialResource = "Tutorial";

// Accepts an empty reference, so window fields and list entries that were not set in the scene are
// skipped instead of being dereferenced.
void set_active(const eng::Ref<eng::SceneObject>& object, bool active) {
  if (eng::SceneObject* o = object.get()) o->set_active(active);
}

// The analytics hook records nothing; the line in the debug log shows that it was reached.
void fire_log(eng::Engine& engine, const std::string& text) {
  engine.log().debug("FireLog " + text);
  Utilitie::FireLog(engine, text);
}

}  // namespace

// The strings are the names by which members are reached from outside the class, and they need not
// match the C++ spelling: "QueryManager" fills `queryManager` and "RainPrefab2D" fills
// `rainprefab2d`. Renaming a member is harmless as long as its string stays. `bloker` and
// `ResultWindow` are listed twice, once as a field and once as a property.
void GameController::describe(eng::ClassBuilder<GameController>& c) {
  c.inject("gameController", &GameController::gameController)
      .inject("itemController", &GameController::itemController)
      .inject("hintController", &GameController::hintController)
      .inject("upwinController", &GameController::upwinController)
      .inject("upitemController", &GameController::upitemController)
      .inject("screenController", &GameController::screenController)
      .inject("serifController", &GameController::serifController)
      .inject("Screens", &GameController::Screens)
      .inject("UpWindow", &GameController::UpWindow)
      .inject("UpItem", &GameController::UpItem)
      .inject("QueryManager", &GameController::queryManager)
      .inject("RainPrefab2D", &GameController::rainprefab2d)
      .field("ChapterWindow", &GameController::ChapterWindow)
      .field("ResultWindow", &GameController::ResultWindow)
      .field("MenuHiddenObjects", &GameController::MenuHiddenObjects)
      .field("MenuWindow", &GameController::MenuWindow)
      .field("HintWindow", &GameController::HintWindow)
      .field("bloker", &GameController::bloker)
      .field("RainScript2DObj", &GameController::RainScript2DObj)
      .field("audiosources", &GameController::audiosources)
      .property("StageNo", &GameController::StageNo)
      .property("StageName", &GameController::StageName)
      .property("bloker", &GameController::bloker)
      .property("ResultWindow", &GameController::ResultWindow)
      .property("isHintComplete", &GameController::isHintComplete)
      .property("isSerifComplete", &GameController::isSerifComplete)
      .property("isGameComplete", &GameController::isGameComplete)
      .op("SerifShow", &GameController::SerifShow)
      .op("SerifCommonShow", &GameController::SerifCommonShow)
      .op("SerifShowBegin", &GameController::SerifShowBegin)
      .op("SerifShowNow", &GameController::SerifShowNow)
      .op("SerifShowFinish", &GameController::SerifShowFinish)
      .op("OnStageClearEvent", &GameController::OnStageClearEvent)
      .op("NextStage", &GameController::NextStage)
      .op("GoTitle", &GameController::GoTitle)
      .op("GoStageSelect", &GameController::GoStageSelect)
      .op("NextEscapeStage", &GameController::NextEscapeStage)
      .op("NextMinigameStage", &GameController::NextMinigameStage)
      .op("CallStageClear", &GameController::CallStageClear)
      .op("initGameComplete", &GameController::initGameComplete)
      .op("CsvLoadFinish", &GameController::CsvLoadFinish)
      .op("CSVLoadHintComplete", &GameController::CSVLoadHintComplete)
      .op("MenuWindowShow", &GameController::MenuWindowShow)
      .op("MenuWindowClose", &GameController::MenuWindowClose)
      .op("HintWindowShow", &GameController::HintWindowShow)
      .op("HintWindowClose", &GameController::HintWindowClose)
      .op("TutotialShow", &GameController::TutotialShow)
      .op("TutotialShow2", &GameController::TutotialShow2)
      .op("TutotialShow3", &GameController::TutotialShow3)
      .op("StartMessageShow", &GameController::StartMessageShow)
      .op("RainActive", &GameController::RainActive)
      .op("AddButton", &GameController::AddButton)
      .op("LocationMove", &GameController::LocationMove)
      .op("MoveBtnHide", &GameController::MoveBtnHide)
      .op("StageClearUPWindowCloseEvent", &GameController::StageClearUPWindowCloseEvent)
      .op("EscapeStageClearEvent", &GameController::EscapeStageClearEvent);
}

// ---- first frame and readiness

void GameController::start() {
  if (screenController) screenController->InitScreen();
  fademanager = &FadeManager::Instance(engine());
  // May be null. `NextButtonTimer` tests it again before it counts the stage up.
  stagemanager = live_stage_manager(engine());
  if (!stagemanager)
    log().warning("GameController: no StageManager; the next stage cannot be counted");
  // The card begins at full alpha with its parts visible and stays up while the data loads;
  // `ChapterStart` later fades this same image out.
  if (eng::SceneObject* card = ChapterWindow.get()) {
    if (auto* image = card->get_component<eng::Image>()) image->set_alpha(1.0f);
    for (const char* part : {"st", "window"}) {
      if (eng::SceneObject* child = card->find_child(part)) child->set_active(true);
    }
  }
  SoundManager::Instance(engine()).stopSE("takibi");
  // Cleared first so that the list holds the window's present children once each.
  // `ResultWindowShow` switches them all on after the background fade.
  ResultWindowParts.clear();
  if (eng::SceneObject* result = ResultWindow.get()) {
    for (auto& child : result->children()) ResultWindowParts.emplace_back(child.get());
    eng::SceneObject* next = result->find_child("NextBtn");
    if (auto* button = next ? next->get_component<eng::Button>() : nullptr) {
      // The listener holds a reference and resolves it at click time, so a click that finds no
      // director does nothing. The other callbacks in this class follow the same pattern.
      eng::Ref<GameController> self(this);
      button->on_click.add([self] {
        if (GameController* director = self.get()) director->NextStage();
      });
    }
  }
  start_routine(WaitComplete(), "_waitComplete");
}

void GameController::on_destroy() {
  // The fader outlives the scene: leave nothing of this director in its event.
  if (fade_token_ && fademanager) fademanager->CompleteFadeOutHandler.remove(*fade_token_);
  // The relays are removed here too, for the case that the scene ends while a dialogue block is
  // still playing.
  UnsubscribeRelays();
}

// Checks the three flags every `kCheckSeconds` and goes on only when all of them are set, in
// whatever order they arrive. There is no time limit: a report that does not come keeps the
// chapter card closed to taps. The log lines name the flags still open.
eng::Routine GameController::WaitComplete() {
  for (;;) {
    // With dialogue hidden the dialogue flag is set here, without waiting for `CsvLoadFinish`. The
    // hint flag is still required.
    if (MainController::isSerifMode == SerifMode::Hidden) {
      isSerifComplete = true;
      log().debug("セリフなしモードの為Complete");
    }
    if (!isHintComplete) log().debug("isHintComplete == NotComplete");
    if (!isSerifComplete) log().debug("isSerifComplete ==NotComplete");
    if (!isGameComplete) log().debug("isGameComplete == NotComplete");
    if (isHintComplete && isSerifComplete && isGameComplete) break;
    co_await eng::wait_seconds(kCheckSeconds);
  }
  // Started as a routine of its own so that its delay does not hold back the music and the tap
  // area below.
  start_routine(RainaudioWait(), "RainaudioWait");
  // Stages below `kFirstMusicStage` start no music here. The volume is set before the fade begins,
  // and from `kLateMusicStage` on the other track is chosen.
  if (StageNo >= kFirstMusicStage) {
    SoundManager& sound = SoundManager::Instance(engine());
    sound.volumeBGM.vol = kMusicVolume;
    sound.playFadeBGM(StageNo >= kLateMusicStage ? "noraneko_loop" : "10_loop", kMusicFadeSeconds);
  }
  log().debug("CompleteSuccess");
  eng::SceneObject* card = ChapterWindow.get();
  eng::SceneObject* tap = card ? card->find_child("Tap_area") : nullptr;
  if (!tap) {
    log().error("GameController: the chapter card has no \"Tap_area\"; the stage cannot be opened");
    co_return;
  }
  // The tap area becomes active only now, so the card cannot be tapped away before the stage is
  // ready.
  tap->set_active(true);
  if (auto* button = tap->get_component<eng::Button>()) {
    eng::Ref<GameController> self(this);
    button->on_click.add([self] {
      if (GameController* director = self.get()) director->ChapterStart();
    });
  }
}

eng::Routine GameController::RainaudioWait() {
  co_await eng::wait_seconds(kRainSoundDelay);
  eng::SceneObject* holder = RainScript2DObj.get();
  eng::AudioSource* source = holder ? holder->get_component<eng::AudioSource>() : nullptr;
  if (!source) {
    log().debug("RainaudioWait AudioSourceがない為処理停止");
    co_return;
  }
  // Makes sure slot 0 exists before it is written; a list that already has entries keeps its
  // length and its other slots.
  if (audiosources.empty()) audiosources.resize(1);
  audiosources[0] = source;
  // A missing mute setting counts as "OFF", so the sound plays unless the player's stored value is
  // exactly "ON".
  if (engine().service<eng::Preferences>().get_string(SoundManager::kMuteSettingKey, "OFF") ==
      "ON") {
    source->pause();
  } else {
    source->play();
  }
}

// ---- the chapter card

eng::Button* GameController::CardTapButton() const {
  eng::SceneObject* card = ChapterWindow.get();
  eng::SceneObject* tap = card ? card->find_child("Tap_area") : nullptr;
  return tap ? tap->get_component<eng::Button>() : nullptr;
}

void GameController::ChapterStart() {
  // Blocks a second tap during the fade. Another run would add a second fade callback and
  // overwrite `fade_token_`, leaving the first one with no token to remove it by.
  if (eng::Button* tap = CardTapButton()) tap->interactable = false;
  eng::SceneObject* card = ChapterWindow.get();
  eng::Image* image = card ? card->get_component<eng::Image>() : nullptr;
  // Without an image or a fader there is no fade to wait for, so the next step is called directly
  // and the stage still opens.
  if (!image || !fademanager) {
    OnChapterFadedOut();
    return;
  }
  eng::Ref<GameController> self(this);
  // Subscribed before the fade is started, so its completion cannot be raised before anyone
  // listens.
  fade_token_ = fademanager->CompleteFadeOutHandler.add([self] {
    if (GameController* director = self.get()) director->OnChapterFadedOut();
  });
  fademanager->FadeOutImage(image, kCardFadeSeconds);
}

void GameController::OnChapterFadedOut() {
  // The fader's event is shared, so the callback must go after one use; a later fade-out would
  // otherwise open the chapter again. Resetting the token also keeps `on_destroy` from removing it
  // twice.
  if (fade_token_ && fademanager) fademanager->CompleteFadeOutHandler.remove(*fade_token_);
  fade_token_.reset();
  if (eng::SceneObject* card = ChapterWindow.get()) engine().destroy(*card);
  start_routine(ChapterOpen(), "ChapterOpen");
}

// With dialogue on display, the block named after the stage is played, and the move buttons appear
// later in `SerifShowFinish`. In the other modes no finish event will follow, so the buttons are
// shown at once and the dialogue area is closed.
eng::Routine GameController::ChapterOpen() {
  co_await eng::wait_seconds(kAfterCardSeconds);
  log().debug("ChapterStart" + StageName);
  if (MainController::isSerifMode == SerifMode::Disp) {
    SerifShow(StageName + "_ノベル");
  } else {
    if (screenController) {
      screenController->MoveBtnInit();
      screenController->MoveBtnShow();
    }
    if (serifController) serifController->SerifAreaClose();
  }
}

// ---- dialogue

void GameController::SerifShow(const std::string& key) {
  // Drops the relays of an earlier block first; without this a second call would leave two sets
  // subscribed and send each event twice.
  UnsubscribeRelays();
  SerifController* serif = serifController.get();
  if (!serif) {
    log().error("GameController: no dialogue; the block \"" + key + "\" is not played");
    return;
  }
  eng::Ref<GameController> self(this);
  finish_token_ = serif->SerifShowCompleteHandler.add([self](int row) {
    if (GameController* director = self.get()) director->SerifShowFinish(row);
  });
  now_token_ = serif->SerifShowNowHandler.add([self](int row) {
    if (GameController* director = self.get()) director->SerifShowNow(row);
  });
  begin_token_ = serif->SerifShowBeginHandler.add([self] {
    if (GameController* director = self.get()) director->SerifShowBegin();
  });
  // Played last, after all three subscriptions, so that events raised during this call already
  // reach the relays.
  serif->SerifEvent(key);
}

// May be called at any time: only tokens that are set are removed, and all are reset afterwards,
// even when the dialogue controller is gone.
void GameController::UnsubscribeRelays() {
  if (SerifController* serif = serifController.get()) {
    if (finish_token_) serif->SerifShowCompleteHandler.remove(*finish_token_);
    if (now_token_) serif->SerifShowNowHandler.remove(*now_token_);
    if (begin_token_) serif->SerifShowBeginHandler.remove(*begin_token_);
  }
  finish_token_.reset();
  now_token_.reset();
  begin_token_.reset();
}

void GameController::SerifCommonShow(const std::string& text) {
  if (serifController) serifController->SerifCommonEvent(text);
}

void GameController::SerifShowBegin() {
  send_to_game(engine(), "SerifShowBeginrow");
}

// Passes the row number on as the message's single argument.
void GameController::SerifShowNow(int row) {
  send_to_game(engine(), "SerifShowNowrow", {row});
}

void GameController::SerifShowFinish(int row) {
  UnsubscribeRelays();
  log().debug("セリフ終わり === " + std::to_string(row) + "行");
  // The buttons are restored before the message goes out, so a game script that hides them in
  // response to "SerifShowFinishrow" has the last word.
  if (screenController) {
    screenController->MoveBtnInit();
    screenController->MoveBtnShow();
  }
  send_to_game(engine(), "SerifShowFinishrow", {row});
}

// ---- stage clear and leaving

void GameController::OnStageClearEvent() {
  log().debug("OnStageClearEvent");
  if (engine().active_scene_name() == kOpeningScene) {
    // The opening leads into the stage scene as stage 1: the game has no scene "Stage1".
    StageManager::Instance(engine()).stageno = 1;
    LoadScene("Game");
    return;
  }
  if (QueryManager* query = queryManager.get()) {
    // Read before the flag is written below, so the log entry is made only for the first clear and
    // not when a stage is replayed.
    if (query->GetStageClearFlg(StageNo) == kFlagNotYet)
      fire_log(engine(), "stage_" + std::to_string(StageNo) + "_clear");
    query->SetStageClearFlg(StageNo);
  } else {
    log().error("GameController: no query layer; the clear of stage " + std::to_string(StageNo) +
                " is not stored");
  }
  // Depends on the stage number alone, so clearing this stage again repeats the request.
  if (StageNo == kReviewStage) {
    if (ReviewManager* review = ReviewManager::Instance(engine())) {
      log().debug("RequestReview");
      review->RequestReview();
    }
  }
  start_routine(ResultWindowShow(fadeinterval), "ResultWindowShow");
}

eng::SceneObject* GameController::NextButton() const {
  eng::SceneObject* result = ResultWindow.get();
  return result ? result->find("UI_ResultBase/NextBtn") : nullptr;
}

// Fades in the background, waits a little, then shows the window's parts. The Next button is
// hidden at first and is brought back by `NextButtonTimer`, which runs alongside.
eng::Routine GameController::ResultWindowShow(float interval) {
  // Started before the window is looked up, so the stage number still advances when there is no
  // result window.
  start_routine(NextButtonTimer(), "NextButtonTimer");
  eng::SceneObject* result = ResultWindow.get();
  if (!result) {
    log().error("GameController: no result window");
    co_return;
  }
  result->set_active(true);
  if (eng::SceneObject* next = NextButton()) next->set_active(false);
  SetHiddenObjects(false);
  eng::SceneObject* bg = result->find_child("bg");
  // Kept as a reference and resolved on each frame, because the image may disappear while the
  // routine is suspended.
  eng::Ref<eng::Image> image(bg ? bg->get_component<eng::Image>() : nullptr);
  double t = 0;
  while (t <= interval) {
    // Alpha is the elapsed share of the interval: 0.25 s of 0.5 s gives 0.5. An interval of zero
    // would divide by zero, so it uses full alpha at once.
    const double alpha = interval > 0 ? t / interval : 1.0;
    if (eng::Image* shown = image.get())
      shown->set_alpha(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    t += engine().time().delta_time();
    co_await eng::next_frame();
  }
  co_await eng::wait_seconds(kPartsDelaySeconds);
  for (const auto& part : ResultWindowParts) set_active(part, true);
}

eng::Routine GameController::NextButtonTimer() {
  co_await eng::wait_seconds(kNextButtonSeconds);
  if (StageManager* holder = stagemanager.get()) {
    // Advanced before the button is shown, so the "Game" scene is not requested from it with the
    // old number: after stage 4 the holder says 5 by the time Next can be pressed. `StageNo` of
    // this director stays unchanged.
    holder->stageno += 1;
  } else {
    log().error("GameController: no StageManager; the stage number is not advanced");
  }
  if (eng::SceneObject* next = NextButton()) {
    next->set_active(true);
    if (auto* button = next->get_component<eng::Button>()) {
      button->set_enabled(true);
      button->interactable = true;
    }
  }
}

void GameController::NextStage() {
  // However many listeners a click reaches, the next stage loads once.
  if (next_stage_requested_) {
    log().debug("NextStage: the next stage is already loading");
    return;
  }
  // Set before the load is requested. `start` adds one listener and the operation can also be
  // called by name, so one click may arrive here more than once.
  next_stage_requested_ = true;
  LoadScene("Game");
}

void GameController::LoadScene(const std::string& scene) {
  // Uses the fader cached by `start`, or fetches it when a scene change is asked for before
  // `start` has run.
  FadeManager* fader = fademanager ? fademanager.get() : &FadeManager::Instance(engine());
  fader->LoadScene(scene, kSceneFadeSeconds);
}

void GameController::GoTitle() {
  LoadScene("TitleScene");
}
void GameController::GoStageSelect() {
  LoadScene("StageSelectScene");
}
void GameController::NextEscapeStage() {
  // Uses the current stage number as it is, while `NextMinigameStage` adds one: with `StageNo` 4
  // they load "Stage4" and "Stage5_Mini1".
  LoadScene("Stage" + std::to_string(StageNo));
}
void GameController::NextMinigameStage() {
  LoadScene("Stage" + std::to_string(StageNo + 1) + "_Mini1");
}
void GameController::CallStageClear() {
  send_to_game(engine(), "EscapeClearEvent");
}

// ---- readiness reports

void GameController::CsvLoadFinish() {
  log().debug("セリフロード完了");
  // The hint load is chained to the end of the dialogue load. `WaitComplete` therefore needs a
  // second report, `CSVLoadHintComplete`, after this one.
  if (hintController) hintController->HintLoad();
  isSerifComplete = true;
}

void GameController::CSVLoadHintComplete() {
  log().debug("ヒントロード完了");
  isHintComplete = true;
}

// ---- windows

void GameController::SetHiddenObjects(bool active) {
  // A plain switch and not a count: the last call decides. The menu, hint and result windows all
  // share the same list.
  for (const auto& hidden : MenuHiddenObjects) set_active(hidden, active);
}

void GameController::MenuWindowShow() {
  MainController::PlaySE_UI_btn(engine());
  eng::SceneObject* window = MenuWindow.get();
  if (Menu* menu = window ? window->get_component<Menu>() : nullptr) {
    // The menu opens and closes through its own script, unlike the hint window, which is simply
    // switched on and off.
    menu->MenuShow();
  } else {
    log().error("GameController: the menu window has no Menu script");
  }
  SetHiddenObjects(false);
}

void GameController::MenuWindowClose() {
  MainController::PlaySE_UI_btn(engine());
  eng::SceneObject* window = MenuWindow.get();
  if (Menu* menu = window ? window->get_component<Menu>() : nullptr) {
    menu->MenuClose();
  } else {
    log().error("GameController: the menu window has no Menu script");
  }
  SetHiddenObjects(true);
}

void GameController::HintWindowShow() {
  MainController::PlaySE_UI_btn(engine());
  // The hint content is prepared before the window becomes visible.
  if (hintController) hintController->CsVHintLoadedMake();
  set_active(HintWindow, true);
  SetHiddenObjects(false);
}

void GameController::HintWindowClose() {
  MainController::PlaySE_UI_btn(engine());
  set_active(HintWindow, false);
  SetHiddenObjects(true);
}

void GameController::TutotialShow() {
  ShowTutorial(&Tutotial::Nextbtnhide);
}
void GameController::TutotialShow2() {
  ShowTutorial(&Tutotial::patarn2Show);
}
void GameController::TutotialShow3() {
  ShowTutorial(&Tutotial::patarn3Show);
}

// Shared body of the three tutorial operations, which differ only in the member function passed as
// `page`. Each call instantiates a new panel.
void GameController::ShowTutorial(void (Tutotial::*page)()) {
  MainController::PlaySE_UI_btn(engine());
  auto& loader = engine().service<eng::SceneLoader>();
  eng::PrefabPtr prefab = loader.load_prefab(kTutorialResource);
  eng::SceneObject* panel = prefab ? loader.instantiate(*prefab) : nullptr;
  if (!panel) {
    log().error("GameController: no resource \"Tutorial\"");
    return;
  }
  panel->rect().anchored_position = {0, 0};
  panel->rect().rotation = 0;
  if (Tutotial* tutorial = panel->get_component<Tutotial>()) {
    (tutorial->*page)();
  } else {
    log().error("GameController: the tutorial panel has no Tutotial script");
  }
  // Attached last; when no "UI" object is found, the panel stays where the loader put it.
  if (eng::SceneObject* ui = engine().find("UI", true)) panel->set_parent(ui);
}

// ---- small operations

std::string GameController::StartMessageShow(int stage) {
  // Stage numbers start at 1 and the table at 0, so stage 3 reads entry 2. The lower bound is
  // tested before the cast, since stage 0 would turn into a huge index. A number out of range
  // returns the text kept from the last valid call.
  if (stage >= 1 && stage <= static_cast<int>(kStageGoalTexts.size())) {
    startmessagestr = kStageGoalTexts[static_cast<size_t>(stage - 1)];
  }
  return startmessagestr;
}

void GameController::RainActive(bool active) {
  // Hides the rain by scaling it to zero, so the object itself stays active.
  if (eng::SceneObject* rain = rainprefab2d.get())
    rain->rect().scale = active ? eng::Vec2{1, 1} : eng::Vec2{0, 0};
}

// Reuses a button that is already there, with its listeners, and adds one only when needed. An
// empty target yields an empty reference.
eng::Ref<eng::Button> GameController::AddButton(eng::Ref<eng::SceneObject> target) {
  eng::SceneObject* object = target.get();
  if (!object) return nullptr;
  if (auto* button = object->get_component<eng::Button>()) return button;
  return &object->add_component<eng::Button>();
}

// The words move between fixed neighbours: left goes 3 to 2 and 7 to 6, right goes 0 to 1 and 6 to
// 7, center goes 1 to 0. From any other screen a word does nothing. A whole number names the
// target screen directly and skips this table.
void GameController::LocationMove(const std::string& move) {
  if (!screenController) return;
  const int n = screenController->now_screen;
  int target = 0;
  if (move == "left") {
    if (n == 3)
      target = 2;
    else if (n == 7)
      target = 6;
    else
      return;
  } else if (move == "right") {
    log().debug(std::to_string(n));
    if (n == 0)
      target = 1;
    else if (n == 6)
      target = 7;
    else
      return;
  } else if (move == "center") {
    if (n != 1) return;
    target = 0;
  } else if (std::optional<int> screen = parse_whole_number(move)) {
    target = *screen;
  } else {
    log().error("GameController: LocationMove(\"" + move + "\") is no move and no screen number");
    return;
  }
  screenController->ScreenMove(target);
}

void GameController::MoveBtnHide() {
  if (screenController) screenController->MoveBtnHide();
}
// Clearing a stage needs only the move buttons gone here; `EscapeStageClearEvent` does the same
// under its own name.
void GameController::StageClearUPWindowCloseEvent() {
  MoveBtnHide();
}
void GameController::EscapeStageClearEvent() {
  MoveBtnHide();
}

// Reports the end of the delay through the event, and does nothing more when nobody is subscribed
// at that moment.
eng::Routine GameController::CoroutineTimer(float seconds) {
  co_await eng::wait_seconds(seconds);
  if (!CompleteCoroutineHandler.empty()) CompleteCoroutineHandler.raise();
}

}  // namespace game
