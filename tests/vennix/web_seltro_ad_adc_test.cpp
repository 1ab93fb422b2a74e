// The ad-settings request against a loopback server: both query forms, the reply trimming and
// every failure text, the WebAdInfo reading rules, and picture downloads.
#include "vennix/web/seltro_ad_adc.h"

#include <chrono>
#include <optional>

#include <nlohmann/json.hpp>

#include "vennix/web/publisher_host.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_server.h"
#include "tests/vennix/web_pictures.h"

namespace vennix {
namespace {

using Clock = std::chrono::steady_clock;

class SeltroAdAdcTest : public testsupport::EngineTest {
 protected:
  // Registers the reply before the server starts and points PublisherHost at it. The handler
  // copies body and status because it runs after this call has returned, and it keeps the request
  // target for the query checks.
  void start(const std::string& body, int status = 200) {
    server.server().Get("/ads/", [this, body, status](const httplib::Request& req,
                                                      httplib::Response& res) {
      target = req.target;
      res.status = status;
      res.set_content(body, "application/json");
    });
    server.start();
    engine.service<PublisherHost>().set_url(server.url());
  }

  // Steps frames until an answer arrives; real sockets need real time, bounded by the clock.
  void wait_for_answer(double max_seconds = 6) {
    // The 6 second limit lies well above the request's own timeout of 2 seconds, so a timeout
    // still arrives as a failure answer.
    auto deadline = Clock::now() + std::chrono::duration<double>(max_seconds);
    while (!success && !failure && Clock::now() < deadline) engine.step();
  }

  void request_json(const std::string& url) {
    SeltroAdAdc::HTTPReqJson(
        engine, url, [this](const std::string& text) { success = text; },
        [this](const std::string& message) { failure = message; });
    wait_for_answer();
  }

  // Sets success to a marker because the reply itself may be absent; without it an absent reply
  // would look like no answer and the wait would run to its deadline.
  void fetch() {
    SeltroAdAdc::FetchSeltroAdcInfo(
        engine, "com.tivu.campescape", "Seltrox",
        [this](const std::optional<WebAdInfo>& reply) {
          info = reply;
          success = "info";
        },
        [this](const std::string& message) { failure = message; });
    wait_for_answer();
  }

  testsupport::LoopbackServer server;
  std::string target;
  // Either one being set ends the wait. A test that sends several requests must reset both, or the
  // next wait returns at once with the old answer.
  std::optional<std::string> success, failure;
  std::optional<WebAdInfo> info;
};

TEST_F(SeltroAdAdcTest, SettingsRequestUsesItsQueryFormAndReadsTheReply) {
  start("{\"cfg_show_rate\":\"5\",\"inst_interval\":\"120\"};\r\n");
  fetch();
  // This form has no v parameter; the panel form puts v before c.
  EXPECT_EQ(target, "/ads/?p=android&b=com.tivu.campescape&f=json&c=Seltrox");
  ASSERT_TRUE(info) << failure.value_or("");
  EXPECT_EQ(info->cfg_show_rate, "5");
  EXPECT_EQ(info->inst_interval, "120");
  EXPECT_TRUE(info->fcm);
  EXPECT_TRUE(info->Items.empty());
}

TEST_F(SeltroAdAdcTest, PanelQueryFormCarriesTheVersionAndEncodesValues) {
  start("{}");
  request_json(SeltroAdAdc::AdsUrl(engine, "android", "com.tivu.campescape", "chan nel&x=1", 2));
  // The channel "chan nel&x=1" is percent-encoded: space to %20, & to %26 and = to %3D. Unencoded,
  // the & would begin a parameter of its own.
  EXPECT_EQ(target, "/ads/?p=android&b=com.tivu.campescape&f=json&v=2&c=chan%20nel%26x%3D1");
  EXPECT_EQ(success, "{}");
}

TEST_F(SeltroAdAdcTest, TrailingSeparatorsAreTrimmedBeforeTheObjectTest) {
  // Spaces, semicolons, commas and line ends after the closing brace go, in whatever order they
  // are mixed; the object itself is passed on unchanged.
  start("{\"a\":1} ;,\r\n;\r\n");
  request_json(server.url("/ads/"));
  EXPECT_EQ(success, "{\"a\":1}");
  EXPECT_FALSE(failure);
}

TEST_F(SeltroAdAdcTest, BodiesThatAreNoObjectAreNotAValidJson) {
  // The array contains an object but does not begin with a brace, and the last body lacks the
  // closing one. Both ends are needed.
  for (const char* body : {"[{\"a\":1}]", "hello", "", "{\"a\":1"}) {
    SCOPED_TRACE(body);
    // A server per body, each with its own route. PublisherHost is not set, as the full address is
    // passed to the request.
    testsupport::LoopbackServer one;
    one.server().Get("/ads/", [body](const httplib::Request&, httplib::Response& res) {
      res.set_content(body, "text/plain");
    });
    one.start();
    success.reset();
    failure.reset();
    request_json(one.url("/ads/"));
    EXPECT_FALSE(success);
    EXPECT_EQ(failure, "not a valid json");
  }
}

TEST_F(SeltroAdAdcTest, AnObjectThatIsNoWebAdInfoGivesAnAbsentReply) {
  // The text is valid JSON, but "maybe" is no boolean, so reading it as WebAdInfo fails. That
  // counts as a success with an absent reply, not as a failure.
  start("{\"fcm\":\"maybe\"}");
  fetch();
  EXPECT_EQ(success, "info");
  EXPECT_FALSE(info);
  EXPECT_FALSE(failure);
}

TEST_F(SeltroAdAdcTest, BracesAroundNoJsonFailTheRequest) {
  // Passes the brace test and then fails in the JSON parser, whose message reaches the failure
  // callback.
  start("{cfg_show_rate=5}");
  fetch();
  EXPECT_FALSE(success);
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find("parse"), std::string::npos) << *failure;
}

TEST_F(SeltroAdAdcTest, NotFoundIsAFinishedError) {
  // The body would be acceptable; the status alone makes this an error. As the server did answer,
  // "No Exception" stands where an error message would be.
  start("{}", 404);
  fetch();
  EXPECT_EQ(failure, "Request Finished with Error! No Exception");
  EXPECT_TRUE(logged("Request Finished with Error! No Exception"));
}

TEST_F(SeltroAdAdcTest, SlowServiceTimesOutAfterTwoSeconds) {
  // The handler is registered here because start() replies without delay; holding for 4 seconds
  // outlasts the 2 second timeout.
  server.server().Get("/ads/", [this](const httplib::Request&, httplib::Response& res) {
    server.hold(4);
    res.set_content("{}", "application/json");
  });
  server.start();
  engine.service<PublisherHost>().set_url(server.url());

  auto started = Clock::now();
  fetch();
  double waited = std::chrono::duration<double>(Clock::now() - started).count();
  EXPECT_EQ(failure, "Processing the request Timed Out!");
  EXPECT_TRUE(logged("Processing the request Timed Out!"));
  // The bounds leave room around 2 seconds but end before the 4 second hold, so the late reply
  // cannot be what ended the wait.
  EXPECT_GT(waited, 1.8);
  EXPECT_LT(waited, 3.5);
}

TEST_F(SeltroAdAdcTest, ClosedPortIsAnErrorWithItsMessage) {
  engine.service<PublisherHost>().set_url(
      "http://127.0.0.1:" + std::to_string(testsupport::LoopbackServer::closed_port()));
  fetch();
  ASSERT_TRUE(failure);
  // rfind with position 0 tests whether the text starts with the prefix; what follows it is the
  // connection error's own message.
  EXPECT_EQ(failure->rfind("Request Finished with Error! ", 0), 0u) << *failure;
  EXPECT_NE(*failure, "Request Finished with Error! No Exception");
  EXPECT_TRUE(logged(*failure));
}

TEST_F(SeltroAdAdcTest, UnsetHostFailsWithoutTheNetwork) {
  // No address was given to PublisherHost, and the fault still arrives through the failure
  // callback with the usual prefix.
  fetch();
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->rfind("Request Finished with Error! ", 0), 0u) << *failure;
}

class FetchTextureTest : public SeltroAdAdcTest {
 protected:
  // The parent goes in with the request and comes back with the picture, so the receiver knows
  // which object it belongs to. The success text is a marker that ends the wait.
  void fetch_texture(const std::string& path) {
    SeltroAdAdc::HTTPFetchTexture(
        engine, parent, server.url(path),
        [this](eng::Ref<eng::SceneObject> got, eng::SpritePtr picture) {
          given_parent = got;
          texture = std::move(picture);
          success = "texture";
        },
        [this](const std::string& message) { failure = message; });
    wait_for_answer();
  }

  eng::Ref<eng::SceneObject> parent = engine.create_object("Tile");
  eng::Ref<eng::SceneObject> given_parent;
  eng::SpritePtr texture;
};

TEST_F(FetchTextureTest, ReplyBodyIsDecodedIntoAPictureForTheParent) {
  std::string png = vennixtest::png_bytes(400, 200);
  server.server().Get("/img/a.png", [png](const httplib::Request&, httplib::Response& res) {
    res.set_content(png, "image/png");
  });
  server.start();
  fetch_texture("/img/a.png");
  ASSERT_TRUE(texture) << failure.value_or("");
  EXPECT_EQ(given_parent, parent);
  EXPECT_EQ(texture->width, 400);
  EXPECT_EQ(texture->height, 200);
  // The sprite keeps the encoded bytes as they were received, next to the size read from them.
  EXPECT_EQ(texture->image, png);
  EXPECT_EQ(texture->image_type, "png");
}

TEST_F(FetchTextureTest, FailuresFollowTheJsonRequestsRulesAndABadPictureFails) {
  // Sent as image/png although it is text: the bytes decide, not the declared content type.
  server.server().Get("/img/text.png", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("{\"not\":\"a picture\"}", "image/png");
  });
  server.server().Get("/img/gone.png",
                      [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
  // A few bytes announcing 30000 x 30000 pixels: refused from the header, never decoded.
  std::string huge = vennixtest::png_bytes(1, 1);
  // In a PNG the width is stored at byte 16 and the height at byte 20, four bytes each with the
  // highest first; 0x00007530 is 30000. The length 4 is given because the text begins with zero
  // bytes, which would otherwise end it.
  for (size_t at : {16, 20}) huge.replace(at, 4, std::string("\0\0\x75\x30", 4));
  server.server().Get("/img/huge.png", [huge](const httplib::Request&, httplib::Response& res) {
    res.set_content(huge, "image/png");
  });
  server.start();
  struct Case {
    const char* path;
    const char* failure;
  };
  for (const Case& c :
       {Case{"/img/text.png", "not a valid image"}, Case{"/img/huge.png", "not a valid image"},
        Case{"/img/gone.png", "Request Finished with Error! No Exception"}}) {
    SCOPED_TRACE(c.path);
    success.reset();
    failure.reset();
    fetch_texture(c.path);
    EXPECT_FALSE(success);
    EXPECT_EQ(failure, c.failure);
    EXPECT_FALSE(texture);
  }
  // The log adds the address, and for the oversized picture the reason, while the callback gets
  // the short text alone.
  EXPECT_TRUE(logged("not a valid image: " + server.url("/img/text.png")));
  EXPECT_TRUE(logged("not a valid image: " + server.url("/img/huge.png") +
                     ": a picture of 30000 x 30000 pixels is larger than 4096 x 4096"));
}

TEST(WebAdInfoJson, MissingMembersKeepTheirDefaults) {
  auto info = nlohmann::json::parse(R"({"Items":[{"Link":"https://a","Image":"/p.png"}]})")
                  .get<WebAdInfo>();
  EXPECT_EQ(info.cfg_show_rate, "0");
  EXPECT_EQ(info.inst_interval, "0");
  EXPECT_EQ(info.Layout, "layout_normal");
  EXPECT_TRUE(info.fcm);
  ASSERT_EQ(info.Items.size(), 1u);
  EXPECT_EQ(info.Items[0].Link, "https://a");
  EXPECT_EQ(info.Items[0].Image, "/p.png");

  // A number is accepted for a text member and becomes "5".
  auto numbers = nlohmann::json::parse(R"({"cfg_show_rate":5,"fcm":false})").get<WebAdInfo>();
  EXPECT_EQ(numbers.cfg_show_rate, "5");
  EXPECT_FALSE(numbers.fcm);
}

}  // namespace
}  // namespace vennix
