// `AlertDialog`: a title, a message, a confirm button and an optional cancel button.
#pragma once

#include <functional>
#include <string>

#include "antiaddiction/view/base_dialog.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace game {

class AlertDialog : public BaseDialog {
  ENGINE_CLASS(AlertDialog, BaseDialog)

 public:
  AlertDialog() = default;
  static void describe(eng::ClassBuilder<AlertDialog>& c);

  eng::Ref<eng::Text> tv_title;
  eng::Ref<eng::Text> tv_message;
  eng::Ref<eng::Button> bt_confirm;
  eng::Ref<eng::Button> bt_cancel;
  std::string m_title;
  std::string m_message;
  std::string m_bt1;
  std::string m_bt2;
  std::function<void()> m_onPositiveClicked;
  std::function<void()> m_onNegativeClicked;

  // Sets the texts and buttons; without a negative action the cancel button is hidden. The
  // cancel label is kept but not shown.
  void Setup(std::string title, std::string message, std::string confirmLabel,
             std::string cancelLabel, std::function<void()> onPositive,
             std::function<void()> onNegative);

 protected:
  void awake() override;

 private:
  void onConfirm_Clicked();
  void onCancel_Clicked();
};

}  // namespace game
