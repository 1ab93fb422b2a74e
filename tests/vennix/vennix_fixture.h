// Test fixture of the framework: a headless engine on the Android-side stand-ins, with its
// persistent data, the Android assets and the activity's files folder in the test's temporary
// folder, the framework log attached, and a fresh event bus per test.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/paths.h"
#include "platform/android_side.h"
#include "tests/support/engine_fixture.h"
#include "vennix/core/framework_log.h"
#include "vennix/events/game_event_mgr.h"
#include "vennix/register_vennix.h"

namespace vennixtest {

class VennixTest : public testsupport::EngineTest {
 protected:
  VennixTest() {
    // The bus is process-wide: listeners of an earlier test's engine must not linger.
    vennix::GameEventMgr::Dispose();
    engine.service<eng::Paths>().set_data_dir(temp.path() / "data");
    platform::AndroidSettings settings;
    settings.assets_dir = temp.path() / "assets";
    settings.files_dir = temp.path() / "files";
    std::filesystem::create_directories(settings.assets_dir);
    side = &platform::install(engine, settings);
    engine.service<vennix::FrameworkLog::Link>();
    game::register_vennix_classes(engine.registry());
  }
  ~VennixTest() override { vennix::GameEventMgr::Dispose(); }

  void write_asset(const std::string& name, const std::string& text) {
    std::ofstream(side->settings().assets_dir / name, std::ios::binary) << text;
  }
  std::filesystem::path files_dir() const { return temp.path() / "files"; }

  platform::AndroidSide* side;
};

}  // namespace vennixtest
