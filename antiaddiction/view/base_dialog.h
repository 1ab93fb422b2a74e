// `BaseDialog`: base of the kit's dialogs (notice, real-name form, alert, toast): shown on top
// with a fade-in, dismissed once with or without a fade-out and then destroyed.
#pragma once

#include <functional>

#include "antiaddiction/view/alpha_tween_runner.h"
#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"
#include "engine/ui/canvas_group.h"

namespace game {

class BaseDialog : public eng::Behaviour {
  ENGINE_CLASS(BaseDialog, eng::Behaviour)

 public:
  BaseDialog() = default;
  static void describe(eng::ClassBuilder<BaseDialog>& c);

  // The group whose alpha and interactable flag the dialog animates; its own object's when
  // not set in the template.
  eng::Ref<eng::CanvasGroup> m_CanvasGroup;
  bool IsDismissing = false;
  AlphaTweenRunner m_TweenRunner;
  eng::Ref<eng::SceneObject> modelWaitPanel;

  // Activates the dialog on top of its siblings and fades it in; interactable once faded in.
  virtual void show();
  // Ignored while dismissing; otherwise the dialog stops taking input and is destroyed, after a
  // fade-out when asked.
  void dismiss(bool withAnimation);
  // Activate the dialog and fade to alpha 1 (0) over 0.2 s of unscaled time, then run `done`;
  // at that alpha already, `done` runs at once. The fade-out of a dialog starts from 1.
  void FadeInAsync(std::function<void()> done);
  void FadeOutAsync(std::function<void()> done);
  eng::CanvasGroup* CanvasGroup() const { return m_CanvasGroup.get(); }

 protected:
  // Hosts the fades on the canvas root and starts transparent. The notice, form, alert and
  // toast then hide their object until `show`.
  void awake() override;
  // Refreshes the shadow behind the dialog layer.
  void update_layers();

 private:
  // The alpha group, looked up on the own object when the template sets none.
  eng::CanvasGroup* find_group();
};

}  // namespace game
