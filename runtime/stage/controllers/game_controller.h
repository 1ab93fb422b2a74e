// `GameController`: the stage director. It waits until the stage is ready, offers the chapter
// card and starts the opening dialogue block on its tap, relays the dialogue's events to the
// stage script, records a stage clear and shows the result window, leads to the next stage, opens
// the menu, hint and tutorial windows, and holds the stage identity and the scene references that
// the other controllers and the stage and object scripts read through it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/reflect/class_registry.h"
#include "engine/ui/controls/button.h"

namespace game {

class Bloker;
class FadeManager;
class HintController;
class ItemController;
class QueryManager;
class ScreenController;
class SerifController;
class StageManager;
class Tutotial;
class UpitemController;
class UpwinController;

class GameController : public eng::Behaviour {
  ENGINE_CLASS(GameController, eng::Behaviour)

 public:
  static constexpr double kCheckSeconds = 0.1;
  static constexpr double kRainSoundDelay = 1.0;
  static constexpr float kCardFadeSeconds = 1.0f;
  static constexpr double kAfterCardSeconds = 0.5;
  static constexpr double kPartsDelaySeconds = 1.0;
  static constexpr double kNextButtonSeconds = 2.0;
  static constexpr float kSceneFadeSeconds = 1.0f;
  static constexpr float kMusicVolume = 0.3f;
  static constexpr double kMusicFadeSeconds = 4.0;
  static constexpr int kFirstMusicStage = 5;
  static constexpr int kLateMusicStage = 12;
  static constexpr int kReviewStage = 5;
  static constexpr const char* kOpeningScene = "OpeningScene";

  GameController() = default;
  static void describe(eng::ClassBuilder<GameController>& c);

  // ---- injected
  eng::Ref<GameController> gameController;
  eng::Ref<ItemController> itemController;
  eng::Ref<HintController> hintController;
  eng::Ref<UpwinController> upwinController;
  eng::Ref<UpitemController> upitemController;
  eng::Ref<ScreenController> screenController;
  eng::Ref<SerifController> serifController;
  std::vector<eng::Ref<eng::SceneObject>> Screens;
  eng::Ref<eng::SceneObject> UpWindow;
  eng::Ref<eng::SceneObject> UpItem;
  eng::Ref<QueryManager> queryManager;
  // The rain effect, shown and hidden by its scale.
  eng::Ref<eng::SceneObject> rainprefab2d;

  // ---- found at the first frame
  eng::Ref<FadeManager> fademanager;
  eng::Ref<StageManager> stagemanager;

  // ---- the stage identity, written by the stage root when it attaches the stage script
  int StageNo = 0;
  std::string StageName;

  // ---- set in the scene
  // The chapter card: children "st", "window", "ChapterText", "Tap_area" (inactive until ready).
  eng::Ref<eng::SceneObject> ChapterWindow;
  // The result window: "bg" (faded in), "UI_ResultBase"/"NextBtn", further parts.
  eng::Ref<eng::SceneObject> ResultWindow;
  // Hidden while the menu, the hint window or the result window shows.
  std::vector<eng::Ref<eng::SceneObject>> MenuHiddenObjects;
  eng::Ref<eng::SceneObject> MenuWindow;
  eng::Ref<eng::SceneObject> HintWindow;
  // The input blocker that the pager, the window stack and the close-up raise through here.
  eng::Ref<Bloker> bloker;
  // Its audio source plays the rain; element 0 of `audiosources` receives it.
  eng::Ref<eng::SceneObject> RainScript2DObj;
  std::vector<eng::Ref<eng::AudioSource>> audiosources;

  // The result window's direct children, collected at the first frame.
  std::vector<eng::Ref<eng::SceneObject>> ResultWindowParts;

  // ---- readiness
  bool isHintComplete = true;
  bool isSerifComplete = false;
  bool isGameComplete = false;

  // The result window's fade-in time.
  float fadeinterval = 1.0f;
  // Raised when a `CoroutineTimer` ends (the dialogue's tap lock).
  eng::Event<> CompleteCoroutineHandler;
  // The last goal text `StartMessageShow` returned.
  std::string startmessagestr;

  // ---- dialogue
  // Plays the block `key`, with the begin, line and finish relays subscribed once.
  void SerifShow(const std::string& key);
  void SerifCommonShow(const std::string& text);
  void SerifShowBegin();
  void SerifShowNow(int row);
  void SerifShowFinish(int row);

  // ---- stage clear and leaving
  // Records the clear and shows the result window; in the opening scene loads "Stage1".
  void OnStageClearEvent();
  // Loads the stage scene again for the stage number advanced by the clear; once per scene.
  void NextStage();
  void GoTitle();
  void GoStageSelect();
  void NextEscapeStage();
  void NextMinigameStage();
  // Sends "EscapeClearEvent" to GAME.
  void CallStageClear();

  // ---- readiness reports
  void initGameComplete() { isGameComplete = true; }
  void CsvLoadFinish();
  void CSVLoadHintComplete();

  // ---- windows
  void MenuWindowShow();
  void MenuWindowClose();
  void HintWindowShow();
  void HintWindowClose();
  void TutotialShow();
  void TutotialShow2();
  void TutotialShow3();

  // ---- small operations
  // The goal text of stages 1 to 13; any other number answers the last text returned.
  std::string StartMessageShow(int stage);
  // Shows (scale 1) or hides (scale 0) the rain effect, which keeps running.
  void RainActive(bool active);
  // The object's button, added when it has none.
  eng::Ref<eng::Button> AddButton(eng::Ref<eng::SceneObject> target);
  // "left", "right", "center" or a screen number: a move of the area pager.
  void LocationMove(const std::string& move);
  void MoveBtnHide();
  void StageClearUPWindowCloseEvent();
  void EscapeStageClearEvent();
  // Waits `seconds`, then raises `CompleteCoroutineHandler` when it has subscribers.
  eng::Routine CoroutineTimer(float seconds);

 protected:
  void start() override;
  void on_destroy() override;

 private:
  eng::Routine WaitComplete();
  eng::Routine RainaudioWait();
  void ChapterStart();
  void OnChapterFadedOut();
  eng::Routine ChapterOpen();
  eng::Routine ResultWindowShow(float interval);
  eng::Routine NextButtonTimer();
  void UnsubscribeRelays();
  void SetHiddenObjects(bool active);
  void LoadScene(const std::string& scene);
  // Loads the tutorial panel, opens it on `page` and places it under "UI".
  void ShowTutorial(void (Tutotial::*page)());
  eng::SceneObject* NextButton() const;
  eng::Button* CardTapButton() const;

  std::optional<int> fade_token_;
  std::optional<int> begin_token_, now_token_, finish_token_;
  bool next_stage_requested_ = false;
};

}  // namespace game
