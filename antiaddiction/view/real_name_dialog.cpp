// The real-name form: opening one at a time, its buttons, the local checks, the registration
// request, and what the kit's notice does with the outcome.
#include "antiaddiction/view/real_name_dialog.h"

#include "antiaddiction/core/common_config.h"
#include "antiaddiction/core/kit_log.h"
#include "antiaddiction/services/http_service.h"
#include "antiaddiction/services/user_service.h"
#include "antiaddiction/utils/unit_utils.h"
#include "antiaddiction/view/aak_root.h"
#include "antiaddiction/view/kit_view_state.h"
#include "antiaddiction/view/limit_tip_dialog.h"
#include "engine/scene/scene_loader.h"

namespace game {
namespace {

// Collects a name and an identity number, checks them and registers them with the service.
// installOpener stores an action in KitViewState; calling it opens a form whose outcome shows a
// toast and, when accepted, updates or closes the live notice. openRealNameDialog builds the form,
// setup wires its buttons, and a valid submit goes through onSubmit to HttpService, whose reply
// reaches the opener's listener. RealNameDialogState holds the reference that live() checks, which
// is how a new form finds the older one to remove.
constexpr const char* kNetworkFailure = "无法完成实名认证，请确认网络情况并稍后重试。";

// The reply's reason, else `fallback`; the network text when there was no reply.
std::string refusal_text(const std::optional<RegisterResponseData>& reply, const char* fallback) {
  if (!reply) return kNetworkFailure;
  return reply->getMsg().empty() ? fallback : reply->getMsg();
}

}  // namespace

void RealNameDialog::describe(eng::ClassBuilder<RealNameDialog>& c) {
  c.field("bt_sumbit", &RealNameDialog::bt_sumbit)
      .field("bt_close", &RealNameDialog::bt_close)
      .field("bt_back", &RealNameDialog::bt_back)
      .field("tv_title", &RealNameDialog::tv_title)
      .field("tv_tip", &RealNameDialog::tv_tip)
      .field("et_name", &RealNameDialog::et_name)
      .field("et_identify", &RealNameDialog::et_identify)
      .field("m_waitLayer", &RealNameDialog::m_waitLayer)
      .op("SetWait", &RealNameDialog::SetWait)
      .op("onSubmit_Clicked", &RealNameDialog::onSubmit_Clicked)
      .op("onClose_Clicked", &RealNameDialog::onClose_Clicked)
      .op("onBack_Clicked", &RealNameDialog::onBack_Clicked);
}

void RealNameDialog::awake() {
  BaseDialog::awake();
  object().set_active(false);
}

RealNameDialog* RealNameDialog::live(eng::Engine& engine) {
  RealNameDialog* form =
      engine.service<RealNameDialogState>().realNameAndPhoneDialogWeakReference.get();
  // The stored reference may still point to a form that is being destroyed or is hidden; neither
  // counts as live.
  if (!form || form->destroy_pending() || !form->object().active_in_hierarchy()) return nullptr;
  return form;
}

RealNameDialog* RealNameDialog::openRealNameDialog(
    eng::Engine& engine, e_DialogStrictType strictness,
    std::shared_ptr<IRealNameCallbackListener> listener, std::shared_ptr<IBackPressListener> back) {
  AAKRoot* root = AAKRoot::GetInstance(engine);
  if (!root) return nullptr;
  eng::SceneObject* layer = root->getDialogLayer();
  const eng::PrefabPtr& prefab = root->getRealNameDialogPrefab();
  if (!layer || !prefab) {
    engine.log().error(kit_line("no real-name form template or dialog layer"));
    return nullptr;
  }
  eng::SceneObject* made = engine.service<eng::SceneLoader>().instantiate(*prefab, layer);
  RealNameDialog* form = made ? made->get_component<RealNameDialog>() : nullptr;
  if (!form) {
    engine.log().error(kit_line("the real-name form template has no RealNameDialog"));
    if (made) engine.destroy(*made);
    return nullptr;
  }
  made->set_name("RealNameDialog_" + std::to_string(made->instance_id()));
  made->set_active(true);
  form->setup(strictness, std::move(listener), std::move(back));
  form->show();
  RealNameDialogState& state = engine.service<RealNameDialogState>();
  // live() still yields the previous form here, because the reference is replaced only on the next
  // line. Swapping the two would make it find and dismiss the new form.
  if (RealNameDialog* older = live(engine)) older->dismiss(false);
  state.realNameAndPhoneDialogWeakReference = form;
  return form;
}

void RealNameDialog::setup(e_DialogStrictType strictness,
                           std::shared_ptr<IRealNameCallbackListener> listener) {
  setup(strictness, std::move(listener), nullptr);
}

// Can run again on the same form: a button's old handlers are removed before one is added, since a
// doubled submit handler would send two registrations per click.
void RealNameDialog::setup(e_DialogStrictType strictness,
                           std::shared_ptr<IRealNameCallbackListener> listener,
                           std::shared_ptr<IBackPressListener> back) {
  strict = strictness;
  onResultListener = std::move(listener);
  backPressListener = std::move(back);
  SetWait(false);
  if (bt_back) {
    bt_back->remove_all_listeners();
    bt_back->object().set_active(static_cast<bool>(backPressListener));
    if (backPressListener) bt_back->on_click.add(this, &RealNameDialog::onBack_Clicked);
  }
  if (bt_close) {
    // The form shows back or close, not both: a back listener brings the back button and hides
    // close. Without a back listener, NotCancelable still hides close, which leaves submit alone
    // of the three buttons.
    const bool hidden = strict == e_DialogStrictType::NotCancelable || backPressListener;
    bt_close->object().set_active(!hidden);
    if (!hidden) {
      bt_close->remove_all_listeners();
      bt_close->on_click.add(this, &RealNameDialog::onClose_Clicked);
    }
  }
  if (bt_sumbit) {
    bt_sumbit->remove_all_listeners();
    bt_sumbit->on_click.add(this, &RealNameDialog::onSubmit_Clicked);
  }
  if (tv_tip) tv_tip->text = kTip;
}

void RealNameDialog::SetWait(bool wait) {
  if (m_waitLayer) m_waitLayer->set_active(wait);
}

// Going back is not reported as an outcome: onResultListener hears nothing, and the back listener
// runs before the form closes.
void RealNameDialog::onBack_Clicked() {
  if (backPressListener) backPressListener->onBack();
  dismiss(true);
}

void RealNameDialog::report(bool isok, const std::optional<RegisterResponseData>& reply) {
  if (onResultListener) onResultListener->OnCallback(isok, reply);
}

void RealNameDialog::onClose_Clicked() {
  if (strict != e_DialogStrictType::ForceRealName) {
    report(false, std::nullopt);
    dismiss(true);
    return;
  }
  AAKRoot* root = AAKRoot::GetInstance(engine());
  if (!root) return;
  // The alert can outlive the form, so its action holds a weak reference and does nothing once the
  // form is gone. Declining the alert reports nothing and leaves the form open.
  eng::Ref<RealNameDialog> self(*this);
  root->showAlertDialog(
      "", "确定不进行实名登记吗？", "不登记", "取消",
      [self] {
        if (!self) return;
        self->report(false, RegisterResponseData::createErrorData("用户已取消"));
        self->dismiss(true);
      },
      [] {});
}

void RealNameDialog::onSubmit_Clicked() {
  const std::string name = UnitUtils::trim(et_name ? et_name->text() : "");
  const std::string number = UnitUtils::normalizeIdentify(et_identify ? et_identify->text() : "");
  // The name is checked first, and a bad one skips the number check. The request gets the trimmed
  // name and the normalized number, not the raw text; a field that is not wired counts as empty.
  if (UnitUtils::checkName(name) && UnitUtils::checkIdentify(log(), number)) {
    onSubmit(name, number);
    return;
  }
  AAKRoot::showToast(engine(), kInvalidInput);
}

void RealNameDialog::onSubmit(const std::string& name, const std::string& number) {
  SetWait(true);
  // The answer may come after the form is gone, so the actions below take the engine from this
  // pointer and touch the form only through self.
  eng::Engine* engine_ptr = &engine();
  eng::Ref<RealNameDialog> self(*this);
  // A form removed while the request runs still reports, so the opener learns of a
  // registration the service accepted.
  std::shared_ptr<IRealNameCallbackListener> listener = onResultListener;
  auto answered = [engine_ptr, self, listener](const RegisterResponseData& reply) {
    if (self) self->SetWait(false);
    kit_debug(engine_ptr->log(),
              reply.isIsok() ? "postHttpRegister isok" : "postHttpRegister not valid id");
    if (listener) listener->OnCallback(reply.isIsok(), reply);
    // The listener runs before the form closes and may itself have removed it, so self is tested
    // again. A refused reply leaves the form open for another try.
    if (self && reply.isIsok()) self->dismiss(true);
  };
  auto failed = [engine_ptr, self, listener](const std::string& message) {
    if (self) self->SetWait(false);
    engine_ptr->log().error(kit_line("RealNameDialog: postHttpRegister :" + message));
    if (listener) listener->OnCallback(false, std::nullopt);
  };
  auto texts = [engine_ptr](const ISrvMessageListener::TextTable& table) {
    CommonConfig::getInstance(*engine_ptr).updateFromMaps(&table);
  };
  // The number goes before the name; both are strings, so swapping them would still compile.
  HttpService::postHttpRegister(engine(), number, name,
                                CommonConfig::getInstance(engine()).bundleId,
                                std::make_shared<SrvRegisterListener>(answered, failed),
                                std::make_shared<SrvMessageListener>(texts));
}

int RealNameDialog::userTypeOf(const RegisterResponseData& reply) {
  if (reply.getAccountType() != 0) return reply.getAccountType();
  return UserService::getUserTypeByAge(reply.getAge());
}

void RealNameDialog::installOpener(eng::Engine& engine, AdoptUser adopt) {
  eng::Engine* engine_ptr = &engine;
  // Stored for later calls, so it captures the engine by pointer and its own copy of adopt; a
  // second installOpener on the same engine replaces it.
  KitViewState::of(engine).openRealNameDialog = [engine_ptr, adopt](
                                                    e_DialogStrictType mode,
                                                    std::shared_ptr<IOnLimitDialogListener> notice,
                                                    std::function<void()> back) {
    eng::Engine& e = *engine_ptr;
    const bool from_link = mode == e_DialogStrictType::ByApi;
    auto outcome = [&e, adopt, mode, from_link, notice](
                       bool isok, const std::optional<RegisterResponseData>& reply) {
      if (!isok || !reply) {
        AAKRoot::showToast(e, refusal_text(reply, from_link ? "无法完成实名认证，请稍后重试。"
                                                            : "无法完成实名认证，请检查证件号。"));
        return;
      }
      const int type = userTypeOf(*reply);
      if (adopt) adopt(*reply, mode);
      LimitTipDialog* shown = LimitTipDialog::live(e);
      // In every mode but ByApi an accepted registration answers the notice's listener as its
      // positive button, and the notice closes.
      if (!from_link) {
        AAKRoot::showToast(e, "实名认证成功，当前帐号为" + UnitUtils::userTypeText(type));
        if (notice) notice->onPositiveButtonClicked();
        if (shown) shown->dismiss(true);
        return;
      }
      // After the link, type 4 aged 18 closes the notice; type 4 aged 17, or another type, keeps
      // it open and runs Setup again with the notice's own values.
      if (type == 4 && reply->getAge() > 17) {
        AAKRoot::showToast(e, "实名认证成功，\n当前帐号为" + UnitUtils::userTypeText(type));
        if (shown) shown->dismiss(true);
        return;
      }
      AAKRoot::showToast(e, "实名认证成功。");
      if (shown) {
        shown->Setup(shown->dialogType, shown->restrictType, shown->title, shown->content,
                     shown->onResultListener);
      }
    };
    std::shared_ptr<IBackPressListener> back_listener;
    // Without a back action the listener must stay null: setup tests the listener, so wrapping an
    // empty action would show the back button and hide close.
    if (back) back_listener = std::make_shared<BackPressListener>(std::move(back));
    openRealNameDialog(e, mode, std::make_shared<RealNameCallbackListener>(outcome),
                       std::move(back_listener));
  };
}

}  // namespace game
