// Tap-hint marker.
#include "frontend/scenes/tutolial_maker_controller.h"

#include "frontend/ui/my_fade.h"

namespace game {

// Times how long the scene goes without a drag and shows or hides a marker by adding short-lived
// fade components to it. Once the wait reaches the timeout, update adds a fade-in; after that
// ends, a drag adds the fade-out, and its end clears the flags for another round. One fade at a
// time is held in fade_, and the flags record how far the round has got.
void TutolialMakerController::describe(eng::ClassBuilder<TutolialMakerController>& c) {
  c.field("tutorialmaker", &TutolialMakerController::tutorialmaker)
      .field("timeout", &TutolialMakerController::timeout)
      .field("isDrag", &TutolialMakerController::isDrag)
      .property("isDrag", &TutolialMakerController::isDrag)
      .op("timeoutInit", &TutolialMakerController::timeoutInit);
}

void TutolialMakerController::timeoutInit() {
  istimeoutFlg = false;
  isFadeInflg = false;
  isFadeInEndflg = false;
  isFadeOutflg = false;
  isFadeOutEndflg = false;
}

void TutolialMakerController::start() {
  if (!tutorialmaker) tutorialmaker = object_ref();
}

myFade& TutolialMakerController::add_fade(bool fade_in) {
  myFade& fade = tutorialmaker->add_component<myFade>();
  (fade_in ? fade.isFadeIn : fade.isFadeOut) = true;
  fade_ = &fade;
  return fade;
}

void TutolialMakerController::remove_fade() {
  // Dropping the reference along with the component keeps the next end check from reading a
  // finished fade.
  if (fade_) engine().destroy(*fade_);
  fade_ = nullptr;
}

void TutolialMakerController::update() {
  // Resetting before the test means a frame with a drag cannot reach a positive timeout.
  if (isDrag) addTime = 0;
  if (addTime >= timeout && !istimeoutFlg) {
    istimeoutFlg = true;
    addTime = 0;
    log().debug("タイムアウト");
    add_fade(true);
    isFadeInflg = true;
  }
  if (isFadeInflg && !isFadeInEndflg && fade_ && fade_->ismyFadeEnd) {
    remove_fade();
    isFadeInEndflg = true;
  }
  // A drag during the fade-in has no effect unless it is still held when the fade ends.
  if (isFadeInEndflg && isDrag && !isFadeOutflg) {
    log().debug("awwww");
    add_fade(false);
    isFadeOutflg = true;
  }
  if (isFadeOutflg && fade_ && fade_->ismyFadeEnd) {
    remove_fade();
    timeoutInit();
  }
  addTime += static_cast<float>(engine().time().delta_time());
}

}  // namespace game
