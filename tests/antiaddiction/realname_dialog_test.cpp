// The real-name form: wiring by mode, one form at a time, the local checks on submit, and the
// registration against a loopback server with what the notice does with its outcome.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <tuple>

#include "antiaddiction/view/alert_dialog.h"
#include "antiaddiction/view/real_name_dialog.h"
#include "antiaddiction/view/toast_view.h"
#include "engine/core/base64.h"
#include "tests/antiaddiction/view_fixture.h"
#include "tests/support/loopback_server.h"
#include "vennix/web/publisher_host.h"

namespace {

using game::e_DialogStrictType;
using game::RealNameDialog;
using game::RegisterResponseData;

// What the form reported last and how often. The reply is optional because closing the form
// without an answer differs from a refusal that carries one.
struct Outcome {
  int calls = 0;
  bool isok = false;
  std::optional<RegisterResponseData> reply;
};

// Tests reach the form in two ways. open_form opens it directly with a recording listener, which
// shows what the form itself reports. Through state().openRealNameDialog the notice supplies the
// listener, and tests then look at its toasts and at whether it closes. Only tests that submit
// valid input need serve, which must run before the click.
class RealNameDialogTest : public kitview::KitViewTest {
 protected:
  std::shared_ptr<game::IRealNameCallbackListener> recording() {
    return std::make_shared<game::RealNameCallbackListener>(
        [this](bool isok, const std::optional<RegisterResponseData>& reply) {
          ++outcome.calls;
          outcome.isok = isok;
          outcome.reply = reply;
        });
  }
  std::string last_toast() {
    auto* layer = root().m_LayerToastView.get();
    if (layer->child_count() == 0) return "<none>";
    return layer->children().back()->get_component<game::ToastView>()->tv_title->text;
  }
  void serve(std::string reply_json) {
    // Every request gets the same reply. The text is captured by value because the handler runs
    // long after serve has returned, on the server's thread; the mutex guards sent, the decoded
    // request, which stays empty if it was not base64.
    server.server().Post("/api/fcm/",
                         [this, reply_json](const httplib::Request& req, httplib::Response& res) {
                           auto bytes = eng::base64_decode(req.get_param_value("params"));
                           std::lock_guard lock(mutex);
                           sent = bytes ? std::string(bytes->begin(), bytes->end()) : "";
                           res.set_content(eng::base64_encode(reply_json), "text/plain");
                         });
    server.start();
    engine.service<vennix::PublisherHost>().set_url(server.url());
  }
  // Real sockets need real time: step frames until the wait overlay goes, bounded.
  void wait_reply(RealNameDialog& form) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    // The overlay is up exactly while a request is under way. Its reference is tested first, since
    // it turns null once the object is destroyed, and that also ends the wait.
    while (form.m_waitLayer && form.m_waitLayer->active_self() &&
           std::chrono::steady_clock::now() < deadline) {
      engine.step();
    }
  }
  RealNameDialog& open_form(e_DialogStrictType mode, bool with_back = false) {
    auto back =
        with_back ? std::make_shared<game::BackPressListener>([this] { ++backs; }) : nullptr;
    RealNameDialog* form = RealNameDialog::openRealNameDialog(engine, mode, recording(), back);
    // Throwing lets the helper return a reference; the test then fails here and not at a null
    // pointer later.
    if (!form) throw std::runtime_error("no form");
    return *form;
  }
  void type(RealNameDialog& form, const std::string& name, const std::string& number) {
    form.et_name->set_text(name);
    form.et_identify->set_text(number);
  }

  testsupport::LoopbackServer server;
  std::mutex mutex;
  std::string sent;
  Outcome outcome;
  int backs = 0;
};

TEST_F(RealNameDialogTest, WiringFollowsTheMode) {
  struct Case {
    e_DialogStrictType mode;
    bool with_back;
    bool back_shown;
    bool close_shown;
  };
  // The back button appears for the cancelable form, which is given a back listener, and the close
  // button for the modes ByApi and ForceRealName. A NotCancelable form shows neither and can only
  // be submitted.
  const Case cases[] = {
      {e_DialogStrictType::Cancelable, true, true, false},
      {e_DialogStrictType::ByApi, false, false, true},
      {e_DialogStrictType::NotCancelable, false, false, false},
      {e_DialogStrictType::ForceRealName, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    RealNameDialog& form = open_form(c.mode, c.with_back);
    EXPECT_EQ(form.object().name(),
              "RealNameDialog_" + std::to_string(form.object().instance_id()));
    EXPECT_EQ(form.object().parent(), root().getDialogLayer());
    EXPECT_EQ(form.bt_back->object().active_self(), c.back_shown);
    EXPECT_EQ(form.bt_close->object().active_self(), c.close_shown);
    EXPECT_FALSE(form.m_waitLayer->active_self());
    EXPECT_EQ(form.tv_tip->text, RealNameDialog::kTip);
    EXPECT_EQ(RealNameDialog::live(engine), &form);
    engine.step();
  }
  // Each new form removed the one before it at once.
  EXPECT_EQ(dialogs_in_layer(), 1u);
}

TEST_F(RealNameDialogTest, BackAndCloseReportAndDismiss) {
  RealNameDialog& with_back = open_form(e_DialogStrictType::Cancelable, true);
  with_back.bt_back->click();
  EXPECT_EQ(backs, 1);
  EXPECT_TRUE(with_back.IsDismissing);

  RealNameDialog& cancelable = open_form(e_DialogStrictType::ByApi);
  cancelable.bt_close->click();
  EXPECT_EQ(outcome.calls, 1);
  // Closing by the API mode reports a call without a reply, while the forced form below reports
  // one with a message. A listener can tell the two apart by that.
  EXPECT_FALSE(outcome.reply.has_value());
  EXPECT_TRUE(cancelable.IsDismissing);

  // The forced form asks first; confirming reports a cancelled registration.
  RealNameDialog& forced = open_form(e_DialogStrictType::ForceRealName);
  forced.bt_close->click();
  // The click on close has only opened the alert. The form stays, and nothing is reported, until
  // the alert is confirmed.
  EXPECT_FALSE(forced.IsDismissing);
  auto* alert = root().m_LayerAlertView->children().back()->get_component<game::AlertDialog>();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->tv_message->text, "确定不进行实名登记吗？");
  alert->bt_confirm->click();
  EXPECT_EQ(outcome.calls, 2);
  ASSERT_TRUE(outcome.reply.has_value());
  EXPECT_EQ(outcome.reply->getMsg(), "用户已取消");
  EXPECT_TRUE(forced.IsDismissing);
}

TEST_F(RealNameDialogTest, InvalidInputShowsTheToastAndSendsNothing) {
  // Each pair has one wrong half: a name of a single character with a valid number, then a valid
  // name with a wrong check digit. Both give the same toast, even when the number is at fault.
  const std::pair<const char*, const char*> cases[] = {
      {"张", "11010519491231002X"},
      {"张三", "110101199003074478"},
  };
  RealNameDialog& form = open_form(e_DialogStrictType::ByApi);
  for (const auto& [name, number] : cases) {
    type(form, name, number);
    form.bt_sumbit->click();
    EXPECT_EQ(last_toast(), "请输入有效姓名");
    EXPECT_FALSE(form.m_waitLayer->active_self());
  }
  // Neither attempt reached the listener, and the same form took both, so the player can correct
  // the input and submit again.
  EXPECT_EQ(outcome.calls, 0);
  EXPECT_FALSE(form.IsDismissing);
}

TEST_F(RealNameDialogTest, AcceptedRegistrationSendsTheCheckedNumberAndCloses) {
  serve(R"({"isok":true,"accountType":4,"token":"t","age":30,"msg":""})");
  RealNameDialog& form = open_form(e_DialogStrictType::ByApi);
  type(form, " 张三 ", " 11010519491231002x ");
  form.bt_sumbit->click();
  // The overlay is shown within the click, before any frame; wait_reply relies on that, as it
  // would otherwise return at once.
  EXPECT_TRUE(form.m_waitLayer->active_self());
  wait_reply(form);
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_TRUE(outcome.isok);
  EXPECT_TRUE(form.IsDismissing);
  // The handler wrote sent on the server's thread, so it is read under the same lock.
  std::lock_guard lock(mutex);
  auto json = nlohmann::json::parse(sent);
  EXPECT_EQ(json["cardNo"], "11010519491231002X");  // trimmed and upper-cased, as checked
  EXPECT_EQ(json["realName"], "张三");
  EXPECT_EQ(engine.log().count("[AntiAddictionKit]postHttpRegister isok"), 1);
  for (const auto& line : engine.log().captured()) {
    // Searches for the 17 digits without the check character, which finds the number whether it
    // was logged with a small or a capital x.
    EXPECT_EQ(line.text.find("11010519491231002"), std::string::npos) << line.text;
  }
}

TEST_F(RealNameDialogTest, RefusalKeepsTheFormAndToastsTheReason) {
  serve(R"({"isok":false,"msg":"证件号与姓名不符"})");
  // An empty function is installed as the adoption hook, which is enough here because a refused
  // registration adopts nobody.
  RealNameDialog::installOpener(engine, {});
  state().openRealNameDialog(e_DialogStrictType::ByApi, nullptr, {});
  RealNameDialog* form = RealNameDialog::live(engine);
  ASSERT_NE(form, nullptr);
  type(*form, "张三", "110101199003074477");
  form->bt_sumbit->click();
  wait_reply(*form);
  EXPECT_EQ(last_toast(), "证件号与姓名不符");
  EXPECT_FALSE(form->IsDismissing);
  // The typed text survives the refusal, so a small mistake does not mean filling in the form
  // again.
  EXPECT_EQ(form->et_name->text(), "张三");
  EXPECT_EQ(engine.log().count("[AntiAddictionKit]postHttpRegister not valid id"), 1);
}

TEST_F(RealNameDialogTest, SwitchAccountOutcomeOnTheRefusingNotice) {
  struct Case {
    int type;
    int age;
    const char* toast;
    bool notice_closes;
  };
  // The notice blocks a restricted account, so only a switch to an adult removes it. A minor is
  // registered and adopted too, but the notice stays open.
  const Case cases[] = {
      {4, 30, "实名认证成功，\n当前帐号为成年人用户", true},
      {2, 12, "实名认证成功。", false},
  };
  int adopted = 0;
  RealNameDialog::installOpener(engine,
                                [&adopted](const RegisterResponseData&, e_DialogStrictType mode) {
                                  EXPECT_EQ(mode, e_DialogStrictType::ByApi);
                                  ++adopted;
                                });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Removes the notice of the previous round, since the minor's case may leave one open and the
    // next check needs a fresh one.
    game::LimitTipDialog::forceClose(engine);
    open(game::e_DialogType::TIME_LIMIT, 1);
    game::LimitTipDialog* shown = notice();
    state().openRealNameDialog(e_DialogStrictType::ByApi, nullptr, {});
    RegisterResponseData reply;
    reply.isok = true;
    reply.accountType = c.type;
    reply.age = c.age;
    // Calls the listener that the notice gave to the form, as the form does after a reply, so no
    // server is needed.
    RealNameDialog::live(engine)->onResultListener->OnCallback(true, reply);
    EXPECT_EQ(last_toast(), c.toast);
    EXPECT_EQ(shown->IsDismissing, c.notice_closes);
  }
  // The hook ran for the minor as well: adoption does not depend on whether the notice closes.
  EXPECT_EQ(adopted, 2);
  // Refusals: the server's reason, else the fallbacks.
  RealNameDialog::live(engine)->onResultListener->OnCallback(false, RegisterResponseData{});
  EXPECT_EQ(last_toast(), "无法完成实名认证，请稍后重试。");
  RealNameDialog::live(engine)->onResultListener->OnCallback(false, std::nullopt);
  EXPECT_EQ(last_toast(), "无法完成实名认证，请确认网络情况并稍后重试。");
}

TEST_F(RealNameDialogTest, RegistrationNoticeOutcome) {
  int adopted = 0;
  RealNameDialog::installOpener(engine,
                                [&adopted](const RegisterResponseData&, e_DialogStrictType mode) {
                                  EXPECT_EQ(mode, e_DialogStrictType::Cancelable);
                                  ++adopted;
                                });
  kitview::Calls calls;
  open(game::e_DialogType::REAL_NAME_REGISTER, 0, "T", "body", counting(calls));
  game::LimitTipDialog* shown = notice();
  // The confirm button opens the form in the cancelable mode, which the hook above checks and the
  // visible back button confirms.
  shown->bt_tip_confirm->click();
  RealNameDialog* form = RealNameDialog::live(engine);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->bt_back->object().active_self());

  // Refusals leave the notice; the reason, else the fallbacks.
  RegisterResponseData refused;
  form->onResultListener->OnCallback(false, refused);
  EXPECT_EQ(last_toast(), "无法完成实名认证，请检查证件号。");
  refused.msg = "姓名不符";
  form->onResultListener->OnCallback(false, refused);
  EXPECT_EQ(last_toast(), "姓名不符");
  form->onResultListener->OnCallback(false, std::nullopt);
  EXPECT_EQ(last_toast(), "无法完成实名认证，请确认网络情况并稍后重试。");
  // The notice's own positive callback waits for an accepted registration; three failed attempts
  // have not triggered it.
  EXPECT_EQ(calls.positive, 0);
  EXPECT_FALSE(shown->IsDismissing);

  // Accepted with no account type: the type comes from the age band.
  RegisterResponseData accepted;
  // The account type stays 0, so the age decides: 12 lies in the band from 8 to 15, which is type
  // 2 and gives the text for users under 16.
  accepted.isok = true;
  accepted.age = 12;
  form->onResultListener->OnCallback(true, accepted);
  EXPECT_EQ(last_toast(), "实名认证成功，当前帐号为16岁以下未成年用户");
  EXPECT_EQ(adopted, 1);
  EXPECT_EQ(calls.positive, 1);
  EXPECT_TRUE(shown->IsDismissing);
}

TEST_F(RealNameDialogTest, UserTypeFromTheReply) {
  // Columns are account type, age and expected type. A type other than 0 wins over the age, so 3
  // with age 30 stays 3; with 0 the age band is used, and 0 with age 0 leaves the user
  // unidentified.
  const std::tuple<int, int, int> cases[] = {
      {3, 30, 3}, {0, 0, 0}, {0, -1, 1}, {0, 7, 1}, {0, 8, 2}, {0, 15, 2}, {0, 17, 3}, {0, 18, 4},
  };
  for (const auto& [account, age, expected] : cases) {
    RegisterResponseData reply;
    reply.accountType = account;
    reply.age = age;
    EXPECT_EQ(RealNameDialog::userTypeOf(reply), expected) << account << "/" << age;
  }
}

}  // namespace
