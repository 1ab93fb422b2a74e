// The kit's service requests against a loopback server: the request form and JSON, the reading
// of replies and their texts, every failure path and the refusal of unsafe addresses.
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <tuple>
#include <vector>

#include "antiaddiction/core/common_config.h"
#include "antiaddiction/services/http_service.h"
#include "engine/core/base64.h"
#include "engine/http/http_client.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_server.h"
#include "vennix/web/publisher_host.h"

namespace game {
namespace {

using Clock = std::chrono::steady_clock;
using Table = HttpService::StringTable;

std::string b64(const std::string& text) {
  return eng::base64_encode(text);
}

// The request handler runs on a server thread, while the events and the data of the listeners are
// read without a lock by the test. The listeners therefore have to be called on the thread that
// steps the engine; only what the handler shares needs the mutex.
class HttpServiceTest : public testsupport::EngineTest {
 protected:
  // The server answers every POST of the service path with the reply set by `answer`.
  void serve() {
    server.server().Post(HttpService::kServicePath,
                         [this](const httplib::Request& req, httplib::Response& res) {
                           Reply reply;
                           {
                             // The reply is copied out under the lock and the lock is released
                             // before any delay, so a slow reply does not block a test that calls
                             // answer() or reads the captured request.
                             std::lock_guard lock(mutex);
                             reply = next;
                             content_type = req.get_header_value("Content-Type");
                             // Only the latest request is kept; without the clear a second request
                             // would add its field names to those of the first.
                             fields.clear();
                             for (const auto& [name, value] : req.params) fields.push_back(name);
                             params = req.get_param_value("params");
                           }
                           if (reply.delay > 0) server.hold(reply.delay);
                           res.status = reply.status;
                           res.set_content(reply.body, "text/plain");
                         });
    server.start();
    // Tests that need a different address call set_url again after serve().
    engine.service<vennix::PublisherHost>().set_url(server.url());
  }
  void answer(std::string body, int status = 200, double delay = 0) {
    std::lock_guard lock(mutex);
    next = Reply{std::move(body), status, delay};
  }

  // Takes no lock itself, because AbsentListenersAreSkipped calls it with the mutex held and
  // std::mutex cannot be locked twice by one thread. Call it once the answer has arrived. Text
  // that does not decode comes back as a marker, so the comparison fails with a readable message.
  std::string sent_json() const {
    auto bytes = eng::base64_decode(params);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<not base64>";
  }

  // Steps frames until a listener hears something; real sockets need real time, bounded.
  void wait_for_answer(double max_seconds = 8) {
    // Reaching the deadline is not reported here: events stays empty and the caller's expectation
    // fails. The events must be empty beforehand, or the loop ends at once without a step, which
    // is why tests with several requests clear them. The loop also stops after the first step that
    // brings an event, so texts and response of one reply must come in the same step.
    auto deadline = Clock::now() + std::chrono::duration<double>(max_seconds);
    while (events.empty() && Clock::now() < deadline) engine.step();
  }

  // Leaves the outcome in events as "response" or "fail:" plus the message, and a successful reply
  // in login_data. Returns only after an event or the time limit.
  void login(const std::string& token = "T", const std::string& bundle = "A") {
    auto listener = std::make_shared<SrvLoginListener>(
        [this](const LoginResponseData& data) {
          login_data = data;
          events.push_back("response");
        },
        [this](const std::string& message) { events.push_back("fail:" + message); });
    HttpService::postHttpLogin(engine, token, bundle, listener, message_listener());
    wait_for_answer();
  }

  // Counterpart of login() with the same event names, so a test that runs both must clear events
  // in between.
  void register_user(const std::string& card, const std::string& name, const std::string& bundle) {
    auto listener = std::make_shared<SrvRegisterListener>(
        [this](const RegisterResponseData& data) {
          register_data = data;
          events.push_back("response");
        },
        [this](const std::string& message) { events.push_back("fail:" + message); });
    HttpService::postHttpRegister(engine, card, name, bundle, listener, message_listener());
    wait_for_answer();
  }

  // Records an event as well as the table, so that tests can check both the order of texts and
  // response and the absence of a call.
  std::shared_ptr<SrvMessageListener> message_listener() {
    return std::make_shared<SrvMessageListener>([this](const Table& texts) {
      messages = texts;
      events.push_back("messages");
    });
  }

  struct Reply {
    std::string body;
    int status = 200;
    double delay = 0;
  };

  testsupport::LoopbackServer server;
  // Guards next, content_type, fields and params, which the server's handler reads or writes.
  std::mutex mutex;
  Reply next;
  std::string content_type, params;
  std::vector<std::string> fields;
  std::vector<std::string> events;
  // Stays empty until a response arrives, so tests assert on events before they dereference it.
  std::optional<LoginResponseData> login_data;
  std::optional<RegisterResponseData> register_data;
  Table messages;
};

TEST_F(HttpServiceTest, LoginSendsOneBase64FieldAndReadsTheReplyAndItsTexts) {
  serve();
  // The Message object mixes an empty text, a usable one, a key that is not taken and a number.
  // Only mentionMessage may reach the listener.
  answer(b64(R"({"isok":true,"accountType":2,"age":12,"restrictType":2,"remainTime":30,)"
             R"("saveTimeStamp":1700000000,"Message":{"denyLoginMessage":"","mentionMessage":"M",)"
             R"("mentionTitle2":"ignored","strictLimitMessage":5}})"));
  login("0123456789abcdef0123456789abcdef", "com.tivu.campescape");
  EXPECT_EQ(content_type, "application/x-www-form-urlencoded");
  EXPECT_EQ(fields, std::vector<std::string>{"params"});
  EXPECT_EQ(
      sent_json(),
      R"({"state":"login","token":"0123456789abcdef0123456789abcdef","bundleId":"com.tivu.campescape"})");
  // The texts are delivered before the response, so a response listener can already rely on them.
  ASSERT_EQ(events, (std::vector<std::string>{"messages", "response"}));
  EXPECT_EQ(messages, (Table{{"mentionMessage", "M"}}));
  // The reply carries no token; the one that was sent is put into the response data.
  EXPECT_EQ(login_data->getToken(), "0123456789abcdef0123456789abcdef");
  EXPECT_TRUE(login_data->isIsok());
  EXPECT_EQ(login_data->getAccountType(), 2);
  EXPECT_EQ(login_data->getAge(), 12);
  EXPECT_EQ(login_data->getRestrictType(), 2);
  EXPECT_EQ(login_data->getRemainTime(), 30);
  EXPECT_EQ(login_data->getSrvTime(), 1700000000);
}

TEST_F(HttpServiceTest, RegistrationTrimsAndEscapesAndReportsARefusalAsAResponse) {
  serve();
  // The line break after the base64 text must not make the reply unreadable. A well-formed reply
  // with isok false goes to the response listener, not to the failure one.
  answer(b64(R"({"isok":false,"accountType":0,"msg":"身份证号码错误"})") + "\r\n");
  // Blanks and tabs at both ends go, while the quote and the backslash inside the name stay and
  // are escaped. The slash is escaped too, and the Chinese characters are sent as they are.
  register_user("  11010/X \t", " 张三\"\\ ", "com.tivu/x");
  EXPECT_EQ(
      sent_json(),
      R"({"state":"register","cardNo":"11010\/X","realName":"张三\"\\","bundleId":"com.tivu\/x"})");
  ASSERT_EQ(events, std::vector<std::string>{"response"});
  EXPECT_FALSE(register_data->isIsok());
  EXPECT_EQ(register_data->getMsg(), "身份证号码错误");
  // Registration has no token to fall back on, so a reply without one gives an empty string.
  EXPECT_EQ(register_data->getToken(), "");
}

TEST_F(HttpServiceTest, RequestJsonEscapesControlCharactersAndKeepsOrder) {
  EXPECT_EQ(HttpService::RequestJson({{"z", "a\nb\tc\x01/"}, {"a", "\b\f\r"}}),
            R"({"z":"a\nb\tc\u0001\/","a":"\b\f\r"})");
}

TEST_F(HttpServiceTest, RepliesThatAreNotBase64JsonObjectsAreBadData) {
  serve();
  // The cases fail at different stages: no base64, no content, JSON that is not an object, text
  // that is not JSON, members of the wrong type, and an age of 99999999999, which is above the
  // 32-bit limit of 2147483647.
  const std::string cases[] = {"not base64!",
                               "",
                               b64("[1,2]"),
                               b64("secret-token-text"),
                               b64(R"({"age":"eleven"})"),
                               b64(R"({"isok":1})"),
                               b64(R"({"age":99999999999})")};
  for (const std::string& body : cases) {
    SCOPED_TRACE(body);
    answer(body);
    events.clear();
    // The capture is emptied for each case, so the log line checked below comes from this login
    // and not from an earlier round.
    engine.log().clear_capture();
    login();
    EXPECT_EQ(events, std::vector<std::string>{"fail:服务器数据错误"});
    EXPECT_TRUE(logged("[AntiAddictionKit]login reply unreadable"));
    // A reply may contain a token, so the log says only that it was unreadable and does not quote
    // the decoded text.
    EXPECT_FALSE(logged("secret-token-text"));

    events.clear();
    register_user("110", "name", "A");
    EXPECT_EQ(events, std::vector<std::string>{"fail:服务器数据错误"});
  }
}

TEST_F(HttpServiceTest, MissingMembersTakeTheirDefaults) {
  serve();
  // An empty object is a readable reply: it reaches the response listener with isok false instead
  // of counting as bad data.
  answer(b64("{}"));
  login("T", "A");
  ASSERT_EQ(events, std::vector<std::string>{"response"});
  EXPECT_EQ(login_data->getToken(), "T");
  EXPECT_FALSE(login_data->isIsok());
  EXPECT_EQ(login_data->getAccountType(), 0);
  EXPECT_EQ(login_data->getSrvTime(), 0);

  events.clear();
  register_user("110", "name", "A");
  ASSERT_EQ(events, std::vector<std::string>{"response"});
  EXPECT_EQ(register_data->getToken(), "");
  EXPECT_EQ(register_data->getMsg(), "");
  EXPECT_EQ(register_data->getAge(), 0);
}

// The player's message is the same for a server error, a missing page and a refused connection;
// only the log tells them apart, with the status or with 0 when no answer came.
TEST_F(HttpServiceTest, FailedRequestsLogTheStatusAndTellTheListenerTheNetworkFailed) {
  serve();
  answer("", 500);
  login();
  EXPECT_EQ(events, std::vector<std::string>{"fail:网络错误， 暂时无法访问"});
  EXPECT_TRUE(logged("post方式请求失败, 错误http代码 500"));

  events.clear();
  answer("", 404);
  register_user("110", "name", "A");
  EXPECT_EQ(events, std::vector<std::string>{"fail:网络错误， 暂时无法访问"});
  EXPECT_TRUE(logged("[Register Error] post方式请求失败, 错误http代码 404"));

  events.clear();
  // Nothing listens on this port, so the connection fails before there is any HTTP status.
  engine.service<vennix::PublisherHost>().set_url(
      "http://127.0.0.1:" + std::to_string(testsupport::LoopbackServer::closed_port()));
  login();
  EXPECT_EQ(events, std::vector<std::string>{"fail:网络错误， 暂时无法访问"});
  EXPECT_TRUE(logged("服务器无响应 ,错误http代码 0"));
}

TEST_F(HttpServiceTest, AServerSilentForThreeSecondsCountsAsNoAnswer) {
  serve();
  // The reply is held longer than the client waits. The 8 seconds of wait_for_answer exceed both,
  // so a client without a time limit would show up as a late response and not as a missing event.
  answer(b64("{}"), 200, 6);
  auto started = Clock::now();
  login();
  EXPECT_EQ(events, std::vector<std::string>{"fail:网络错误， 暂时无法访问"});
  EXPECT_TRUE(logged("服务器无响应 ,错误http代码 0"));
  // The bound lies between the three-second limit and the six of the held reply, leaving room for
  // slow machines.
  EXPECT_LT(Clock::now() - started, std::chrono::seconds(5));
}

TEST_F(HttpServiceTest, LineBreaksAndBlanksAroundTheAddressAreRemoved) {
  serve();
  answer(b64(R"({"isok":true})"));
  // The blanks stand on both sides of a working address, so a response proves that they were
  // removed before the request was made.
  engine.service<vennix::PublisherHost>().set_url(" \r\n" + server.url() + "\n");
  login();
  EXPECT_EQ(events, std::vector<std::string>{"response"});
}

TEST_F(HttpServiceTest, AddressesThatWouldSendIdentityDataInTheClearAreRefused) {
  for (const char* host : {"", "http://example.com", "http://127.0.0.1@example.com",
                           "http://localhost.example.com", "ftp://127.0.0.1"}) {
    SCOPED_TRACE(host);
    engine.service<vennix::PublisherHost>().set_url(host);
    events.clear();
    register_user("110101200001011234", "张三", "A");
    EXPECT_EQ(events, std::vector<std::string>{"fail:网络错误， 暂时无法访问"});
    EXPECT_TRUE(logged("[AntiAddictionKit]the service address is not https"));
    // The refusal comes before a request is queued, so no identity data is waiting to be sent.
    EXPECT_EQ(engine.service<eng::HttpClient>().pending(), 0u);
  }
}

TEST_F(HttpServiceTest, RedirectsAreNotFollowedAndCountAsNoAnswer) {
  // A second server stands for wherever a redirect points: it must never see the form.
  testsupport::LoopbackServer target;
  int reached = 0;
  target.server().Post("/elsewhere", [&](const httplib::Request&, httplib::Response& res) {
    std::lock_guard lock(mutex);
    ++reached;
    res.set_content(b64(R"({"isok":true})"), "text/plain");
  });
  target.start();
  // Registers its own handler in place of serve(), since the reply needs a Location header.
  server.server().Post(HttpService::kServicePath,
                       [&](const httplib::Request&, httplib::Response& res) {
                         // Status 307 keeps the method and the body, so a client that followed it
                         // would post the card number and name again to the target.
                         res.status = 307;
                         res.set_header("Location", target.url("/elsewhere"));
                       });
  server.start();
  engine.service<vennix::PublisherHost>().set_url(server.url());
  register_user("11010519491231002X", "张三", "A");
  EXPECT_EQ(events, std::vector<std::string>{"fail:网络错误， 暂时无法访问"});
  // The redirect is logged with code 0, like a server that did not answer, and not as 307.
  EXPECT_TRUE(logged("服务器无响应 ,错误http代码 0"));
  std::lock_guard lock(mutex);
  EXPECT_EQ(reached, 0);
}

TEST_F(HttpServiceTest, AbsentListenersAreSkipped) {
  serve();
  answer(b64(R"({"isok":true,"Message":{"mentionMessage":"M"}})"));
  // The reply has both texts and a response, so each of the two null listeners would be due for a
  // call.
  HttpService::postHttpLogin(engine, "T", "A", nullptr, nullptr);
  // With no listener there is no event to wait for, so the loop watches the client's pending count
  // instead.
  auto& client = engine.service<eng::HttpClient>();
  auto deadline = Clock::now() + std::chrono::seconds(8);
  while (client.pending() > 0 && Clock::now() < deadline) engine.step();
  EXPECT_EQ(client.pending(), 0u);
  std::lock_guard lock(mutex);
  EXPECT_EQ(sent_json(), R"({"state":"login","token":"T","bundleId":"A"})");
}

TEST_F(HttpServiceTest, SimulatedLoginIsAcceptedWithTodaysEveningServerTime) {
  serve();
  answer(b64(R"({"isok":false,"accountType":3,"age":30,"restrictType":0,"saveTimeStamp":5})"));
  // The flag belongs to this engine's configuration and must be set before the login.
  CommonConfig::getInstance(engine).useSimulateLoginData = true;
  // Fixing the engine's clock decides which day counts as today. wait_for_answer measures with
  // steady_clock, so its deadline still runs.
  engine.clock().set_manual(1700000000000);  // 2023-11-14 22:13:20 UTC
  login();
  ASSERT_EQ(events, std::vector<std::string>{"response"});
  // The simulation overrides isok, age, restrict type and server time of the reply, here false,
  // 30, 0 and 5. The account type 3 is kept.
  EXPECT_TRUE(login_data->isIsok());
  EXPECT_EQ(login_data->getAccountType(), 3);
  EXPECT_EQ(login_data->getAge(), 11);
  EXPECT_EQ(login_data->getRestrictType(), 2);
  eng::LocalDateTime today = engine.clock().local_now();
  // The server time is in seconds and to_local takes milliseconds. Date and hour are compared in
  // local time, so the test holds in any time zone; in UTC the expected value is 2023-11-14
  // 20:58:00, or 1699995480.
  eng::LocalDateTime at = eng::WallClock::to_local(login_data->getSrvTime() * 1000);
  EXPECT_EQ(std::tie(at.year, at.month, at.day), std::tie(today.year, today.month, today.day));
  EXPECT_EQ(std::tie(at.hour, at.minute, at.second), std::make_tuple(20, 58, 0));
}

// Works on JSON text that is already decoded and needs no engine. Input that is not JSON, or has
// no Message object, gives an empty table and no error.
TEST(HttpServiceMessagesTest, OnlyNonEmptyKnownTextsOfTheMessageObjectAreTaken) {
  struct Case {
    const char* json;
    Table expected;
  };
  const Case cases[] = {
      {"not json", {}},
      {R"({"isok":true})", {}},
      {R"({"Message":"text"})", {}},
      {R"({"Message":{"denyLoginMessage":""}})", {}},
      {R"({"Message":{"denyLoginMessage":"D","unidentifyMessage":"U","strictLoginMessage":"L",)"
       R"("strictLimitMessage":"S","mentionMessage":"M","strictRemainMessage":"R #分钟#",)"
       R"("mentionTitle":"no","other":"no","unused":7}})",
       {{"denyLoginMessage", "D"},
        {"unidentifyMessage", "U"},
        {"strictLoginMessage", "L"},
        {"strictLimitMessage", "S"},
        {"mentionMessage", "M"},
        {"strictRemainMessage", "R #分钟#"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(HttpService::getMessages(c.json), c.expected) << c.json;
}

}  // namespace
}  // namespace game
