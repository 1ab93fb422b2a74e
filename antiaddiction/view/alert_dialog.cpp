// The kit's alert.
#include "antiaddiction/view/alert_dialog.h"

#include <utility>

#include "antiaddiction/view/ui_marker.h"

namespace game {

// `Setup` must come before `show`: it stores the texts and actions and wires the buttons, and a
// click then runs the matching action and dismisses the alert with a fade.
void AlertDialog::describe(eng::ClassBuilder<AlertDialog>& c) {
  c.field("tv_title", &AlertDialog::tv_title)
      .field("tv_message", &AlertDialog::tv_message)
      .field("bt_confirm", &AlertDialog::bt_confirm)
      .field("bt_cancel", &AlertDialog::bt_cancel);
}

void AlertDialog::awake() {
  BaseDialog::awake();
  // Stays hidden until `show` activates it again, so an alert that has not been set up is not
  // seen.
  object().set_active(false);
}

void AlertDialog::Setup(std::string title, std::string message, std::string confirmLabel,
                        std::string cancelLabel, std::function<void()> onPositive,
                        std::function<void()> onNegative) {
  m_title = std::move(title);
  m_message = std::move(message);
  m_bt1 = std::move(confirmLabel);
  m_bt2 = std::move(cancelLabel);
  m_onPositiveClicked = std::move(onPositive);
  m_onNegativeClicked = std::move(onNegative);
  if (tv_title) tv_title->text = m_title;
  if (tv_message) tv_message->text = m_message;
  if (bt_confirm) {
    if (auto* marker = bt_confirm->get_component<UIMarker>()) marker->setText(m_bt1);
    // Clears earlier handlers, so calling `Setup` again does not make one click run the action
    // twice.
    bt_confirm->remove_all_listeners();
    bt_confirm->on_click.add(this, &AlertDialog::onConfirm_Clicked);
  }
  if (bt_cancel) {
    bt_cancel->remove_all_listeners();
    bt_cancel->on_click.add(this, &AlertDialog::onCancel_Clicked);
    // Tests the member because the parameter has been moved from by now.
    bt_cancel->object().set_active(static_cast<bool>(m_onNegativeClicked));
  }
}

void AlertDialog::onConfirm_Clicked() {
  if (m_onPositiveClicked) m_onPositiveClicked();
  // The action runs first; if it has already dismissed the alert, this call is ignored.
  dismiss(true);
}

void AlertDialog::onCancel_Clicked() {
  if (m_onNegativeClicked) m_onNegativeClicked();
  dismiss(true);
}

}  // namespace game
