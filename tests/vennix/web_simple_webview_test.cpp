// The recommendation panel on its shipped templates against a loopback service: the list
// request, tiles and their pictures, showing, tapping, closing, and every way it closes quietly.
#include "vennix/web/simple_webview.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/core/screen_info.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/animator.h"
#include "engine/ui/rect_math.h"
#include "tests/support/loopback_server.h"
#include "tests/vennix/vennix_fixture.h"
#include "tests/vennix/web_pictures.h"
#include "vennix/web/publisher_host.h"

namespace vennix {
namespace {

using Clock = std::chrono::steady_clock;

// Copies the file through its stream buffer, so spaces and line breaks reach the loader unchanged.
std::string shipped(const std::string& path) {
  std::ifstream in(std::string(TIVU_SOURCE_DIR) + "/content/resources/" + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Gives each test an engine that knows both panel templates and a local server that plays the
// publisher. The panel builds its list request from the PublisherHost address, which points at
// that server, and the c parameter picks the answer from `lists`. A test calls show(), steps
// frames with run_until() while the sockets work, and reads `closed` and `target` to see how often
// the panel reported its end and what was asked of the server.
class SimpleWebviewTest : public vennixtest::VennixTest {
 protected:
  SimpleWebviewTest() {
    auto& loader = engine.service<eng::SceneLoader>();
    for (const char* name : {"VXWebview/WebviewPanel_portrait", "VXWebview/WebviewPanel_landscape"})
      loader.add_prefab(name, std::string(name) + ".prefab.json",
                        shipped(std::string(name) + ".prefab.json"));
    // The list to answer is chosen by the channel of the request.
    server.server().Get("/ads/", [this](const httplib::Request& req, httplib::Response& res) {
      // The raw target keeps the order of the parameters, so a test can compare the whole request
      // text.
      target = req.target;
      std::string channel = req.get_param_value("c");
      if (channel == "missing") {
        res.status = 404;
        return;
      }
      // The map is read at the time of the request, so a test may add a list after the server has
      // started, as long as it does so before show(). An unknown channel gets an object without
      // items.
      res.set_content(lists.count(channel) ? lists[channel] : "{}", "application/json");
    });
    std::string png = vennixtest::png_bytes(400, 200);
    server.server().Get("/img/wide.png", [png](const httplib::Request&, httplib::Response& res) {
      res.set_content(png, "image/png");
    });
    server.server().Get("/img/gone.png",
                        [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    // The picture links must hold the server's address, which is put in after start(). Until then
    // a marker stands in each place.
    lists["two"] = R"({"Items":[{"Link":"https://store/one","Image":")" + server_url_placeholder +
                   R"(/img/wide.png"},{"Link":"https://store/two",)"
                   R"("Image":")" +
                   server_url_placeholder + R"(/img/gone.png"}]})";
    lists["empty"] = R"({"Items":[]})";
    lists["array"] = R"([{"Link":"https://store/one"}])";
    lists["wrong"] = R"({"Items":5})";
    server.start();
    for (auto& [channel, body] : lists) {
      // Searches from the beginning after every replacement and stops when no marker is left; the
      // list "two" holds it twice. This ends only because the server's address does not contain
      // the marker itself.
      for (size_t at; (at = body.find(server_url_placeholder)) != std::string::npos;)
        body.replace(at, server_url_placeholder.size(), server.url());
    }
    engine.service<PublisherHost>().set_url(server.url());
  }

  eng::Ref<SimpleWebview> show(const std::string& channel) {
    return SimpleWebview::ShowWebviewInformation(engine, "com.tivu.campescape", channel,
                                                 eng::RuntimePlatform::kAndroid,
                                                 [this] { ++closed; });
  }

  // Steps frames until `done`; real sockets need real time, bounded by the clock.
  template <typename Done>
  bool run_until(Done done, double max_seconds = 6) {
    auto deadline = Clock::now() + std::chrono::duration<double>(max_seconds);
    while (!done() && Clock::now() < deadline) frame();
    // Asks once more after the loop, so a condition met by the very last frame still counts.
    return done();
  }

  // Must match the panel's own address character for character, since tests compare it with Url
  // and look for it inside log messages.
  std::string list_url(const std::string& channel) const {
    return server.url("/ads/?p=android&b=com.tivu.campescape&f=json&v=2&c=" + channel);
  }

  const std::string server_url_placeholder = "@SERVER@";
  testsupport::LoopbackServer server;
  std::map<std::string, std::string> lists;
  std::string target;
  int closed = 0;
};

TEST_F(SimpleWebviewTest, ShowsOneTilePerItemAndOpensATappedLink) {
  eng::Ref<SimpleWebview> panel = show("two");
  ASSERT_TRUE(panel);
  eng::SceneObject* root = engine.find("VXWebviewInformation");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(panel->object().is_descendant_of(*root));
  // The panel exists but is fully transparent until its list has arrived.
  EXPECT_EQ(panel->WebviewCanvas->get_component<eng::CanvasGroup>()->alpha, 0);
  panel->OnCloseButton_Clicked();  // not shown yet: no close
  EXPECT_EQ(closed, 0);

  // Tiles are made as soon as the list is read, before their pictures are loaded, so the pictures
  // need a wait of their own below.
  ASSERT_TRUE(run_until([&] { return !panel->viewButtons.empty(); }));
  EXPECT_EQ(target, "/ads/?p=android&b=com.tivu.campescape&f=json&v=2&c=two");
  EXPECT_EQ(panel->Url, list_url("two"));
  ASSERT_EQ(panel->viewButtons.size(), 2u);
  EXPECT_EQ(panel->viewButtons[0]->object().name(), "[WebBtn]https://store/one");
  EXPECT_EQ(panel->viewButtons[1]->object().parent(), panel->ItemContents.get());
  EXPECT_TRUE(panel->WebviewCanvas->get_component<eng::Animator>()->get_bool("createDialog"));
  EXPECT_TRUE(panel->ItemSample);  // the template is no entry of the list

  GViewButton& first = *panel->viewButtons[0];
  ASSERT_TRUE(run_until([&] { return first.object().active_self(); }));
  // The served picture is 400 by 200, and the tile keeps that ratio of 2 to 1 at twice the size.
  EXPECT_EQ(eng::rect_size(first.object()), eng::Vec2(800, 400));
  EXPECT_EQ(first.pUrl, "https://store/one");
  // The second picture is missing: its tile stays hidden.
  EXPECT_FALSE(panel->viewButtons[1]->object().active_self());

  engine.advance(SimpleWebview::kClickableDelay);
  ASSERT_TRUE(panel->isClickable);
  EXPECT_TRUE(first.IsClickable);
  EXPECT_EQ(panel->WebviewCanvas->get_component<eng::CanvasGroup>()->alpha, 1);
  engine.advance(1.0);
  eng::PointerEventData data;
  first.on_pointer_event(eng::PointerEventKind::kPointerClick, data);
  EXPECT_EQ(side->links, std::vector<std::string>{"https://store/one"});

  // The second click falls in the same frame, while the panel still exists, and must not report a
  // second close.
  panel->CloseButton->click();
  panel->CloseButton->click();
  EXPECT_EQ(closed, 1);
  // The object goes away with the next frame, and only then does the reference turn null.
  frame();
  EXPECT_FALSE(panel);
  EXPECT_NE(engine.find("VXWebviewInformation"), nullptr);  // the root of the show stays
}

TEST_F(SimpleWebviewTest, TapsCountOnlyAfterTheShowDelay) {
  // The server has no such picture. The entry in viewButtons and its IsClickable flag must not
  // depend on one.
  lists["one"] = R"({"Items":[{"Link":"https://store/one","Image":"/img/never.png"}]})";
  eng::Ref<SimpleWebview> panel = show("one");
  ASSERT_TRUE(run_until([&] { return !panel->viewButtons.empty(); }));
  EXPECT_FALSE(panel->isClickable);
  engine.advance(0.1);
  // After 0.1 seconds the panel is already fading in but still ignores taps; after 0.25 in total
  // it must accept them. The delay therefore has to end between these two points.
  EXPECT_FALSE(panel->isClickable);
  EXPECT_GT(panel->WebviewCanvas->get_component<eng::CanvasGroup>()->alpha, 0);
  engine.advance(0.15);
  EXPECT_TRUE(panel->isClickable);
  EXPECT_TRUE(panel->viewButtons[0]->IsClickable);
}

TEST_F(SimpleWebviewTest, FailedOrEmptyListsCloseThePanelQuietly) {
  // Four ways to end up without items: an empty list, a 404 answer, an array that the parser turns
  // into defaults, and an object on which the parser throws. All must lead to one close and the
  // same log line.
  for (const char* channel : {"empty", "missing", "array", "wrong"}) {
    SCOPED_TRACE(channel);
    // The counter belongs to the fixture and would otherwise carry over from the previous channel.
    closed = 0;
    eng::Ref<SimpleWebview> panel = show(channel);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(run_until([&] { return closed > 0; }));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(logged("Url is not reachable " + list_url(channel) + " skip loading"));
    frame();
    EXPECT_FALSE(panel);
  }
}

TEST_F(SimpleWebviewTest, NoNetworkClosesAtOnceWithoutARequest) {
  engine.service<eng::RuntimeInfo>().set_network_reachable(false);
  eng::Ref<SimpleWebview> panel = show("two");
  // Checked before any frame has run: the callback comes from within show() itself.
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(
      logged("Application NetworkReachability.NotReachable " + list_url("two") + " skip loading"));
  // Gives a request that was started by mistake some frames to reach the server before `target` is
  // checked.
  frames(3);
  EXPECT_FALSE(panel);
  EXPECT_TRUE(target.empty());
}

TEST_F(SimpleWebviewTest, SwitchedOffPanelClosesAtOnceAndMakesNothing) {
  write_asset("GameConf.json", R"({"ShowSeltroAd": false})");
  // The caller gets a null reference and still has its callback run, so code that waits for the
  // close goes on as usual.
  EXPECT_FALSE(show("two"));
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(engine.find("VXWebviewInformation"), nullptr);
}

TEST_F(SimpleWebviewTest, WideScreensUseTheLandscapeTemplate) {
  // The size must be set before show(), which picks the template by it.
  engine.service<eng::ScreenInfo>().set_size(1920, 1080);
  EXPECT_TRUE(SimpleWebview::IsLandscape(engine));
  eng::Ref<SimpleWebview> panel = show("empty");
  ASSERT_TRUE(panel);
  // Compares only the beginning of the name, so an addition after the template's name does no
  // harm.
  EXPECT_EQ(panel->object().name().rfind("WebviewPanel_landscape", 0), 0u)
      << panel->object().name();
}

TEST_F(SimpleWebviewTest, ThePanelSurvivesASceneLoad) {
  eng::Ref<SimpleWebview> panel = show("two");
  // Tests the reference first, because a panel that has closed meanwhile would leave it null.
  ASSERT_TRUE(run_until([&] { return panel && !panel->viewButtons.empty(); }));
  engine.load_scene("Elsewhere");
  // Objects that end with the old scene may take a frame to disappear, so the check waits for two.
  frames(2);
  EXPECT_TRUE(panel);
}

}  // namespace
}  // namespace vennix
