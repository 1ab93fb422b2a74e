// The notice: the one-at-a-time rule, its layout by kind and its buttons.
#include "antiaddiction/view/limit_tip_dialog.h"

#include <utility>

#include "antiaddiction/core/kit_log.h"
#include "antiaddiction/view/aak_root.h"
#include "antiaddiction/view/kit_view_state.h"
#include "antiaddiction/view/ui_marker.h"
#include "antiaddiction/view/view_click_listener.h"
#include "engine/scene/scene_loader.h"

namespace game {

// Shows a notice whose buttons, labels and hints depend on its kind and restriction.
// `showLimitTipDialog` decides whether a new notice may appear, makes it from the canvas's
// template, and runs `Setup`, which stores the values and lays out the elements, before `show`.
// The current notice is held in `KitViewState`, where `live` and `forceClose` look it up. Clicks
// go to the listener, to the real-name form or to the kit's exit, the last two through functions
// installed in that shared state.
void LimitTipDialog::describe(eng::ClassBuilder<LimitTipDialog>& c) {
  c.field("bt_tip_confirm", &LimitTipDialog::bt_tip_confirm)
      .field("bt_tip_quit", &LimitTipDialog::bt_tip_quit)
      .field("tv_title", &LimitTipDialog::tv_title)
      .field("tv_content", &LimitTipDialog::tv_content)
      .field("tv_real_tip", &LimitTipDialog::tv_real_tip)
      .field("ll_bubble_popup", &LimitTipDialog::ll_bubble_popup)
      .field("ll_auth_switch", &LimitTipDialog::ll_auth_switch)
      .field("ll_auth_tip", &LimitTipDialog::ll_auth_tip)
      .op("onComfirm_Clicked", &LimitTipDialog::onComfirm_Clicked)
      .op("onQuit_Clicked", &LimitTipDialog::onQuit_Clicked)
      .op("onSwitchAccount_Clicked", &LimitTipDialog::onSwitchAccount_Clicked);
}

void LimitTipDialog::awake() {
  BaseDialog::awake();
  // Hidden again after the base setup; `show` is what brings the notice on screen.
  object().set_active(false);
}

LimitTipDialog* LimitTipDialog::live(eng::Engine& engine) {
  LimitTipDialog* notice = KitViewState::of(engine).limitTipDialogWeakReference.get();
  // A recorded notice that is inactive or on its way to destruction does not count, so it cannot
  // block a new one.
  if (!notice || notice->destroy_pending() || !notice->object().active_in_hierarchy()) {
    return nullptr;
  }
  return notice;
}

void LimitTipDialog::checkAAKCanvas(eng::Engine& engine) { AAKRoot::GetInstance(engine); }

void LimitTipDialog::showToast(eng::Engine& engine, std::string text) {
  AAKRoot::showToast(engine, std::move(text));
}

void LimitTipDialog::showLimitTipDialog(eng::Engine& engine, e_DialogType kind, int restrictType,
                                        std::string title, std::string text,
                                        std::shared_ptr<IOnLimitDialogListener> listener) {
  AAKRoot* root = AAKRoot::GetInstance(engine);
  if (!root) return;
  if (LimitTipDialog* current = live(engine)) {
    // Any kind other than DEFAULT holds its place and the new request is dropped without calling
    // its listener. A DEFAULT notice gives way and is removed without a fade, so two notices do
    // not overlap.
    if (current->dialogType != e_DialogType::DEFAULT) return;
    current->dismiss(false);
  }
  KitViewState& state = KitViewState::of(engine);
  eng::SceneObject* layer = root->getDialogLayer();
  const eng::PrefabPtr& prefab = root->getLimitTipDialogPrefab();
  if (!layer || !prefab) {
    engine.log().error(kit_line("no notice template or dialog layer"));
    return;
  }
  eng::SceneObject* made = engine.service<eng::SceneLoader>().instantiate(*prefab, layer);
  LimitTipDialog* notice = made ? made->get_component<LimitTipDialog>() : nullptr;
  if (!notice) {
    engine.log().error(kit_line("the notice template has no LimitTipDialog"));
    // The copy is useless without its component and would otherwise stay on the dialog layer.
    if (made) engine.destroy(*made);
    return;
  }
  made->set_name("LimitTipDialog_" + std::to_string(made->instance_id()));
  made->set_active(true);
  notice->Setup(kind, restrictType, std::move(title), std::move(text), std::move(listener));
  notice->show();
  // Recorded once shown, since `live` accepts only an active notice.
  state.limitTipDialogWeakReference = notice;
  root->UpdateLayers();
}

// Leaves the listener uncalled. The shadow is refreshed even when no notice was open.
void LimitTipDialog::forceClose(eng::Engine& engine) {
  KitViewState& state = KitViewState::of(engine);
  if (LimitTipDialog* current = live(engine)) {
    current->dismiss(false);
    state.limitTipDialogWeakReference = nullptr;
  }
  // Uses `live` rather than `GetInstance`, so closing does not create a canvas.
  if (AAKRoot* root = AAKRoot::live(engine)) root->UpdateLayers();
}

// All values are stored before `layout` runs, because it reads the kind, restriction and texts
// from the members.
void LimitTipDialog::Setup(e_DialogType kind, int restriction, std::string titleText,
                           std::string text, std::shared_ptr<IOnLimitDialogListener> listener) {
  restrictType = restriction;
  dialogType = kind;
  onResultListener = std::move(listener);
  title = std::move(titleText);
  content = std::move(text);
  layout();
}

void LimitTipDialog::set_label(eng::Button& button, const char* label) {
  if (auto* marker = button.get_component<UIMarker>()) marker->setText(label);
}

void LimitTipDialog::layout() {
  if (bt_tip_confirm) {
    // Removing old handlers first keeps a repeated `Setup` from answering one click twice.
    bt_tip_confirm->remove_all_listeners();
    bt_tip_confirm->on_click.add(this, &LimitTipDialog::onComfirm_Clicked);
  }
  if (bt_tip_quit) {
    bt_tip_quit->remove_all_listeners();
    bt_tip_quit->on_click.add(this, &LimitTipDialog::onQuit_Clicked);
  }
  if (tv_title) tv_title->text = title.empty() ? kDefaultTitle : title;
  if (tv_content) tv_content->text = content;
  if (ll_bubble_popup) ll_bubble_popup->set_active(false);
  if (ll_auth_switch) {
    ll_auth_switch->object().set_active(false);
    // The callback holds a checked reference instead of a bare `this`, so a click that arrives
    // after the notice is destroyed does nothing.
    eng::Ref<LimitTipDialog> self(*this);
    ll_auth_switch->OnViewClicked = [self] {
      if (self) self->onSwitchAccount_Clicked();
    };
  }

  // Shown flags and labels per kind; a null label keeps the template's, a null hint keeps the
  // template's visibility.
  struct Layout {
    bool confirm;
    const char* confirm_label;
    bool quit;
    const char* quit_label;
    int hint;  // 1 shown, 0 hidden, -1 as in the template
    bool link;
    bool quits_itself;
  };
  // Starting values for DEFAULT and for a kind outside the switch: one "确定" button, with no quit
  // button, hint or link.
  Layout l{true, "确定", false, nullptr, 0, false, false};
  switch (dialogType) {
    case e_DialogType::DEFAULT:
      break;
    case e_DialogType::REAL_NAME_REGISTER:
      l = {true, "开始实名认证", true, "退出游戏", 1, false, true};
      break;
    case e_DialogType::TIME_LIMIT:
      // Restriction 1 offers the account link, keeps the template's quit label and makes quit
      // leave the game. Others show "我已了解", which only closes the notice and tells the listener.
      // The comparison becomes the hint value, so restriction 2 gives 1 (shown) and 3 gives 0
      // (hidden).
      l = restrictType == 1 ? Layout{false, nullptr, true, nullptr, 0, true, true}
                            : Layout{false, nullptr, true, "我已了解", restrictType == 2, false, false};
      break;
    case e_DialogType::LOGIN_RETRY:
      l = {true, "重试", true, "退出", -1, false, false};
      break;
  }
  if (bt_tip_confirm) {
    bt_tip_confirm->object().set_active(l.confirm);
    if (l.confirm_label) set_label(*bt_tip_confirm, l.confirm_label);
  }
  if (bt_tip_quit) {
    bt_tip_quit->object().set_active(l.quit);
    if (l.quit_label) set_label(*bt_tip_quit, l.quit_label);
  }
  // LOGIN_RETRY passes -1 and so leaves the hint as the template has it.
  if (ll_auth_tip && l.hint >= 0) ll_auth_tip->set_active(l.hint == 1);
  if (ll_auth_switch) ll_auth_switch->object().set_active(l.link);
  forceQuitOnDismiss = l.quits_itself;
}

// For REAL_NAME_REGISTER the notice stays open behind the form and its positive callback is not
// called here; the listener is handed to the form instead. Other kinds notify the listener and
// then fade out.
void LimitTipDialog::onComfirm_Clicked() {
  if (dialogType == e_DialogType::REAL_NAME_REGISTER) {
    KitViewState& state = KitViewState::of(engine());
    if (!state.openRealNameDialog) {
      kit_warning(log(), "no real-name form to open");
      return;
    }
    // Going back asks for this same notice; while it is live the request is dropped, so the
    // notice is simply still there.
    eng::Engine* engine_ptr = &engine();
    // Captures the engine and copies of the values, not `this`, because the notice may be gone by
    // the time the form goes back. The copies are not consumed, so the request can be repeated.
    auto back = [engine_ptr, kind = dialogType, restriction = restrictType, t = title, c = content,
                 listener = onResultListener] {
      showLimitTipDialog(*engine_ptr, kind, restriction, t, c, listener);
    };
    state.openRealNameDialog(e_DialogStrictType::Cancelable, onResultListener, back);
    return;
  }
  if (onResultListener) onResultListener->onPositiveButtonClicked();
  dismiss(true);
}

void LimitTipDialog::onQuit_Clicked() {
  // Quitting kinds go to the kit's exit without dismissing the notice or telling the listener. If
  // no exit is installed, the click changes nothing and the notice stays.
  if (forceQuitOnDismiss) {
    KitViewState& state = KitViewState::of(engine());
    if (state.handleExit) state.handleExit();
    return;
  }
  if (onResultListener) onResultListener->onNegativeButtonClicked();
  dismiss(true);
}

void LimitTipDialog::onSwitchAccount_Clicked() {
  KitViewState& state = KitViewState::of(engine());
  if (!state.openRealNameDialog) {
    kit_warning(log(), "no real-name form to open");
    return;
  }
  // Passes no listener and no way back, and leaves this notice open.
  state.openRealNameDialog(e_DialogStrictType::ByApi, nullptr, {});
}

}  // namespace game
