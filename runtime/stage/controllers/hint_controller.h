// `HintController`: the hint window. For the player's current step it shows a hint text and, on
// a second tab, an answer picture or text. Each starts locked and is unlocked for good by a
// rewarded video; the unlocks are stored in the progress table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/ads/video_ads.h"
#include "runtime/data/csv_reader.h"
#include "runtime/data/records.h"

namespace game {

class GameController;
class HttpCsvLoader;
class QueryManager;

class HintController : public eng::Behaviour {
  ENGINE_CLASS(HintController, eng::Behaviour)

 public:
  static constexpr const char* kSheetName = "HINT";
  static constexpr double kCheckSeconds = 0.1;

  HintController() = default;
  static void describe(eng::ClassBuilder<HintController>& c);

  // The index in `answersprites` of an answer picture number; 0 for a number not in the table.
  static int AnswerPictureIndex(const std::string& number);

  // ---- injected
  eng::Ref<GameController> gameController;

  // ---- set in the scene
  // Its Text shows the hint (`HintText`, taken at the first frame).
  eng::Ref<eng::SceneObject> Content;
  eng::Ref<eng::Text> HintText;
  // The content panel and the covers over a locked hint and a locked answer.
  eng::Ref<eng::SceneObject> Front;
  eng::Ref<eng::SceneObject> box;
  eng::Ref<eng::SceneObject> box_kotae;
  eng::Ref<eng::Button> MiruBtn;
  eng::Ref<eng::Button> KotaeBtn;
  // Shows the answer picture; its child "kotae_text" shows the answer text.
  eng::Ref<eng::Image> AnswerView;
  std::vector<eng::SpritePtr> answersprites;
  eng::Ref<eng::Button> HintTabBtn;
  eng::Ref<eng::Button> KotaeTabBtn;
  // [0] the image of the tab shown, [1] that of the other tab.
  std::vector<eng::SpritePtr> KotaeTabSprites;
  eng::Ref<eng::Button> CloseBtn;
  eng::Ref<eng::SceneObject> HintErrWindow;
  eng::Ref<QueryManager> querymanager;
  // The sheet loader of the remote source.
  eng::Ref<HttpCsvLoader> httpcsvloader;

  // ---- state
  SheetRows res;
  std::vector<std::string> hintlist, answerlist, answertxtlist, progresslist;
  int hint_no = 0;
  int isHint = kFlagNotYet;
  int isAnswer = kFlagNotYet;
  // The hint tab is the one shown.
  bool isnowshow_hint = true;
  // Which unlock the current video is for.
  bool isHintReward = false;
  bool isKotaeReward = false;
  // The current answer is a text, not a picture.
  bool isTextKotaeReward = false;
  // The sheet is parsed and the view may be built.
  bool isPrepareWait = false;

  // Loads and parses the hint sheet, then builds the view.
  void HintLoad();
  // The remote sheet text: parsed; the view is built at the next check.
  void CSVHintLoaded(const std::string& text);
  // Builds the view for the player's current step.
  void CsVHintLoadedMake();
  // Shows what the stored flags of the current step unlock.
  void Init();
  // Shows a rewarded video for the chosen unlock, or the error window when none is ready.
  void RewardCall();
  void RewardHandler(VideoAds* sender, VideoAds::REWARD_RESULT result);
  void HintErrWindowClose();
  void HintTab();
  void KotaeTab();

 protected:
  void start() override;
  void on_destroy() override;

 private:
  eng::Routine PrepareCheck();
  // Both tabs when the hint of step `n` is unlocked; none (and the hint tab shown) otherwise.
  void ApplyTabRule(int n);
  void Unlock();
  int CurrentStage();
  eng::SceneObject* AnswerText() const;
  void SetAnswerText(const std::string& text);
  void SetTabSprites(const eng::Ref<eng::Button>& shown, const eng::Ref<eng::Button>& other);
  void Bind(const eng::Ref<eng::Button>& button, void (HintController::*handler)());
  void OnMiru();
  void OnKotae();
  void OnClose();

  std::optional<int> reward_token_;
  std::optional<int> remote_token_;
  eng::Ref<VideoAds> ads_;
};

}  // namespace game
