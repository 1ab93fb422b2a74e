// The countdown tip's text, animation and tap.
#include "antiaddiction/view/pop_count_time_tip_view.h"

#include <utility>

#include "antiaddiction/view/aak_root.h"

namespace game {

// Pops the countdown tip up and takes it down again. popupTipAnimate fades the canvas group in;
// when that ends, a hold routine starts on the live AAKRoot, waits, and fades the group out.
// updatePopupTip changes the text alone, so it neither shows the tip nor restarts the hold. The
// fade-out leaves the object active, so isShowing stays true until a tap deactivates it.
void PopCountTimeTipView::describe(eng::ClassBuilder<PopCountTimeTipView>& c) {
  c.field("m_title", &PopCountTimeTipView::m_title)
      .field("m_CanvasGroup", &PopCountTimeTipView::m_CanvasGroup)
      .op("updatePopupTip", &PopCountTimeTipView::updatePopupTip)
      .op("popupTipAnimate", &PopCountTimeTipView::popupTipAnimate)
      .property("isShowing", &PopCountTimeTipView::isShowing);
}

void PopCountTimeTipView::awake() {
  m_TweenRunner.set_host(AAKRoot::live(engine()));
  if (!m_CanvasGroup) m_CanvasGroup = get_component<eng::CanvasGroup>();
  if (m_CanvasGroup) m_CanvasGroup->alpha = 0;
}

void PopCountTimeTipView::updatePopupTip(std::string title, std::string text) {
  if (m_title) m_title->text = title + " : " + text;
}

bool PopCountTimeTipView::isShowing() const { return object().active_in_hierarchy(); }

void PopCountTimeTipView::popupTipAnimate() {
  AAKRoot* host = AAKRoot::live(engine());
  // Ends the hold of an earlier call: one begun 8 s ago would otherwise fade the new showing out
  // after 2 s.
  if (host) host->stop_routine(hold_);
  object().set_active(true);
  // Without a canvas group the tip just appears, with no fade and no timed end.
  if (!m_CanvasGroup) return;
  m_CanvasGroup->alpha = 0;
  eng::Ref<PopCountTimeTipView> self(*this);
  eng::Ref<AAKRoot> root(host);
  m_TweenRunner.start(*m_CanvasGroup, 0, 1, AlphaTweenRunner::kFadeSeconds, [self, root] {
    if (!self || !self->m_CanvasGroup) return;
    self->m_CanvasGroup->interactable = true;
    // With the root gone or disabled no hold starts, and the tip stays up until a tap.
    if (!root || !root->is_active_and_enabled()) return;
    self->hold_ = root->start_routine(self->hold_then_fade_out(), "PopupTipHold");
  });
}

eng::Routine PopCountTimeTipView::hold_then_fade_out() {
  co_await eng::wait_real_seconds(kHoldSeconds);
  fade_out();
}

void PopCountTimeTipView::fade_out() {
  if (!m_CanvasGroup) return;
  m_CanvasGroup->interactable = false;
  m_TweenRunner.start(*m_CanvasGroup, m_CanvasGroup->alpha, 0, AlphaTweenRunner::kFadeSeconds, {});
}

bool PopCountTimeTipView::handles_pointer(eng::PointerEventKind kind) const {
  return kind == eng::PointerEventKind::kPointerClick;
}

void PopCountTimeTipView::on_pointer_event(eng::PointerEventKind kind, eng::PointerEventData&) {
  if (kind == eng::PointerEventKind::kPointerClick) object().set_active(false);
}

}  // namespace game
