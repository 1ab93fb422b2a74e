// `PopCountTimeTipView`: the countdown tip line of the kit's canvas. It fades in, stays 10 s of
// real time, fades out and stays active at alpha 0; a tap hides it.
#pragma once

#include <string>

#include "antiaddiction/view/alpha_tween_runner.h"
#include "engine/core/component.h"
#include "engine/input/pointer_event.h"
#include "engine/reflect/class_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace game {

class PopCountTimeTipView : public eng::Behaviour, public eng::PointerHandler {
  ENGINE_CLASS(PopCountTimeTipView, eng::Behaviour)

 public:
  static constexpr double kHoldSeconds = 10.0;

  PopCountTimeTipView() = default;
  static void describe(eng::ClassBuilder<PopCountTimeTipView>& c);

  eng::Ref<eng::Text> m_title;
  eng::Ref<eng::CanvasGroup> m_CanvasGroup;
  AlphaTweenRunner m_TweenRunner;

  // The title line becomes title + " : " + text, shown literally.
  void updatePopupTip(std::string title, std::string text);
  void popupTipAnimate();
  bool isShowing() const;

  bool handles_pointer(eng::PointerEventKind kind) const override;
  void on_pointer_event(eng::PointerEventKind kind, eng::PointerEventData& data) override;

 protected:
  void awake() override;

 private:
  // Hosted by the canvas root; bound to this tip's life.
  eng::Routine hold_then_fade_out();
  void fade_out();
  eng::RoutineId hold_{};
};

}  // namespace game
