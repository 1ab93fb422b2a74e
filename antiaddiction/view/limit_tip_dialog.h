// `LimitTipDialog`: the kit's single notice. It tells the player what is required and offers
// registration, retry, exit or a switch of account, laid out by its kind.
#pragma once

#include <memory>
#include <string>

#include "antiaddiction/view/base_dialog.h"
#include "antiaddiction/view/e_dialog_type.h"
#include "antiaddiction/view/on_limit_dialog_listener.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace game {

class ViewClickListener;

class LimitTipDialog : public BaseDialog {
  ENGINE_CLASS(LimitTipDialog, BaseDialog)

 public:
  static constexpr const char* kDefaultTitle = "健康游戏提示";

  LimitTipDialog() = default;
  static void describe(eng::ClassBuilder<LimitTipDialog>& c);

  eng::Ref<eng::Button> bt_tip_confirm;
  eng::Ref<eng::Button> bt_tip_quit;
  eng::Ref<eng::Text> tv_title;
  eng::Ref<eng::Text> tv_content;
  eng::Ref<eng::Text> tv_real_tip;
  eng::Ref<eng::SceneObject> ll_bubble_popup;
  eng::Ref<ViewClickListener> ll_auth_switch;
  eng::Ref<eng::SceneObject> ll_auth_tip;
  std::string title;
  std::string content;
  int restrictType = 0;
  e_DialogType dialogType = e_DialogType::DEFAULT;
  std::shared_ptr<IOnLimitDialogListener> onResultListener;
  // The exit button exits the game by itself and leaves the notice open.
  bool forceQuitOnDismiss = false;

  // Opens a notice unless a live one of another kind than DEFAULT holds the screen (then the
  // request is dropped and its listener never called); a live DEFAULT one is closed first.
  static void showLimitTipDialog(eng::Engine& engine, e_DialogType kind, int restrictType,
                                 std::string title, std::string text,
                                 std::shared_ptr<IOnLimitDialogListener> listener);
  // Closes the live notice at once.
  static void forceClose(eng::Engine& engine);
  static void showToast(eng::Engine& engine, std::string text);
  static void checkAAKCanvas(eng::Engine& engine);
  // The live notice: still there and active in the scene; null otherwise.
  static LimitTipDialog* live(eng::Engine& engine);

  void Setup(e_DialogType kind, int restrictType, std::string title, std::string text,
             std::shared_ptr<IOnLimitDialogListener> listener);

  void onComfirm_Clicked();
  void onQuit_Clicked();
  void onSwitchAccount_Clicked();

 protected:
  void awake() override;

 private:
  void layout();
  static void set_label(eng::Button& button, const char* label);
};

}  // namespace game
