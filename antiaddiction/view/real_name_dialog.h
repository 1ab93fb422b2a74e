// `RealNameDialog`: the real-name form. The player types a name and an identity number; both
// are checked here, sent to the service, and the outcome goes to whoever opened the form. At
// most one form is live.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "antiaddiction/entity/register_response_data.h"
#include "antiaddiction/view/base_dialog.h"
#include "antiaddiction/view/e_dialog_type.h"
#include "engine/core/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text.h"

namespace game {

// Hears the outcome of the form: accepted or not, with the service's reply when there was one.
class IRealNameCallbackListener {
 public:
  virtual ~IRealNameCallbackListener() = default;
  virtual void OnCallback(bool isok, const std::optional<RegisterResponseData>& reply) = 0;
};

class RealNameCallbackListener : public IRealNameCallbackListener {
 public:
  using Action = std::function<void(bool, const std::optional<RegisterResponseData>&)>;
  explicit RealNameCallbackListener(Action action) : action_(std::move(action)) {}
  void OnCallback(bool isok, const std::optional<RegisterResponseData>& reply) override {
    if (action_) action_(isok, reply);
  }

 private:
  Action action_;
};

// Hears the form's back button.
class IBackPressListener {
 public:
  virtual ~IBackPressListener() = default;
  virtual void onBack() = 0;
};

class BackPressListener : public IBackPressListener {
 public:
  explicit BackPressListener(std::function<void()> action) : action_(std::move(action)) {}
  void onBack() override {
    if (action_) action_();
  }

 private:
  std::function<void()> action_;
};

class RealNameDialog : public BaseDialog {
  ENGINE_CLASS(RealNameDialog, BaseDialog)

 public:
  static constexpr const char* kTip =
      "根据《国家新闻出版署关于防止未成年人沉迷网络游戏工作的通知》以及《国家新闻出版署关于进一步严"
      "格管理切实防止未成年人沉迷网络游戏的通知》，游戏用户账号需要实名注册和登录，请登记实名认证信"
      "息。";
  static constexpr const char* kInvalidInput = "请输入有效姓名";

  // What the kit's core does with an accepted registration before the notice shows the result:
  // from the registration notice (`Cancelable`) it keeps the previous user, takes the server
  // time and makes the reply's user current; from the switch-account link (`ByApi`) it only
  // makes the reply's user current.
  using AdoptUser = std::function<void(const RegisterResponseData&, e_DialogStrictType)>;

  RealNameDialog() = default;
  static void describe(eng::ClassBuilder<RealNameDialog>& c);

  eng::Ref<eng::Button> bt_sumbit;
  eng::Ref<eng::Button> bt_close;
  eng::Ref<eng::Button> bt_back;
  eng::Ref<eng::Text> tv_title;
  eng::Ref<eng::Text> tv_tip;
  eng::Ref<eng::InputField> et_name;
  eng::Ref<eng::InputField> et_identify;
  eng::Ref<eng::SceneObject> m_waitLayer;
  std::shared_ptr<IRealNameCallbackListener> onResultListener;
  std::shared_ptr<IBackPressListener> backPressListener;
  e_DialogStrictType strict = e_DialogStrictType::Cancelable;

  // Makes a form from the canvas's template under the dialog layer and shows it; a form that
  // was live before is removed at once. Returns the new form, or null (logged) without a
  // template.
  static RealNameDialog* openRealNameDialog(eng::Engine& engine, e_DialogStrictType strictness,
                                            std::shared_ptr<IRealNameCallbackListener> listener,
                                            std::shared_ptr<IBackPressListener> back = {});
  // The live form: still there and active in the scene; null otherwise.
  static RealNameDialog* live(eng::Engine& engine);
  // Lets the kit's notice open the form and act on its outcome; `adopt` may be empty.
  static void installOpener(eng::Engine& engine, AdoptUser adopt);
  // The user type a registration reply stands for: its account type, else its age's band.
  static int userTypeOf(const RegisterResponseData& reply);

  void setup(e_DialogStrictType strictness, std::shared_ptr<IRealNameCallbackListener> listener);
  void setup(e_DialogStrictType strictness, std::shared_ptr<IRealNameCallbackListener> listener,
             std::shared_ptr<IBackPressListener> back);
  void SetWait(bool wait);
  // Sends the registration; the reply decides whether the form closes.
  void onSubmit(const std::string& name, const std::string& number);

  void onSubmit_Clicked();
  void onClose_Clicked();
  void onBack_Clicked();

 protected:
  void awake() override;

 private:
  void report(bool isok, const std::optional<RegisterResponseData>& reply);
};

// The live form's weak reference, per engine.
class RealNameDialogState : public eng::EngineService {
 public:
  explicit RealNameDialogState(eng::Engine&) {}
  eng::Ref<RealNameDialog> realNameAndPhoneDialogWeakReference;
};

}  // namespace game
