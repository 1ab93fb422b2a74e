// The kit's canvas: finding or making it, its layers, toasts, alerts and the countdown tip.
#include "antiaddiction/view/aak_root.h"

#include <utility>

#include "antiaddiction/core/common_config.h"
#include "antiaddiction/core/kit_log.h"
#include "antiaddiction/view/alert_dialog.h"
#include "antiaddiction/view/base_dialog.h"
#include "antiaddiction/view/kit_view_state.h"
#include "antiaddiction/view/pop_count_time_tip_view.h"
#include "antiaddiction/view/toast_view.h"
#include "engine/scene/scene_loader.h"

namespace game {

// One live canvas per engine is shared through `KitViewState::root`, which `GetInstance`, `awake`
// and `ByeBye` keep up to date. Toasts and alerts are copied from templates onto their own layers,
// filled in and then shown, while dialogs are parented to the dialog layer and report back through
// `UpdateLayers` so the shadow follows them. Layer, tip and label references may be empty, and the
// operations then skip that element. Closing can be put off until the toast layer is empty.
void AAKRoot::describe(eng::ClassBuilder<AAKRoot>& c) {
  c.field("m_ShadowLayer", &AAKRoot::m_ShadowLayer)
      .field("m_ProgressWaitLayer", &AAKRoot::m_ProgressWaitLayer)
      .field("m_LayerDialogView", &AAKRoot::m_LayerDialogView)
      .field("m_LayerAlertView", &AAKRoot::m_LayerAlertView)
      .field("m_LayerToastView", &AAKRoot::m_LayerToastView)
      .field("m_LimitTipDialogPrefab", &AAKRoot::m_LimitTipDialogPrefab)
      .field("m_RealNameDialogPrefab", &AAKRoot::m_RealNameDialogPrefab)
      .field("m_AlertDialogPrefab", &AAKRoot::m_AlertDialogPrefab)
      .field("m_ToastViewPrefab", &AAKRoot::m_ToastViewPrefab)
      .field("m_PopCountTimeTipView", &AAKRoot::m_PopCountTimeTipView)
      .field("m_LabelCountDown", &AAKRoot::m_LabelCountDown)
      .op("showProgressLayer", &AAKRoot::showProgressLayer)
      .op("showToastView", &AAKRoot::showToastView)
      .op("UpdateLayers", &AAKRoot::UpdateLayers)
      .op("ShadowOn", &AAKRoot::ShadowOn)
      .op("ShadowOff", &AAKRoot::ShadowOff)
      .op("ByeBye", &AAKRoot::ByeBye);
}

// A root already marked for destruction counts as gone, so callers do not put new views on a
// canvas that is about to disappear.
AAKRoot* AAKRoot::live(eng::Engine& engine) {
  AAKRoot* root = KitViewState::of(engine).root.get();
  return root && !root->destroy_pending() ? root : nullptr;
}

// Tries the recorded root, then one present in the scenes, then the template, so a canvas placed
// in a scene is used before a second one is made. Callers must handle null.
AAKRoot* AAKRoot::GetInstance(eng::Engine& engine) {
  if (AAKRoot* root = live(engine)) return root;
  KitViewState& state = KitViewState::of(engine);
  for (AAKRoot* found : engine.find_components<AAKRoot>()) {
    if (found->destroy_pending()) continue;
    state.root = found;
    engine.keep_across_loads(found->object());
    return found;
  }
  auto& loader = engine.service<eng::SceneLoader>();
  eng::PrefabPtr prefab = loader.load_prefab(kCanvasTemplate);
  eng::SceneObject* canvas = prefab ? loader.instantiate(*prefab) : nullptr;
  AAKRoot* made = canvas ? canvas->get_component<AAKRoot>() : nullptr;
  if (!made) {
    engine.log().error(kit_line("the canvas template \"AAKCanvas\" has no AAKRoot"));
    // Without the component nothing would own this copy, so it is removed rather than left in the
    // scene.
    if (canvas) engine.destroy(*canvas);
    return nullptr;
  }
  canvas->set_name(kCanvasTemplate);
  // `awake` also records the root when none is live; setting it here means the result does not
  // depend on whether that handler has run yet.
  state.root = made;
  return made;
}

void AAKRoot::awake() {
  // A canvas woken while another is the live one stays a plain object: the live one wins.
  KitViewState& state = KitViewState::of(engine());
  if (!live(engine())) state.root = this;
  engine().keep_across_loads(object());
  if (m_ShadowLayer) m_ShadowLayer->set_active(false);
  if (m_PopCountTimeTipView) m_PopCountTimeTipView->object().set_active(false);
}

// Only showing is logged; hiding is silent.
void AAKRoot::showProgressLayer(bool show) {
  if (show) kit_warning(log(), "showProgressLayer");
  if (m_ProgressWaitLayer) m_ProgressWaitLayer->set_active(show);
}

void AAKRoot::showToast(eng::Engine& engine, std::string text) {
  if (AAKRoot* root = GetInstance(engine)) root->showToastView(std::move(text));
}

// The name is used both for the object and for the error line, which tells which template or layer
// was absent.
eng::SceneObject* AAKRoot::create_from(const eng::PrefabPtr& prefab, eng::SceneObject* layer,
                                       const std::string& name) {
  if (!prefab || !layer) {
    engine().log().error(kit_line("no template or layer for " + name));
    return nullptr;
  }
  eng::SceneObject* made = engine().service<eng::SceneLoader>().instantiate(*prefab, layer);
  if (made) made->set_name(name);
  return made;
}

void AAKRoot::showToastView(std::string text) {
  eng::SceneObject* made = create_from(m_ToastViewPrefab, m_LayerToastView.get(), "ToastView");
  ToastView* toast = made ? made->get_component<ToastView>() : nullptr;
  if (!toast) return;
  made->rect().anchored_position = {0, 0};
  toast->setText(std::move(text));
  // The base fade-in starts from the current alpha and is skipped when that is already 1, so the
  // toast is set to 0 before it is shown.
  if (toast->m_CanvasGroup) toast->m_CanvasGroup->alpha = 0;
  toast->show();
}

void AAKRoot::showAlertDialog(std::string title, std::string message, std::string confirmLabel,
                              std::string cancelLabel, std::function<void()> onPositive,
                              std::function<void()> onNegative) {
  eng::SceneObject* made = create_from(m_AlertDialogPrefab, m_LayerAlertView.get(), "AlertDialog");
  AlertDialog* alert = made ? made->get_component<AlertDialog>() : nullptr;
  if (!alert) return;
  // Texts and click handlers are in place before the alert becomes visible.
  alert->Setup(std::move(title), std::move(message), std::move(confirmLabel),
               std::move(cancelLabel), std::move(onPositive), std::move(onNegative));
  alert->show();
}

void AAKRoot::AddView(eng::SceneObject& dialog) {
  if (m_LayerDialogView) dialog.set_parent(m_LayerDialogView.get());
}

// Works the shadow out afresh from the layer's children instead of counting opens and closes, so
// repeated calls do no harm. A dialog that is fading out still sits on the layer but no longer
// counts: with one dismissing and one open the shadow stays, with only the dismissing one it goes.
void AAKRoot::UpdateLayers() {
  eng::SceneObject* layer = m_LayerDialogView.get();
  if (!layer) return;
  bool open = false;
  for (auto& child : layer->children()) {
    for (BaseDialog* dialog : child->get_components_in_children<BaseDialog>()) {
      if (!dialog->IsDismissing) open = true;
    }
  }
  open ? ShadowOn() : ShadowOff();
}

void AAKRoot::ShadowOn() {
  if (m_ShadowLayer) m_ShadowLayer->set_active(true);
}

void AAKRoot::ShadowOff() {
  if (m_ShadowLayer) m_ShadowLayer->set_active(false);
}

void AAKRoot::ByeBye() {
  KitViewState& state = KitViewState::of(engine());
  // The shared reference is cleared only if it points here, so closing a surplus canvas leaves the
  // live one recorded.
  if (state.root == this) state.root = nullptr;
  engine().destroy(object());
}

bool AAKRoot::toasts_showing() const {
  return m_LayerToastView && m_LayerToastView->child_count() > 0;
}

void AAKRoot::ByeByeAfterToasts() {
  if (!toasts_showing()) {
    ByeBye();
    return;
  }
  // Replaces a wait that is already running, so repeated requests leave one pending close rather
  // than several.
  stop_routine("ByeByeAfterToasts");
  start_routine(bye_after_toasts(), "ByeByeAfterToasts");
}

eng::Routine AAKRoot::bye_after_toasts() {
  // Checked again while waiting, so a toast added in the meantime puts the close off further. As a
  // named local it stays in the coroutine frame during the suspension.
  auto quiet = [this] { return !toasts_showing(); };
  co_await eng::wait_until(quiet);
  ByeBye();
}

void AAKRoot::updatePopupTip(std::string title, std::string text) {
  PopCountTimeTipView* tip = m_PopCountTimeTipView.get();
  if (!tip) return;
  if (text.empty()) {
    tip->object().set_active(false);
    return;
  }
  tip->object().set_active(true);
  tip->updatePopupTip(std::move(title), std::move(text));
  if (CommonConfig::getInstance(engine()).enablePopupTips) {
    tip->popupTipAnimate();
  } else if (tip->m_CanvasGroup) {
    // Without the animation the warning is read at full strength, not left at the faded alpha.
    tip->m_CanvasGroup->alpha = 1;
  }
}

void AAKRoot::dismissCountTimePop() {
  if (m_PopCountTimeTipView) m_PopCountTimeTipView->object().set_active(false);
}

void AAKRoot::updateCountDownTips(int seconds) {
  kit_debug(log(), "updateCountDownTips:" + std::to_string(seconds));
  if (!m_LabelCountDown) return;
  if (seconds <= 0) {
    m_LabelCountDown->object().set_active(false);
    return;
  }
  m_LabelCountDown->object().set_active(true);
  // Whole minutes are rounded down: 179 and 121 both read "2分钟", while 120 reads "120秒". Zero or
  // less has already hidden the label above.
  const bool minutes = seconds > 120;
  m_LabelCountDown->text = "距防沉迷下线还剩:" + std::to_string(minutes ? seconds / 60 : seconds) +
                           (minutes ? "分钟" : "秒");
}

void AAKRoot::popupTipAnimate() {
  if (m_PopCountTimeTipView) m_PopCountTimeTipView->popupTipAnimate();
}

}  // namespace game
