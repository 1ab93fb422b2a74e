// Toasts: shown on top, dismissed by their own timer.
#include "antiaddiction/view/toast_view.h"

#include <utility>

namespace game {

// Shows a message and removes it without input. show() activates the toast, moves it to the last
// sibling place and, once it has faded in, starts the dismiss_later timer.
void ToastView::awake() {
  BaseDialog::awake();
  object().set_active(false);
}

void ToastView::setText(std::string text) {
  m_title = std::move(text);
  if (tv_title) tv_title->text = m_title;
}

void ToastView::show() {
  object().set_active(true);
  object().set_as_last_sibling();
  eng::Ref<ToastView> self(*this);
  FadeInAsync([self] {
    if (!self) return;
    if (self->m_CanvasGroup) {
      self->m_CanvasGroup->interactable = true;
      self->m_CanvasGroup->alpha = 1;
    }
    // The timer starts only after the fade-in, so the fade does not shorten it.
    self->start_routine(self->dismiss_later(), "DismissLater");
  });
}

eng::Routine ToastView::dismiss_later() {
  co_await eng::wait_real_seconds(kShowSeconds);
  dismiss(true);
}

}  // namespace game
