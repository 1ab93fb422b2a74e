// Listener of the notice's two buttons, and its form built from two actions.
#pragma once

#include <functional>
#include <utility>

namespace game {

class IOnLimitDialogListener {
 public:
  virtual ~IOnLimitDialogListener() = default;
  virtual void onPositiveButtonClicked() = 0;
  virtual void onNegativeButtonClicked() = 0;
};

// An action that is not set does nothing.
class OnLimitDialogListener : public IOnLimitDialogListener {
 public:
  OnLimitDialogListener(std::function<void()> positive, std::function<void()> negative)
      : positive_(std::move(positive)), negative_(std::move(negative)) {}

  void onPositiveButtonClicked() override {
    if (positive_) positive_();
  }
  void onNegativeButtonClicked() override {
    if (negative_) negative_();
  }

 private:
  std::function<void()> positive_;
  std::function<void()> negative_;
};

}  // namespace game
