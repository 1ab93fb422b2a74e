// Showing, fading and dismissing the kit's dialogs.
#include "antiaddiction/view/base_dialog.h"

#include <utility>

#include "antiaddiction/core/kit_log.h"
#include "antiaddiction/view/aak_root.h"

namespace game {

void BaseDialog::describe(eng::ClassBuilder<BaseDialog>& c) {
  c.field("m_CanvasGroup", &BaseDialog::m_CanvasGroup)
      .field("modelWaitPanel", &BaseDialog::modelWaitPanel)
      .op("show", &BaseDialog::show)
      .op("dismiss", &BaseDialog::dismiss)
      .property("IsDismissing", &BaseDialog::IsDismissing);
}

void BaseDialog::awake() {
  m_TweenRunner.set_host(AAKRoot::live(engine()));
  if (find_group()) m_CanvasGroup->alpha = 0;
}

eng::CanvasGroup* BaseDialog::find_group() {
  // Also asked before the wake handler, for a dialog made under an inactive canvas.
  if (!m_CanvasGroup) m_CanvasGroup = get_component<eng::CanvasGroup>();
  return m_CanvasGroup.get();
}

void BaseDialog::update_layers() {
  if (AAKRoot* root = AAKRoot::live(engine())) root->UpdateLayers();
}

void BaseDialog::show() {
  object().set_active(true);
  object().set_as_last_sibling();
  eng::Ref<BaseDialog> self(*this);
  FadeInAsync([self] {
    if (!self || !self->m_CanvasGroup) return;
    self->m_CanvasGroup->interactable = true;
    self->m_CanvasGroup->alpha = 1;
  });
  update_layers();
}

void BaseDialog::FadeInAsync(std::function<void()> done) {
  object().set_active(true);
  // With no group there is nothing to fade: finish at once, so a dismissal still ends.
  if (!find_group() || m_CanvasGroup->alpha == 1.0f) {
    m_TweenRunner.stop();
    if (done) done();
    return;
  }
  m_TweenRunner.start(*m_CanvasGroup, m_CanvasGroup->alpha, 1, AlphaTweenRunner::kFadeSeconds,
                      std::move(done));
}

void BaseDialog::FadeOutAsync(std::function<void()> done) {
  object().set_active(true);
  // With no group there is nothing to fade: finish at once, so a dismissal still ends.
  if (!find_group() || m_CanvasGroup->alpha == 0.0f) {
    m_TweenRunner.stop();
    if (done) done();
    return;
  }
  m_TweenRunner.start(*m_CanvasGroup, 1, 0, AlphaTweenRunner::kFadeSeconds, std::move(done));
}

void BaseDialog::dismiss(bool withAnimation) {
  if (IsDismissing) return;
  kit_debug(log(), "dismiss:" + object().name() + "withAnimation:" +
                       (withAnimation ? "True" : "False"));
  IsDismissing = true;
  if (find_group()) m_CanvasGroup->interactable = false;
  if (!withAnimation) {
    engine().destroy(object());
    update_layers();
    return;
  }
  eng::Ref<BaseDialog> self(*this);
  FadeOutAsync([self] {
    if (!self) return;
    self->engine().destroy(self->object());
    self->update_layers();
  });
}

}  // namespace game
