// Ending scene script.
#include "frontend/scenes/end.h"

#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "frontend/sound/sound_manager.h"
#include "frontend/ui/my_fade.h"
#include "frontend/ui/utilitie.h"
#include "runtime/stage/fade/fade_manager.h"

namespace game {

// Plays the ending as a chain in which each step starts the next from its completion callback:
// start fades the black cover out, OnBlackFadedOut scrolls the picture, OnScrolled swaps pictures
// and OnLastPictureShown brings up the buttons. The callbacks hold a Ref to the script and do
// nothing once it is gone. If an object that carries the chain is missing, the later steps do not
// run.
void End::describe(eng::ClassBuilder<End>& c) {
  c.field("Bg", &End::Bg)
      .field("BlackBg", &End::BlackBg)
      .field("Bg1", &End::Bg1)
      .field("Bg3", &End::Bg3)
      .field("thk", &End::thk)
      .field("TitleBtnObj", &End::TitleBtnObj)
      .field("ReviewBtnObj", &End::ReviewBtnObj)
      .field("LineBtnObj", &End::LineBtnObj)
      .field("ReviewWindow", &End::ReviewWindow)
      .field("LineWindowObj", &End::LineWindowObj);
}

eng::Ref<eng::Button> End::bind(const eng::Ref<eng::SceneObject>& holder, void (End::*handler)()) {
  // An empty reference and an object without a button end the same way, with a warning and an
  // empty result.
  eng::Button* button = holder ? holder->get_component<eng::Button>() : nullptr;
  if (!button) {
    log().warning("End: a button object of the ending has no button");
    return {};
  }
  eng::Ref<End> self(this);
  button->on_click.add([self, handler] {
    if (End* end = self.get()) (end->*handler)();
  });
  return eng::Ref<eng::Button>(button);
}

myFade* End::fade(const eng::Ref<eng::SceneObject>& target, bool fade_in) {
  if (!target || !target->get_component<eng::Image>()) {
    log().warning("End: a faded object of the ending has no image");
    return nullptr;
  }
  myFade& fader = target->add_component<myFade>();
  // The conditional picks the member itself, so exactly one of the two flags is set.
  fader.speed = kFadeSpeed;
  (fade_in ? fader.isFadeIn : fader.isFadeOut) = true;
  return &fader;
}

void End::start() {
  TitleBtn = bind(TitleBtnObj, &End::OnTitle);
  ReviewBtn = bind(ReviewBtnObj, &End::OnReview);
  LineBtn = bind(LineBtnObj, &End::OnLine);
  SoundManager::Instance(engine()).playBGM(kMusic);
  eng::Ref<End> self(this);
  if (myFade* black = fade(BlackBg, false)) {
    black->onCompleteFadeOut = [self] {
      if (End* end = self.get()) end->OnBlackFadedOut();
    };
  }
}

void End::OnBlackFadedOut() {
  log().debug("fadeout");
  if (BlackBg) BlackBg->set_active(false);
  // Without the picture there is no tween to complete, so the sequence ends here.
  if (!Bg) {
    log().warning("End: no picture to scroll");
    return;
  }
  eng::Ref<End> self(this);
  engine()
      .service<eng::TweenManager>()
      .local_move_y(*Bg, kScrollToY, kScrollSeconds)
      .on_complete([self] {
        if (End* end = self.get()) end->OnScrolled();
      });
}

void End::OnScrolled() {
  log().debug("自社広告表示します");
  // Both fades start together, but only the one on Bg3 carries the chain on; a missing Bg1 costs
  // just a warning.
  fade(Bg1, false);
  eng::Ref<End> self(this);
  if (myFade* last = fade(Bg3, true)) {
    last->onCompleteFadeIn = [self] {
      if (End* end = self.get()) end->OnLastPictureShown();
    };
  }
}

void End::OnLastPictureShown() {
  // The objects are activated before the fades are added. The title button fades in, while the
  // review button and its window get no fade.
  for (auto* shown : {&TitleBtnObj, &ReviewBtnObj, &ReviewWindow}) {
    if (*shown) (*shown)->set_active(true);
  }
  fade(thk, true);
  fade(TitleBtnObj, true);
}

void End::OnTitle() {
  // Both buttons are disabled first, so they cannot be pressed again during the 1 s fade to the
  // title.
  for (auto* button : {&TitleBtn, &ReviewBtn}) {
    if (*button) (*button)->interactable = false;
  }
  FadeManager::Instance(engine()).LoadScene("TitleScene", kTitleFadeSeconds);
}

void End::OnReview() {
  Utilitie::store_open(engine());
}

void End::OnLine() {
  if (LineWindowObj) LineWindowObj->set_active(true);
}

}  // namespace game
