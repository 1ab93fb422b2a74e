// Title scene script.
#include "frontend/scenes/title.h"

#include <exception>
#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "frontend/sound/sound_manager.h"
#include "frontend/ui/utilitie.h"
#include "runtime/data/main_controller.h"
#include "runtime/stage/fade/fade_manager.h"
#include "vennix/core/vx_core_utils.h"

namespace game {

namespace {
// Runs the title screen: the first frame reads whether stage 1 is cleared, then starts one routine
// that cycles the title frames and one that loads the sound bundles. The flag is read only there,
// and GameStart() uses it to pick the scene to fade to. The button operations are published by
// name in describe(); no click handler is attached here.
constexpr int kCadpaCode = 1000;
}  // namespace

void Title::describe(eng::ClassBuilder<Title>& c) {
  c.field("querymanager", &Title::querymanager)
      .field("StartBtn", &Title::StartBtn)
      .field("PrivacyBtn", &Title::PrivacyBtn)
      .field("LineBtn", &Title::LineBtn)
      .field("TwitterBtn", &Title::TwitterBtn)
      .field("LineWindow", &Title::LineWindow)
      .field("animeobj", &Title::animeobj)
      .field("sprites", &Title::sprites)
      .property("isClear", &Title::isClear)
      .op("GameStart", &Title::GameStart)
      .op("LoadGame", &Title::LoadGame)
      .op("PrivacyShow", &Title::PrivacyShow)
      .op("OnClickCadpa", &Title::OnClickCadpa)
      .op("LineWindowOpen", &Title::LineWindowOpen);
}

void Title::start() {
  if (querymanager) {
    isClear = querymanager->GetStageClearFlg(1) == 1;
  } else {
    log().error("Title: no query layer; the start leads to the stage scene");
  }
  start_routine(TitleAnimation(), "TitleAnimation");
  start_routine(StartBGM(), "StartBGM");
}

eng::Routine Title::TitleAnimation() {
  // An endless loop over the frames, one every 0.1 s.
  while (true) {
    for (const eng::SpritePtr& frame : sprites) {
      // Looked up again for each frame, so the image may be missing or go away between waits while
      // the loop keeps its pace.
      if (eng::Image* image = animeobj ? animeobj->get_component<eng::Image>() : nullptr) {
        image->sprite = frame;
      }
      co_await eng::wait_seconds(kFrameSeconds);
    }
    // An empty list never reaches the wait above, so without this exit the outer loop would spin
    // forever and freeze the game.
    if (sprites.empty()) co_return;
  }
}

eng::Routine Title::StartBGM() {
  SoundManager& sound = SoundManager::Instance(engine());
  sound.loadBGM("bgm");
  // The wait puts the two load requests in separate frames.
  co_await eng::next_frame();
  sound.loadSE("se");
  co_await eng::next_frame();
}

void Title::GameStart() {
  MainController::PlaySE_UI_btn(engine());
  // Turned off before the fade, so a second tap cannot request another load.
  if (eng::Button* button = StartBtn ? StartBtn->get_component<eng::Button>() : nullptr) {
    button->interactable = false;
  }
  FadeManager::Instance(engine()).LoadScene(isClear ? "StageSelectScene" : "Game", kFadeSeconds);
}

void Title::LoadGame() {
  FadeManager::Instance(engine()).LoadScene("Game", kFadeSeconds);
}

void Title::PrivacyShow() {
  Utilitie::privacy_open(engine());
}

void Title::OnClickCadpa() {
  // A standard exception from the command costs only a warning, and the title screen goes on.
  try {
    vennix::VXCoreUtils::BroadcastCommand(engine(), kCadpaCode, "OnClickCadpa");
  } catch (const std::exception& e) {
    log().warning(std::string("OnClickCadpa: ") + e.what());
  }
}

void Title::LineWindowOpen() {
  if (LineWindow) LineWindow->set_active(true);
}

}  // namespace game
