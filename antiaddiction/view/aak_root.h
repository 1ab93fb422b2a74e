// `AAKRoot`: the kit's own canvas beside the game's screens, kept across scene loads: progress
// layer, shadow, the layers of dialogs, alerts and toasts, the countdown tip and label, and the
// templates the dialogs are made from.
#pragma once

#include <functional>
#include <string>

#include "antiaddiction/view/pop_count_time_tip_view.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/reflect/class_registry.h"
#include "engine/scene/prefab.h"
#include "engine/ui/text.h"

namespace game {

class AAKRoot : public eng::Behaviour {
  ENGINE_CLASS(AAKRoot, eng::Behaviour)

 public:
  static constexpr const char* kCanvasTemplate = "AAKCanvas";

  AAKRoot() = default;
  static void describe(eng::ClassBuilder<AAKRoot>& c);

  eng::Ref<eng::SceneObject> m_ShadowLayer;
  eng::Ref<eng::SceneObject> m_ProgressWaitLayer;
  eng::Ref<eng::SceneObject> m_LayerDialogView;
  eng::Ref<eng::SceneObject> m_LayerAlertView;
  eng::Ref<eng::SceneObject> m_LayerToastView;
  eng::PrefabPtr m_LimitTipDialogPrefab;
  eng::PrefabPtr m_RealNameDialogPrefab;
  eng::PrefabPtr m_AlertDialogPrefab;
  eng::PrefabPtr m_ToastViewPrefab;
  eng::Ref<PopCountTimeTipView> m_PopCountTimeTipView;
  eng::Ref<eng::Text> m_LabelCountDown;

  // The live root; else the first active one of the loaded scenes (kept across loads from then
  // on); else a new "AAKCanvas" from its template. Null (logged) when the template is missing.
  static AAKRoot* GetInstance(eng::Engine& engine);
  // The live root, or null; creates nothing.
  static AAKRoot* live(eng::Engine& engine);

  eng::SceneObject* getDialogLayer() const { return m_LayerDialogView.get(); }
  const eng::PrefabPtr& getLimitTipDialogPrefab() const { return m_LimitTipDialogPrefab; }
  const eng::PrefabPtr& getRealNameDialogPrefab() const { return m_RealNameDialogPrefab; }

  void showProgressLayer(bool show);
  static void showToast(eng::Engine& engine, std::string text);
  void showToastView(std::string text);
  void showAlertDialog(std::string title, std::string message, std::string confirmLabel,
                       std::string cancelLabel, std::function<void()> onPositive,
                       std::function<void()> onNegative);
  // Parents a dialog to the dialog layer.
  void AddView(eng::SceneObject& dialog);
  // The shadow shows while a dialog of the dialog layer is active and not dismissing.
  void UpdateLayers();
  void ShadowOn();
  void ShadowOff();
  // Destroys the canvas; the next kit operation that shows something makes a new one.
  void ByeBye();
  // `ByeBye` once no toast is left on the toast layer (at once when there is none), so a toast
  // shown just before is read to its end.
  void ByeByeAfterToasts();

  // ---- countdown tip and label
  // Activates the tip; an empty text hides it. Animates when the popup tips are switched on.
  void updatePopupTip(std::string title, std::string text);
  void dismissCountTimePop();
  // n <= 0 hides the label; else "距防沉迷下线还剩:" + minutes "分钟" above 120 s, else seconds "秒".
  void updateCountDownTips(int seconds);
  void popupTipAnimate();

 protected:
  void awake() override;

 private:
  bool toasts_showing() const;
  eng::Routine bye_after_toasts();
  // A copy of `prefab` under `layer`, named `name`; null (logged) when either is missing.
  eng::SceneObject* create_from(const eng::PrefabPtr& prefab, eng::SceneObject* layer,
                                const std::string& name);
};

}  // namespace game
