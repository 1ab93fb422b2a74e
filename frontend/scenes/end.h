// `End`: the ending scene's script. It plays the ending music, fades in from black, scrolls the
// ending picture, cross-fades to the last picture and then offers the way back to the title and
// the store page.
#pragma once

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "engine/ui/controls/button.h"

namespace game {

class myFade;

class End : public eng::Behaviour {
  ENGINE_CLASS(End, eng::Behaviour)

 public:
  static constexpr const char* kMusic = "noraneko_loop";
  static constexpr float kFadeSpeed = 0.01f;
  static constexpr float kScrollToY = -1017.0f;
  static constexpr double kScrollSeconds = 6.0;
  static constexpr float kTitleFadeSeconds = 1.0f;

  End() = default;
  static void describe(eng::ClassBuilder<End>& c);

  // Set by the scene.
  eng::Ref<eng::SceneObject> Bg;
  eng::Ref<eng::SceneObject> BlackBg;
  eng::Ref<eng::SceneObject> Bg1;
  eng::Ref<eng::SceneObject> Bg3;
  eng::Ref<eng::SceneObject> thk;
  eng::Ref<eng::SceneObject> TitleBtnObj;
  eng::Ref<eng::SceneObject> ReviewBtnObj;
  eng::Ref<eng::SceneObject> LineBtnObj;
  eng::Ref<eng::SceneObject> ReviewWindow;
  eng::Ref<eng::SceneObject> LineWindowObj;
  // Found on the button objects on the first frame.
  eng::Ref<eng::Button> TitleBtn;
  eng::Ref<eng::Button> ReviewBtn;
  eng::Ref<eng::Button> LineBtn;

 protected:
  void start() override;

 private:
  void OnTitle();
  void OnReview();
  void OnLine();
  void OnBlackFadedOut();
  void OnScrolled();
  void OnLastPictureShown();
  eng::Ref<eng::Button> bind(const eng::Ref<eng::SceneObject>& holder, void (End::*handler)());
  // A myFade of speed 0.01 on the object; null (logged) when it has no image.
  myFade* fade(const eng::Ref<eng::SceneObject>& target, bool fade_in);
};

}  // namespace game
