// Per-frame alpha fade of the UI image on its object, in or out, with a completion action. The
// fade counts frames, not seconds: `speed` is the alpha change per frame.
#pragma once

#include <functional>

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"

namespace eng {
class Image;
}

namespace game {

class myFade : public eng::Behaviour {
  ENGINE_CLASS(myFade, eng::Behaviour)

 public:
  myFade() = default;
  static void describe(eng::ClassBuilder<myFade>& c);

  // Configured by whoever adds the fader, in the same frame.
  bool isFadeOut = false;
  bool isFadeIn = false;
  bool isFinishDestroy = false;
  float speed = 0.01f;
  // Keeps the working alpha at its limit when a fade ends (the next fade goes on from there).
  bool fadechain = false;
  std::function<void()> onCompleteFadeIn;
  std::function<void()> onCompleteFadeOut;

  // Working colour, taken from the image on the first frame.
  float red = 1, green = 1, blue = 1, alfa = 0;
  bool ismyFadeEnd = false;
  float addTime = 0;
  float timeout = 3;
  bool istimeoutFlg = false;

  // Makes the image transparent and clears the fade.
  void InitFade();

 protected:
  void start() override;
  void update() override;

 private:
  eng::Image* image() const;
  void step_alpha();
};

}  // namespace game
