// Test fixture of the advert policy and facade: a headless engine on the Android-side
// stand-ins with the advert configuration as shipped, the analytics tracker started, the
// publisher's host on a loopback port, and helpers that read the order of the log.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/bundles.h"
#include "engine/assets/paths.h"
#include "platform/analytics_sdk.h"
#include "platform/android_side.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_server.h"
#include "vennix/core/framework_log.h"
#include "vennix/events/game_event_mgr.h"
#include "vennix/register_vennix.h"
#include "vennix/trackers/vennix_tracker_mgr.h"
#include "vennix/web/publisher_host.h"
#include "frontend/register_frontend.h"

namespace adstest {

inline std::string shipped_resource(const std::string& path) {
  std::ifstream in(std::string(TIVU_SOURCE_DIR) + "/content/resources/" + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class AdsTest : public testsupport::EngineTest {
 protected:
  AdsTest() {
    vennix::GameEventMgr::Dispose();
    engine.service<eng::Paths>().set_data_dir(temp.path() / "data");
    platform::AndroidSettings settings;
    settings.assets_dir = temp.path() / "assets";
    settings.files_dir = temp.path() / "files";
    std::filesystem::create_directories(settings.assets_dir);
    std::ofstream(settings.assets_dir / "TDConf.json")
        << R"({"AnalyticsAppID":"APP","AnalyticsChannelID":"chan"})";
    side = &platform::install(engine, settings);
    engine.service<vennix::FrameworkLog::Link>();
    game::register_vennix_classes(engine.registry());
    game::register_frontend_classes(engine.registry());
    engine.service<vennix::PublisherHost>().set_url(
        "http://127.0.0.1:" + std::to_string(testsupport::LoopbackServer::closed_port()));
    engine.service<eng::Bundles>().add(std::make_unique<eng::Bundle>(
        "resources", std::map<std::string, std::string>{
                         {"VXAdConfigData.json", shipped_resource("VXAdConfigData.json")}}));
    vennix::VennixTrackerMgr::Instance(engine).Init();
  }
  ~AdsTest() override { vennix::GameEventMgr::Dispose(); }

  platform::AnalyticsRecorder& analytics() {
    return engine.service<platform::AnalyticsRecorder>();
  }
  // Index of the first captured line holding `text`, -1 when none does.
  int line_of(const std::string& text) const {
    auto lines = engine.log().captured();
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].text.find(text) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
  }

  platform::AndroidSide* side;
};

}  // namespace adstest
