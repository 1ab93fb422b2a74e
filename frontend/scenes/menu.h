// The stage scene's menu window: back to the title, retry, stage select, the messenger window,
// the tutorial, the sound switch (stored in "MUTESETTING"), and the menu interstitial, offered
// once enough openings and enough play time between them have added up.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "engine/ui/controls/button.h"
#include "runtime/data/query_manager.h"

namespace game {

class Menu : public eng::Behaviour {
  ENGINE_CLASS(Menu, eng::Behaviour)

 public:
  // Date-times are wall-clock milliseconds since 1970; the smallest one is 0001-01-01.
  static constexpr int64_t kMinDateTime = -62135596800000;

  Menu() = default;
  static void describe(eng::ClassBuilder<Menu>& c);

  // ---- set by the scene
  eng::Ref<eng::Component> gameController;
  eng::Ref<eng::Button> TitleBtn, RetryBtn, StageselectBtn, CloseBtn, GameBtn, LineBtn,
      ThutorialBtn;
  eng::Ref<eng::SceneObject> LineWindow;
  eng::Ref<eng::SceneObject> RainScript2DObj;
  // Element 0 receives the rain's audio source.
  std::vector<eng::Ref<eng::AudioSource>> audiosources;

  // ---- found on the first frame
  eng::Ref<eng::SceneObject> WaitAdView;
  eng::Ref<eng::SceneObject> SoundOnBtn, SoundOffBtn;
  eng::Ref<eng::SceneObject> querymanagerObject;
  eng::Ref<QueryManager> querymanager;

  // ---- menu interstitial counters
  bool ismenushowflg = false;
  int32_t showcnt = 0;
  int32_t total_sec = 0;
  int64_t pause_time = 0;
  int64_t focus_time = 0;
  int64_t span = 0;

  // Shows the menu and counts the opening (called by the director's `MenuWindowShow`).
  void MenuShow();
  // Hides the menu; play time counts from now.
  void MenuClose();
  // The menu interstitial, when the shared pacing gate lets it through.
  void Showwaitadview();
  void TutotialShow();
  void SoundInit();
  void SoundMuteToggle();
  void SoundKirikae() { SoundMuteToggle(); }

 protected:
  void start() override;

 private:
  void bind(const eng::Ref<eng::Button>& button, void (Menu::*handler)());
  void OnTitle();
  void OnRetry();
  void OnStageSelect();
  void OnClose();
  void OnDeveloperPage();
  void OnLine();
  eng::AudioSource* rain_source() const;
  int stage_no();
  int64_t now() const;

  eng::Ref<eng::Component> director_;
};

}  // namespace game
