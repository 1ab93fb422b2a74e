// The publisher's start-up object: one instance, its timeline in game time, the kit's start and
// what a failing kit or quit does, the start count with the panel and the rating prompt, and the
// refocus notice.
#include "frontend/ads/seltro_rec.h"

#include <fstream>

#include "antiaddiction/core/aak_lifecycle.h"
#include "antiaddiction/core/region_dection.h"
#include "antiaddiction/register_antiaddiction.h"
#include "engine/bridge/runtime_info.h"
#include "engine/scene/scene_loader.h"
#include "tests/fixtures/shipped_content.h"
#include "tests/frontend/ads_fixture.h"
#include "vennix/prefs/x_player_prefs.h"

namespace game {
namespace {

// The tests place a SeltroRec on a simulated engine, move its clock and judge the result from
// outside: log lines, root objects of the persistent scene, stored preferences and the counters of
// `side`. The constructor registers the kit's classes and the shipped prefabs before a test can
// place the component. Switches, reachability and stored counts are set before place(), so they
// are already there when the component runs. SeltroRecStartsTest reuses these helpers and runs one
// scenario per table row.
class SeltroRecTest : public adstest::AdsTest {
 protected:
  SeltroRecTest() {
    register_antiaddiction_classes(engine.registry());
    testsupport::add_shipped_prefabs(engine.service<eng::SceneLoader>());
  }
  SeltroRec& place(const std::string& name = "SeltroRec") {
    return engine.create_object(name).add_component<SeltroRec>();
  }
  // Opening the stream truncates the file, so a call replaces the whole configuration. The
  // temporary stream closes at the end of the statement, which leaves the JSON complete on disk
  // before the component is placed.
  void switches(const std::string& json) {
    std::ofstream(side->settings().assets_dir / "GameConf.json") << json;
  }
  bool kit_started() { return engine.find_component<AAKLifecycle>(true) != nullptr; }
  // Counts by name among the root objects only; each comparison adds 0 or 1.
  int panels() {
    int n = 0;
    for (eng::SceneObject* root : engine.roots_of(eng::Engine::kPersistentScene)) {
      n += root->name() == "VXWebviewInformation";
    }
    return n;
  }
};

// Both objects are placed before the first step. Afterwards "Second" can no longer be found and
// the init line stands once, so the losing instance did not repeat the start.
TEST_F(SeltroRecTest, TheFirstInstanceWinsAndStartsEverythingOnce) {
  SeltroRec& first = place();
  place("Second");
  engine.step();
  EXPECT_EQ(SeltroRec::Instance(engine), &first);
  EXPECT_EQ(engine.find("Second", true), nullptr);
  EXPECT_EQ(engine.log().count("GameAdManager init"), 1);
}

TEST_F(SeltroRecTest, NoInstanceIsLogged) {
  EXPECT_EQ(SeltroRec::Instance(engine), nullptr);
  EXPECT_TRUE(logged("SeltroRecis nothing"));
}

// Only scaled time counts: 3 s, then 10 s at scale 0 that add nothing, then 2.9 s make 5.9 s,
// still short of the kit's 6. Another 0.2 s gives 6.1 and starts it; 2 s more give 8.1, past the
// banner's 8.
TEST_F(SeltroRecTest, KitAfterSixAndBannerAfterEightSecondsOfGameTime) {
  place();
  engine.advance(3);
  engine.time().set_time_scale(0);  // an advert holds the game
  engine.advance(10);
  EXPECT_FALSE(kit_started());
  engine.time().set_time_scale(1);
  engine.advance(2.9);
  EXPECT_FALSE(kit_started());
  engine.advance(0.2);
  EXPECT_TRUE(kit_started());
  EXPECT_TRUE(logged("海外用户跳过登录流程"));
  EXPECT_EQ(engine.log().count("[GameAdManager]Show Banner ad"), 0);
  engine.advance(2);
  EXPECT_EQ(engine.log().count("[GameAdManager]Show Banner ad"), 1);
}

// Eleven seconds lie beyond the 6 s mark, so a missing kit means it was switched off, not merely
// late.
TEST_F(SeltroRecTest, SwitchedOffKitNeitherStartsNorCounts) {
  switches(R"({"ShowFcm":false})");
  place();
  engine.advance(11);
  EXPECT_FALSE(kit_started());
  EXPECT_FALSE(logged("app start times"));
}

// A failed kit start also skips the start count, but the banner, due two seconds later, must still
// appear exactly once.
TEST_F(SeltroRecTest, FailingRegionPluginIsLoggedAndTheGameGoesOn) {
  side->set_class_present(RegionDection::kClassName, false);
  place();
  engine.advance(11);
  EXPECT_TRUE(logged("SeltroRec: the anti-addiction kit did not start"));
  EXPECT_FALSE(logged("app start times"));
  EXPECT_EQ(engine.log().count("[GameAdManager]Show Banner ad"), 1);
}

TEST_F(SeltroRecTest, QuitGoesThroughThePlatformAndFallsBackToTheEngine) {
  SeltroRec& rec = place();
  rec.onQuitGameProcess();
  EXPECT_EQ(side->quit_calls, 1);
  // From here the platform call fails, so the second quit has to reach the engine's own quit
  // request, which is checked after one step.
  side->fail("execApplicationQuit");
  rec.onQuitGameProcess();
  engine.step();
  EXPECT_TRUE(engine.quit_requested());
  EXPECT_TRUE(logged("SeltroRec: the platform quit failed, quitting here"));
}

TEST_F(SeltroRecTest, OnlyTheSecondRefocusIsLogged) {
  SeltroRec& rec = place();
  for (int i = 0; i < 3; ++i) rec.OnGameRefocused();
  EXPECT_EQ(engine.log().count("OnGameRefocused"), 1);
  EXPECT_EQ(rec.count, 3);
}

// One row: the count stored before the start, the count expected afterwards and what the player
// sees. The two switches default to on, so a row names them only when it turns one off.
struct StartCase {
  int stored;
  int stored_after;
  const char* shown;  // "panel", "rate" or "nothing"
  bool reachable = true;
  bool panel_switch = true;
};

class SeltroRecStartsTest : public SeltroRecTest,
                            public ::testing::WithParamInterface<StartCase> {};

TEST_P(SeltroRecStartsTest, StartCountDecidesWhatIsShown) {
  const StartCase& c = GetParam();
  if (!c.panel_switch) switches(R"({"ShowSeltroAd":false})");
  engine.service<eng::RuntimeInfo>().set_network_reachable(c.reachable);
  vennix::XPlayerPrefs::Init(engine);
  vennix::XPlayerPrefs::SetInt(engine, SeltroRec::kStartTimesKey, c.stored);
  place();
  engine.advance(8.2);
  // The fallback of -1 matches no expected count, so a missing key cannot pass as a stored value.
  EXPECT_EQ(vennix::XPlayerPrefs::GetInt(engine, SeltroRec::kStartTimesKey, -1), c.stored_after);
  // The panel is looked for first; after that, either of two log lines counts as the rating
  // prompt.
  const std::string shown = panels() > 0                            ? "panel"
                            : logged("[VennixAppRate] ShowRateApp") ? "rate"
                            : logged("Show RateApp")                ? "rate"
                                                                    : "nothing";
  EXPECT_EQ(shown, c.shown);
  if (c.reachable) {
    EXPECT_TRUE(logged("app start times" + std::to_string(c.stored_after)));
  }
}

// Worked rows: 250 is cut to 100 and stays there, and -7 is raised to 0 and counted up to 1, so it
// behaves like a first start. Without network a stored 3 stays 3; with the panel switched off it
// still becomes 4, but nothing is shown.
INSTANTIATE_TEST_SUITE_P(Counts, SeltroRecStartsTest,
                         ::testing::Values(StartCase{0, 1, "nothing"}, StartCase{1, 2, "nothing"},
                                           StartCase{2, 3, "panel"}, StartCase{4, 5, "panel"},
                                           StartCase{5, 6, "rate"}, StartCase{6, 7, "rate"},
                                           StartCase{7, 8, "panel"}, StartCase{100, 100, "panel"},
                                           // damaged counts are brought into range first
                                           StartCase{250, 100, "panel"},
                                           StartCase{-7, 1, "nothing"},
                                           StartCase{3, 3, "nothing", false},
                                           StartCase{3, 4, "nothing", true, false}));

}  // namespace
}  // namespace game
