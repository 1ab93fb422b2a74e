// Image fader.
#include "frontend/ui/my_fade.h"

#include "engine/ui/image.h"

namespace game {

// Steps a working alpha once per update and writes it to the image until a limit is reached;
// ismyFadeEnd then stops the stepping. start takes the colour from the image, and the completion
// action runs inside the step that ends the fade.
void myFade::describe(eng::ClassBuilder<myFade>& c) {
  c.field("isFadeOut", &myFade::isFadeOut)
      .field("isFadeIn", &myFade::isFadeIn)
      .field("isFinishDestroy", &myFade::isFinishDestroy)
      .field("speed", &myFade::speed)
      .field("fadechain", &myFade::fadechain)
      .field("timeout", &myFade::timeout)
      .property("ismyFadeEnd", &myFade::ismyFadeEnd)
      .op("InitFade", &myFade::InitFade);
}

eng::Image* myFade::image() const {
  return get_component<eng::Image>();
}

// With both direction flags cleared, later updates keep writing alpha 0, so the image stays
// transparent until a flag is set.
void myFade::InitFade() {
  if (eng::Image* img = image()) img->set_alpha(0);
  alfa = 0;
  isFadeOut = false;
  isFadeIn = false;
  ismyFadeEnd = false;
  fadechain = false;
}

void myFade::start() {
  ismyFadeEnd = false;
  if (eng::Image* img = image()) {
    red = img->color.r;
    green = img->color.g;
    blue = img->color.b;
    alfa = img->color.a;
  }
}

void myFade::update() {
  if (!ismyFadeEnd) {
    step_alpha();
    // Reaching the timeout only logs, and only once; the fade itself goes on.
    if (!ismyFadeEnd && addTime >= timeout && !istimeoutFlg) {
      istimeoutFlg = true;
      addTime = 0;
      log().debug("タイムアウト");
    }
  }
  addTime += static_cast<float>(engine().time().delta_time());
}

void myFade::step_alpha() {
  // The colour goes on the image before the step, so the last alpha shown is the one before
  // the limit was crossed.
  if (eng::Image* img = image()) img->color = {red, green, blue, alfa};
  // Fading out wins when both flags are set.
  if (isFadeOut) {
    alfa -= speed;
    if (alfa > 0) return;
    if (!fadechain) alfa = 1;
    ismyFadeEnd = true;
    // The end flag is set before the action runs, so an action that calls InitFade can clear it
    // again. Destruction comes last, while the object is still there for the action.
    if (onCompleteFadeOut) onCompleteFadeOut();
    if (isFinishDestroy) engine().destroy(object());
  } else if (isFadeIn) {
    alfa += speed;
    if (alfa < 1) return;
    if (!fadechain) alfa = 0;
    ismyFadeEnd = true;
    if (onCompleteFadeIn) onCompleteFadeIn();
  }
}

}  // namespace game
