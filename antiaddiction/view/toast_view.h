// `ToastView`: a short message that fades in, stays 3.6 s of real time and fades out.
#pragma once

#include <string>

#include "antiaddiction/view/base_dialog.h"
#include "engine/ui/text.h"

namespace game {

class ToastView : public BaseDialog {
  ENGINE_CLASS(ToastView, BaseDialog)

 public:
  static constexpr double kShowSeconds = 3.6;

  ToastView() = default;
  static void describe(eng::ClassBuilder<ToastView>& c) { c.field("tv_title", &ToastView::tv_title); }

  eng::Ref<eng::Text> tv_title;
  std::string m_title;

  void setText(std::string text);
  void show() override;

 protected:
  void awake() override;

 private:
  eng::Routine dismiss_later();
};

}  // namespace game
