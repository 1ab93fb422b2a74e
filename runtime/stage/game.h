// `Game`: the stage root on the scene object "GAME". It starts the stage the stage manager names:
// reset and replay of the earlier progress, the 2.0 s start gate, the stage script "Stage" + n,
// the area screens' set-up and the night pictures. It relays the pager's and the window stack's
// callbacks and offers an interstitial after long stays in the background.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "runtime/stage/screen_delegate.h"
#include "runtime/stage/upwin_delegate.h"

namespace game {

class GameController;
class HintController;
class ItemController;
class QueryManager;
class ScreenController;
class SerifController;
class Stage_query;
class UpitemController;
class UpwinController;

// A night picture: the window-group child named `Key` shows `Sprite` from stage 7 on.
struct NightSetting {
  std::string Key;
  eng::SpritePtr Sprite;
  static void describe_fields(eng::StructFields<NightSetting>& f) {
    f.field("Key", &NightSetting::Key).field("Sprite", &NightSetting::Sprite);
  }
};

class Game : public eng::Behaviour, public ScreenDelegate, public UpwinDelegate {
  ENGINE_CLASS(Game, eng::Behaviour)

 public:
  static constexpr float kStartWaitSeconds = 2.0f;
  static constexpr double kCheckSeconds = 0.1;
  // Stage scripts "Stage0" ... "Stage49" are removed before a stage starts.
  static constexpr int kStageScriptSlots = 50;
  static constexpr int kFirstNightStage = 7;
  // The night pictures use the window groups "WinA" to "WinF".
  static constexpr int kNightGroups = 6;
  static constexpr const char* kPauseLimitKey = "PAUSE_LIMIT_SECOUND";

  Game() = default;
  static void describe(eng::ClassBuilder<Game>& c);

  // ---- injected
  eng::Ref<GameController> gameController;
  eng::Ref<ItemController> itemController;
  eng::Ref<HintController> hintController;
  eng::Ref<UpwinController> upwinController;
  eng::Ref<UpitemController> upitemController;
  eng::Ref<ScreenController> screenController;
  eng::Ref<SerifController> serifController;
  eng::Ref<QueryManager> queryManager;
  std::vector<eng::Ref<eng::SceneObject>> Screens;
  eng::Ref<eng::SceneObject> UpWindow;
  eng::Ref<eng::SceneObject> UpItem;
  eng::Ref<Stage_query> StageQuery;

  // ---- set in the scene
  // The advert wait view, with its `WaitAdview` script.
  eng::Ref<eng::SceneObject> WaitAdView;
  // The header bar; "Terms"/"Text" shows the stage's goal.
  eng::Ref<eng::SceneObject> Header;
  // The area-name label; its child "Text" shows the current area's caption.
  eng::Ref<eng::SceneObject> map;
  // Switched on from stage 3.
  eng::Ref<eng::SceneObject> Rain;
  std::vector<NightSetting> NightSettings;

  // ---- own state
  // Wall-clock milliseconds of the last recorded pause; none once its time has been counted.
  std::optional<int64_t> pause_time;
  // Whole seconds of background time since the last pause advert.
  int total_sec = 0;
  bool recieveStageQuery = false;
  // Game time since the first frame, until the start gate opens.
  float Seconds = 0;
  bool AllowExecInit = false;

  // The replay has finished.
  void recieve_stagequery() { recieveStageQuery = true; }
  // The window stack's group "Win" + ("A" + type); none when it has no such scene object.
  eng::Ref<eng::SceneObject> RefWin(int type);

  // ScreenDelegate
  void OnBeginTransMove(ScreenController& controller, int index) override;
  void OnEndTransMove(ScreenController& controller, int index) override;
  void OnCompleteMove(ScreenController& controller, int index) override;
  // UpwinDelegate: nothing to do at any step.
  void OnBeginPush(UpwinController&) override {}
  void OnCompletePush(UpwinController&) override {}
  void OnFailedPush(UpwinController&) override {}
  void OnBeginPop(UpwinController&) override {}
  void OnCompletePop(UpwinController&) override {}
  void OnFailedPop(UpwinController&) override {}

 protected:
  void start() override;
  void update() override;
  void on_application_pause(bool paused) override;
  void on_application_focus(bool focused) override;
  void on_application_quit() override;

 private:
  void StartStage(int stage);
  void RemoveStageScripts();
  eng::Routine WaitStart(int stage);
  void AttachStageScript(int stage);
  void SetUp(int stage);
  void LayNightPictures();
  void ShowStartTexts(int stage);
  void OfferPauseAds(float limit);
};

}  // namespace game
