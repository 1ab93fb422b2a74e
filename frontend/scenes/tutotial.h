// The three-page tutorial panel: a strip of pages slid sideways by its next and previous
// buttons, closed (and destroyed) by its close button.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "engine/ui/controls/button.h"

namespace game {

class Tutotial : public eng::Behaviour {
  ENGINE_CLASS(Tutotial, eng::Behaviour)

 public:
  // Local X of the page strip for pages 1, 2 and 3.
  static constexpr float kPage1X = 332.0f;
  static constexpr float kPage2X = -397.0f;
  static constexpr float kPage3X = -1125.0f;
  static constexpr double kSlideSeconds = 0.1;

  Tutotial() = default;
  static void describe(eng::ClassBuilder<Tutotial>& c);

  eng::Ref<eng::SceneObject> bgFrame;
  eng::Ref<eng::Button> nextbtn;   // page 1 to 2
  eng::Ref<eng::Button> prevbtn;   // page 2 to 1
  eng::Ref<eng::Button> nextbtn2;  // page 2 to 3
  eng::Ref<eng::Button> prevbtn2;  // page 3 to 2
  eng::Ref<eng::Button> closebtn;

  // A one-page tutorial: the first next button takes no taps.
  void Nextbtnhide();
  // Opens on page 2 with no way on to page 3.
  void patarn2Show();
  // Opens on page 3.
  void patarn3Show();

 protected:
  void start() override;

 private:
  using Buttons = std::initializer_list<eng::Ref<eng::Button>*>;
  // Slides the strip in 0.1 s with `locked` not interactable until the slide ends.
  void slide(float x, Buttons locked);
  void bind(eng::Ref<eng::Button>& button, void (Tutotial::*handler)());
  static void set_interactable(Buttons buttons, bool on);
  void OnClose();
  void OnNext();
  void OnPrev();
  void OnNext2();
  void OnPrev2();
};

}  // namespace game
