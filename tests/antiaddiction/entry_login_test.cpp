// The kit's whole road against a loopback service: region test, first registration, the login
// of a minor inside and outside the play window with the clock stepped, the warnings and the
// forced exit, an adult, a refusal, server errors and time-outs, and the user type rules.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>

#include "antiaddiction/core/aak_lifecycle.h"
#include "antiaddiction/core/anti_addiction_core.h"
#include "antiaddiction/core/anti_addiction_kit.h"
#include "antiaddiction/core/anti_addiction_platform.h"
#include "antiaddiction/core/common_config.h"
#include "antiaddiction/core/region_dection.h"
#include "antiaddiction/services/count_time_service.h"
#include "antiaddiction/services/user_service.h"
#include "antiaddiction/utils/shared_preferences.h"
#include "antiaddiction/view/real_name_dialog.h"
#include "antiaddiction/view/toast_view.h"
#include "engine/core/base64.h"
#include "engine/http/http_client.h"
#include "platform/android_side.h"
#include "platform/kit_service_stand_in.h"
#include "tests/antiaddiction/view_fixture.h"
#include "tests/support/loopback_server.h"
#include "vennix/web/publisher_host.h"

namespace {

using game::AntiAddictionCore;
using game::AntiAddictionKit;
using game::CountTimeService;
using game::e_DialogType;
using game::LimitTipDialog;

// Four distinct strings, so expect_no_secret_logged can search the log for each one and a match
// means a real leak. The tokens are the keys under which users are stored.
constexpr const char* kMinorToken = "0123456789abcdef0123456789abcdef";
constexpr const char* kAdultToken = "fedcba9876543210fedcba9876543210";
constexpr const char* kName = "王小明";
constexpr const char* kNumber = "11010519491231002X";

// Seconds since 1970 of a time of 2026-12-25 in China Standard Time.
int64_t cst(int hour, int minute, int second = 0) {
  using namespace std::chrono;
  const auto day = sys_days{year{2026} / December / 25};
  return duration_cast<seconds>(day.time_since_epoch()).count() + hour * 3600 + minute * 60 +
         second - 8 * 3600;
}

// One scripted answer of the loopback service. A default Reply is status 200 with an empty body,
// which the kit treats as a failed connection. The delay is in seconds and holds the answer back.
struct Reply {
  std::string json;
  int status = 200;
  double delay = 0;
};

class Callback : public game::IAntiAddictionCallback {
 public:
  void onAntiAddictionResult(int32_t, const std::string&) override { ++results; }
  void onQuitGameProcess() override { ++quits; }
  int results = 0;
  int quits = 0;
};

// Each test scripts the service by queueing replies, starts the kit, clicks through its notices
// and steps frames until the answers have arrived. The handler runs on the server's thread, so the
// mutex guards the request list and both queues; the other members belong to the test thread.
// Queue a reply before the click or start that sends its request, or the handler answers with the
// empty default.
class EntryLoginTest : public kitview::KitViewTest {
 protected:
  EntryLoginTest() {
    platform::AndroidSettings settings;
    settings.region_code = "CN";
    android = &platform::install(engine, settings);
    // Noon lies outside the play window, so a countdown granted after a login comes from the
    // service's saveTimeStamp and not from the device clock. The clock is manual but follows the
    // stepped frames, so play time passes only as a test steps it.
    engine.clock().set_manual(cst(12, 0) * 1000);
    engine.clock().set_follow_frames(true);
    // The kit posts its JSON base64-encoded in the form field "params", and the answer goes back
    // encoded the same way. The handler is registered before the server starts.
    server.server().Post("/api/fcm/", [this](const httplib::Request& req, httplib::Response& res) {
      auto bytes = eng::base64_decode(req.get_param_value("params"));
      nlohmann::json sent = nlohmann::json::parse(std::string(bytes->begin(), bytes->end()));
      Reply reply;
      {
        std::lock_guard lock(mutex);
        // The request is recorded before its answer is sent, so a higher request count does not
        // yet mean that the kit has the reply. wait_requests therefore also looks at the client's
        // pending count.
        requests.push_back(sent["state"].get<std::string>());
        // Any state other than "login" is served from the registrations queue. Each queue is first
        // in, first out.
        auto& queue = sent["state"] == "login" ? logins : registrations;
        if (!queue.empty()) {
          reply = queue.front();
          queue.pop_front();
        }
      }
      // The lock is already released here, so the test thread can still count requests and queue
      // replies while this answer is held.
      if (reply.delay > 0) server.hold(reply.delay);
      res.status = reply.status;
      res.set_content(eng::base64_encode(reply.json), "text/plain");
    });
    server.start();
    engine.service<vennix::PublisherHost>().set_url(server.url());
  }

  // Initialises the kit and then logs in, as a game would. Without the callback, init receives a
  // null pointer, which is the case where the exit buttons fall back to quitting the application.
  // The listener counts both outcomes and keeps the latest accepted data in last.
  void start(bool with_callback = true) {
    AntiAddictionKit::init(engine, "com.tivu.campescape",
                           with_callback ? callback : std::shared_ptr<Callback>());
    AntiAddictionKit::login(engine, std::make_shared<game::SrvLoginListener>(
                                        [this](const game::LoginResponseData& data) {
                                          ++responses;
                                          last = data;
                                        },
                                        [this](const std::string&) { ++failures; }));
  }
  void queue_login(Reply reply) {
    std::lock_guard lock(mutex);
    logins.push_back(std::move(reply));
  }
  void queue_registration(Reply reply) {
    std::lock_guard lock(mutex);
    registrations.push_back(std::move(reply));
  }
  size_t request_count() {
    std::lock_guard lock(mutex);
    return requests.size();
  }
  // Steps frames (real sockets need real time, bounded) until the service has answered `n`
  // requests and the answer has reached the kit. The frames are short, so the game's clocks
  // hardly move while the sockets work.
  void wait_requests(size_t n) {
    // The limit is real time on the steady clock, because the engine's clock moves only with
    // frames. Running into it fails nothing here; the test's next expectations have to notice the
    // missing answer.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (std::chrono::steady_clock::now() < deadline &&
           (request_count() < n || engine.service<eng::HttpClient>().pending() > 0)) {
      engine.step(kShortFrame);
    }
    engine.step_frames(2, kShortFrame);
  }
  // A tenth of a millisecond: 10,000 frames of waiting move the game's clock by just one second,
  // so the countdown figures checked after a login still hold.
  static constexpr double kShortFrame = 1e-4;
  // Leaves the store as an earlier session would: the user's record first, then the token that
  // marks it as the latest account. The type is written unchecked, which lets a test store an
  // illegal one.
  void store_user(const char* token, int type, int age) {
    game::UserData user(token);
    user.accountType = type;
    user.age = age;
    game::UserService::saveUser(engine, user);
    game::UserService::setCurrentToken(engine, token);
  }
  // An accepted login. The time stamp is in seconds, and for a minor it decides how much of the
  // play window is left; 0 serves where the time does not matter.
  static Reply login_reply(int type, int age, int restrict, int64_t srv) {
    return {nlohmann::json{
        {"isok", true},
        {"accountType", type},
        {"age", age},
        {"restrictType", restrict},
        {"saveTimeStamp",
         srv}}.dump()};
  }
  // The text helpers return a marker in angle brackets when nothing is shown, so a failed
  // comparison prints a readable value instead of dereferencing null.
  std::string notice_text() { return notice() ? notice()->content : "<none>"; }
  std::string label() {
    auto& text = *root().m_LabelCountDown;
    return text.object().active_self() ? text.text : "<hidden>";
  }
  std::string tip() {
    auto& view = *root().m_PopCountTimeTipView;
    return view.object().active_self() ? view.m_title->text : "<hidden>";
  }
  // New toasts are appended to the layer, so the last child is the newest one.
  std::string last_toast() {
    auto* layer = root().m_LayerToastView.get();
    if (layer->child_count() == 0) return "<none>";
    return layer->children().back()->get_component<game::ToastView>()->tv_title->text;
  }
  // Goes through the whole captured log, so it belongs at the end of a test, after every step that
  // could have written a line.
  void expect_no_secret_logged() {
    for (const auto& line : engine.log().captured()) {
      for (const char* secret : {kName, kNumber, kMinorToken, kAdultToken}) {
        EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
      }
    }
  }
  // Steps frames of 1 s until at most `ms` of play time are left, then one more, whose tick
  // shows that figure.
  void advance_until_left(int64_t ms) {
    // What is left is the granted time minus the ticks counted so far. The cap of 4000 one-second
    // frames is longer than the whole hour of the window, so the loop ends even if the countdown
    // has stopped.
    for (int i = 0; i < 4000 && countdown().timeLeftMilliseconds - countdown().timeTicks > ms;
         ++i) {
      engine.step(1.0);
    }
    engine.step(1.0);
  }
  game::CommonConfig& config() { return game::CommonConfig::getInstance(engine); }
  CountTimeService& countdown() { return CountTimeService::of(engine); }

  platform::AndroidSide* android = nullptr;
  std::shared_ptr<Callback> callback = std::make_shared<Callback>();
  testsupport::LoopbackServer server{40};
  std::mutex mutex;
  std::vector<std::string> requests;
  std::deque<Reply> logins, registrations;
  int responses = 0;
  int failures = 0;
  game::LoginResponseData last;
};

TEST_F(EntryLoginTest, NewMinorRegistersMeetsTheWindowIsWarnedAndMustLeaveAtItsEnd) {
  start();
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(notice()->dialogType, e_DialogType::REAL_NAME_REGISTER);
  EXPECT_EQ(notice()->tv_title->text, "健康游戏提示");
  EXPECT_EQ(notice_text(), config().unidentifyMessage);

  // The form; the reply gives no type but an age of 15, so the user is stored as type 2.
  notice()->bt_tip_confirm->click();
  game::RealNameDialog* form = game::RealNameDialog::live(engine);
  ASSERT_NE(form, nullptr);
  form->et_name->set_text(kName);
  form->et_identify->set_text(kNumber);
  // Both replies are queued before the click, because the kit sends the login by itself as soon as
  // the registration is accepted.
  queue_registration({nlohmann::json{
      {"isok", true},
      {"accountType", 0},
      {"age", 15},
      {"token", kMinorToken},
      {"saveTimeStamp",
       cst(20, 30)}}.dump()});
  queue_login(login_reply(2, 15, 2, cst(20, 30)));
  form->bt_sumbit->click();
  wait_requests(2);  // the registration logs in again at once
  EXPECT_EQ(requests, (std::vector<std::string>{"register", "login"}));
  EXPECT_EQ(last_toast(), "实名认证成功，当前帐号为16岁以下未成年用户");
  ASSERT_NE(AntiAddictionKit::getCurrentUser(engine), nullptr);
  EXPECT_EQ(AntiAddictionKit::getCurrentUser(engine)->accountType, 2);
  EXPECT_EQ(game::UserService::getUserData(engine, kMinorToken)->accountType, 2);
  EXPECT_EQ(responses, 1);
  EXPECT_EQ(last.getToken(), kMinorToken);

  // Login notice of the window; the countdown runs from 20:30 but the label waits for it.
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(notice()->dialogType, e_DialogType::TIME_LIMIT);
  EXPECT_EQ(notice_text(), config().mentionMessage + config().strictLoginMessage);
  // From 20:30 to 21:00 is 1,800 s, or 1,800,000 ms; the grant is one millisecond more, so that
  // 21:00:00 itself still counts as inside the window.
  EXPECT_EQ(countdown().timeLeftMilliseconds, 1'800'001);
  EXPECT_NE(tip().find("30分钟"), std::string::npos);
  EXPECT_FLOAT_EQ(root().m_PopCountTimeTipView->m_CanvasGroup->alpha, 1.0f);
  notice()->bt_tip_quit->click();  // "我已了解"
  EXPECT_EQ(label(), "<hidden>");

  // Five seconds short of the ten-minute mark the label must still be hidden; the next call
  // crosses the mark and makes both the tip and the label appear.
  advance_until_left(605'000);
  EXPECT_EQ(label(), "<hidden>");
  advance_until_left(570'000);  // inside the last ten minutes
  EXPECT_NE(tip().find("10分钟"), std::string::npos) << tip();
  EXPECT_EQ(label(), "距防沉迷下线还剩:9分钟");
  EXPECT_FLOAT_EQ(root().m_PopCountTimeTipView->m_CanvasGroup->alpha, 1.0f);
  advance_until_left(121'500);
  EXPECT_EQ(label(), "距防沉迷下线还剩:2分钟");
  // Below two minutes the label changes its unit from minutes to seconds.
  advance_until_left(100'500);
  EXPECT_EQ(label(), "距防沉迷下线还剩:100秒");
  advance_until_left(30'500);  // inside the last minute
  EXPECT_EQ(tip(), std::string("温馨提醒 : ") + config().strictLimitMessage);
  EXPECT_EQ(label(), "距防沉迷下线还剩:30秒");
  EXPECT_EQ(callback->quits, 0);

  // About 30 s are left, so 32 s of frames pass the end with a little to spare.
  engine.advance(32, 1.0);  // the window has closed
  EXPECT_EQ(label(), "<hidden>");
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(notice()->dialogType, e_DialogType::TIME_LIMIT);
  // Both notices are of the type TIME_LIMIT. The restrict type 1 and the text tell this deny
  // notice from the one shown at login.
  EXPECT_EQ(notice()->restrictType, 1);
  EXPECT_EQ(notice_text(), config().mentionMessage + config().strictLimitMessage);
  EXPECT_EQ(countdown().timerStatus, game::e_TimerStatus::Stop);
  notice()->bt_tip_quit->click();
  EXPECT_EQ(callback->quits, 1);
  // One line for each warning.
  int warnings = 0;
  for (const auto& line : engine.log().captured()) {
    // The comparison adds 1 for a matching line and 0 otherwise. Matching the prefix alone leaves
    // out the changing minutes.
    warnings += line.text.starts_with("[AntiAddictionKit]CountTimeService : 还剩 ");
  }
  EXPECT_EQ(warnings, 2);
  expect_no_secret_logged();
}

TEST_F(EntryLoginTest, TheWindowIsTwentyToTwentyOneChinaTimeOnThatZonesDate) {
  // The edges are exact to the second: 19:59:59 grants nothing, 20:00:00 the full 3,600,000 ms
  // plus one, 21:00:00 the last millisecond and 21:00:01 nothing. A negative time and the largest
  // possible one must also give 0, so the conversion may not overflow on them.
  const std::pair<int64_t, int64_t> cases[] = {
      {cst(20, 30), 1'800'001},
      {cst(19, 59, 59), 0},
      {cst(21, 0, 1), 0},
      {cst(21, 0), 1},
      {cst(20, 0), 3'600'001},
      {cst(1, 0), 0},  // 17:00 UTC of the day before in UTC; still 25 December here
      {-5, 0},
      {INT64_MAX, 0},
  };
  for (const auto& [at, granted] : cases) {
    EXPECT_EQ(CountTimeService::grantedMilliseconds(at), granted) << at;
  }
}

TEST_F(EntryLoginTest, StoredMinorOutsideTheWindowIsDeniedAtOnce) {
  store_user(kMinorToken, 3, 17);
  // One second before the window opens. The reply is an accepted one with restrict type 2, so the
  // denial comes from the time stamp alone.
  queue_login(login_reply(3, 17, 2, cst(19, 59, 59)));
  start();
  // The wait overlay covers the screen from the login call until the service has answered.
  EXPECT_TRUE(root().m_ProgressWaitLayer->active_self());
  wait_requests(1);
  EXPECT_FALSE(root().m_ProgressWaitLayer->active_self());
  // The deny notice replaced the login notice: exit and switch of account only.
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(notice()->restrictType, 1);
  EXPECT_EQ(notice_text(), config().mentionMessage + config().strictLimitMessage);
  EXPECT_FALSE(notice()->bt_tip_confirm->object().active_self());
  EXPECT_EQ(countdown().timerStatus, game::e_TimerStatus::Stop);
  EXPECT_EQ(responses, 1);
  notice()->bt_tip_quit->click();
  EXPECT_EQ(callback->quits, 1);
}

TEST_F(EntryLoginTest, ForbiddenMinorGetsTheDenyLoginNoticeAndNoCountdown) {
  store_user(kMinorToken, 1, 6);
  // The time is inside the window, so here the restrict type 1 alone denies play. No timer is even
  // created, unlike in the test above, where one exists and is stopped.
  queue_login(login_reply(1, 6, 1, cst(20, 30)));
  start();
  wait_requests(1);
  EXPECT_EQ(notice_text(), config().denyLoginMessage);
  EXPECT_FALSE(countdown().hasTimer());
  EXPECT_EQ(responses, 1);
}

TEST_F(EntryLoginTest, StoredAdultPlaysWithoutAServerCall) {
  store_user(kAdultToken, 4, 30);
  root();  // a canvas from an earlier notice
  start();
  // Checked before any frame is stepped: the stored type 4 is enough, and the listener is called
  // within login itself.
  EXPECT_EQ(request_count(), 0u);
  EXPECT_EQ(responses, 1);
  EXPECT_EQ(last.getToken(), kAdultToken);
  EXPECT_EQ(last.getAccountType(), 4);
  // The adult shortcut reports the fixed age 18, not the stored 30.
  EXPECT_EQ(last.getAge(), 18);
  engine.step();
  // With no notice to show, the canvas made above is removed again by the next frame.
  EXPECT_EQ(game::AAKRoot::live(engine), nullptr);
}

TEST_F(EntryLoginTest, DeletedDataAsksForRegistrationAgain) {
  store_user(kAdultToken, 4, 30);
  // The stored adult would have been let in at once, so the registration notice proves that the
  // record or its token is gone.
  AntiAddictionKit::DeleteData(engine);
  start();
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(notice()->dialogType, e_DialogType::REAL_NAME_REGISTER);
  EXPECT_EQ(responses, 0);
}

TEST_F(EntryLoginTest, AdultRegistrationShowsItsToastBeforeTheCanvasGoes) {
  start();
  notice()->bt_tip_confirm->click();
  game::RealNameDialog* form = game::RealNameDialog::live(engine);
  form->et_name->set_text(kName);
  form->et_identify->set_text(kNumber);
  queue_registration(
      {nlohmann::json{{"isok", true}, {"accountType", 4}, {"age", 30}, {"token", kAdultToken}}
           .dump()});
  form->bt_sumbit->click();
  wait_requests(1);
  EXPECT_EQ(responses, 1);
  EXPECT_EQ(requests.size(), 1u);  // the adult shortcut needs no login request
  // The login is already complete, yet the canvas has to stay until the toast has been seen;
  // removing it at once would take the toast with it.
  ASSERT_NE(game::AAKRoot::live(engine), nullptr);
  EXPECT_EQ(last_toast(), "实名认证成功，当前帐号为成年人用户");
  engine.advance(5);
  EXPECT_EQ(game::AAKRoot::live(engine), nullptr);
  expect_no_secret_logged();
}

TEST_F(EntryLoginTest, RefusedTokenIsForgottenAndLeadsToRegistration) {
  store_user(kMinorToken, 2, 12);
  // Status 200 with isok false is a refusal by the service, not a failed connection. The token is
  // dropped, so the retry button has nothing to log in with and opens the registration without a
  // second request.
  queue_login({R"({"isok":false})"});
  start();
  wait_requests(1);
  EXPECT_EQ(notice()->dialogType, e_DialogType::LOGIN_RETRY);
  EXPECT_EQ(notice_text(), "无法验证实名信息");
  EXPECT_EQ(game::UserService::getLastestToken(engine), "");
  notice()->bt_tip_confirm->click();  // "重试"
  EXPECT_EQ(notice()->dialogType, e_DialogType::REAL_NAME_REGISTER);
  EXPECT_EQ(request_count(), 1u);
  EXPECT_EQ(responses, 0);
  // A refusal is handled by the notice; neither function of the listener is called.
  EXPECT_EQ(failures, 0);
}

TEST_F(EntryLoginTest, ServerErrorTimeOutAndBadTypeEachEndInOneRetryNotice) {
  struct Case {
    Reply reply;
    const char* text;
  };
  // A server error, an answer held for 5 s, a body that is no JSON and an unknown type 9. The
  // handler encodes the third text like any other, so it arrives as valid base64 and fails only
  // when parsed. The first three share the connection text; the last is a readable answer and gets
  // the identity text.
  const Case cases[] = {
      {{"", 500}, "无法连接至账户服务器"},
      {{login_reply(2, 12, 2, 0).json, 200, 5}, "无法连接至账户服务器"},
      {{"not base64 at all"}, "无法连接至账户服务器"},
      {login_reply(9, 12, 2, 0), "无法验证实名信息"},
  };
  store_user(kMinorToken, 2, 12);
  start();  // the first login fails: nothing queued gives an empty reply
  wait_requests(1);
  size_t sent = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    queue_login(c.reply);
    // After a failed connection the token is kept, so this button sends a new login request, which
    // is why the expected count rises by one each round.
    notice()->bt_tip_confirm->click();  // "重试"
    wait_requests(++sent);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->dialogType, e_DialogType::LOGIN_RETRY);
    EXPECT_EQ(notice_text(), c.text);
    // The new notice replaces the one that was clicked; the failures do not pile up.
    EXPECT_EQ(dialogs_in_layer(), 1u);
    EXPECT_EQ(responses, 0);
    EXPECT_EQ(AntiAddictionKit::getCurrentUser(engine), nullptr);
    engine.step();
  }
  notice()->bt_tip_quit->click();  // "退出"
  EXPECT_EQ(callback->quits, 1);
  expect_no_secret_logged();
}

TEST_F(EntryLoginTest, UserTypesOutsideTheBandsAreNeverKept) {
  AntiAddictionCore& core = AntiAddictionCore::getInstance(engine);
  core.resetUserInfo(kMinorToken, 2, 12);
  ASSERT_NE(core.getCurrentUser(), nullptr);
  for (int type : {5, 9, -1}) {
    // Restores a valid user on each round, so the next call shows that an illegal type clears the
    // current user and does not merely fail to set one.
    core.resetUserInfo(kMinorToken, 2, 12);
    core.resetUserInfo(kMinorToken, type, 12);  // with a current user
    EXPECT_EQ(core.getCurrentUser(), nullptr) << type;
    core.resetUserInfo(kMinorToken, type, 12);  // without one
    EXPECT_EQ(core.getCurrentUser(), nullptr) << type;
  }
  EXPECT_TRUE(logged("[AntiAddictionKit]AntiAddictionKit用户类型非法"));

  // A stored 5 is no adult: the service is asked.
  store_user(kMinorToken, 5, 30);
  queue_login(login_reply(4, 30, 0, 0));
  start();
  EXPECT_EQ(responses, 0);
  wait_requests(1);
  EXPECT_EQ(requests, std::vector<std::string>{"login"});
  EXPECT_EQ(responses, 1);
}

TEST_F(EntryLoginTest, OtherRegionsPlayAsAdultsWithoutTheStoreOrTheService) {
  // The region has to change before init, which reads it through the plugin. Outside China the kit
  // answers at once with a fixed adult and touches neither the preferences file nor the service.
  android->settings().region_code = "JP";
  start();
  EXPECT_EQ(responses, 1);
  EXPECT_EQ(last.getToken(), AntiAddictionCore::kForeignToken);
  EXPECT_EQ(last.getAccountType(), 4);
  EXPECT_EQ(last.getAge(), 18);
  EXPECT_EQ(last.getRestrictType(), 0);
  EXPECT_EQ(notice(), nullptr);
  EXPECT_FALSE(game::SharedPreferences::DoesSaveFileExist(engine));
  EXPECT_EQ(request_count(), 0u);
}

TEST_F(EntryLoginTest, FailingRegionPluginLeavesTheKitUninitialised) {
  android->set_class_present(game::RegionDection::kClassName, false);
  // The exception leaves init before the kit counts as initialised, so a later call runs in full.
  // The single lifecycle component shows that the failed attempt left no second one behind.
  EXPECT_ANY_THROW(AntiAddictionKit::init(engine, "id", callback));
  EXPECT_FALSE(AntiAddictionKit::isinitialized(engine));
  android->set_class_present(game::RegionDection::kClassName, true);
  AntiAddictionKit::init(engine, "id", callback);
  EXPECT_TRUE(AntiAddictionKit::isinitialized(engine));
  EXPECT_EQ(engine.find_components<game::AAKLifecycle>(true).size(), 1u);
}

TEST_F(EntryLoginTest, WithoutACallbackTheExitButtonsQuitTheApplication) {
  start(false);
  EXPECT_TRUE(logged("[AntiAddictionKit]AntiAddictionKit init fail, protectCallBack null"));
  notice()->bt_tip_quit->click();  // "退出游戏"
  EXPECT_EQ(android->quit_calls, 1);
}

TEST_F(EntryLoginTest, BackgroundTimeCountsAndAClockSetBackCountsNothing) {
  AntiAddictionKit::init(engine, "id", callback);
  // Sets up the logged-in state by hand, without a request, so the countdown can be started at a
  // chosen time.
  AntiAddictionCore::getInstance(engine).resetUserInfo(kMinorToken, 2, 12);
  game::AntiAddictionPlatform::SetLoginComplete(engine, true);
  countdown().start(cst(20, 30));
  engine.advance(3, 1.0);
  const int64_t before = countdown().timeTicks;
  engine.clock().advance_ms(-3'600'000);  // the device clock set back an hour
  engine.advance(1, 1.0);
  // The hour set back must neither reduce the ticks nor add to them; at most the one second of the
  // stepped frame may count.
  EXPECT_LE(countdown().timeTicks, before + 1000);
  EXPECT_GE(countdown().timeTicks, before);

  engine.enter_background();
  engine.step();
  EXPECT_EQ(countdown().timerStatus, game::e_TimerStatus::Paused);
  // No tick runs while paused. The 600,000 ms are added on return, so leaving the game does not
  // stretch the play time.
  engine.clock().advance_ms(600'000);  // ten minutes away
  engine.enter_foreground();
  engine.step();
  EXPECT_EQ(countdown().timerStatus, game::e_TimerStatus::Start);
  EXPECT_GE(countdown().timeTicks, before + 600'000);
}

TEST_F(EntryLoginTest, NoCurrentUserAtTheEndStillOpensTheDenyNotice) {
  AntiAddictionKit::init(engine, "id", callback);
  AntiAddictionCore::getInstance(engine).resetUserInfo(kMinorToken, 2, 12);
  // Two seconds before the end this grants 2,001 ms, which the four seconds below use up.
  countdown().start(cst(20, 59, 58));
  AntiAddictionCore::getInstance(engine).setUser("", 2);  // an invalid switch cleared the user
  engine.advance(4, 1.0);
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(notice()->dialogType, e_DialogType::TIME_LIMIT);
  notice()->bt_tip_quit->click();
  EXPECT_EQ(callback->quits, 1);
}

TEST_F(EntryLoginTest, ThePlatformsServiceStandInLeadsAMinorToTheEndOfTheWindow) {
  platform::KitServiceStandIn service;
  // Points the kit away from the fixture's server, so request_count stays at 0 in this test. The
  // loop below therefore waits for the notice and not for a number of requests.
  engine.service<vennix::PublisherHost>().set_url(service.url());
  engine.clock().use_system();
  start();
  notice()->bt_tip_confirm->click();
  game::RealNameDialog* form = game::RealNameDialog::live(engine);
  form->et_name->set_text(kName);
  form->et_identify->set_text("11010520140101001X");
  form->bt_sumbit->click();
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  while (std::chrono::steady_clock::now() < deadline &&
         !(notice() && notice()->dialogType == e_DialogType::TIME_LIMIT)) {
    engine.step(kShortFrame);
  }
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(notice()->dialogType, e_DialogType::TIME_LIMIT);
  // Five minutes before the end of the window, counted on the device clock from now on.
  EXPECT_EQ(countdown().timeLeftMilliseconds, 300'001);
  EXPECT_EQ(responses, 1);
}

TEST_F(EntryLoginTest, AgeBands) {
  // Each band is tested at its edges: below 8 is type 1, 8 to 15 type 2, 16 and 17 type 3, and
  // from 18 on type 4. Age 0 means no known age and gives 0, while a negative age falls into the
  // lowest band.
  const std::pair<int, int> cases[] = {{0, 0},  {7, 1},  {8, 2},  {15, 2},
                                       {16, 3}, {17, 3}, {18, 4}, {-3, 1}};
  for (const auto& [age, type] : cases) {
    EXPECT_EQ(game::UserService::getUserTypeByAge(age), type) << age;
  }
}

}  // namespace
