// A run of the game.
#include "app/game_app.h"

#include <csignal>
#include <cstdlib>
#include <chrono>
#include <iostream>
#include <thread>

#include "app/class_lists.h"
#include "app/window.h"
#include "engine/assets/paths.h"
#include "engine/assets/preferences.h"
#include "engine/play/play_commands.h"
#include "engine/play/play_runner.h"
#include "engine/scene/scene_loader.h"
#include "frontend/ui/url_opener.h"
#include "platform/android_side.h"
#include "platform/kit_service_stand_in.h"
#include "vennix/web/publisher_host.h"
#include "platform/placeholder_advert.h"

#ifndef TIVU_DEFAULT_ASSETS_DIR
#define TIVU_DEFAULT_ASSETS_DIR "streaming_assets"
#endif

namespace tivu {

namespace {
constexpr const char* kBootScene = "Boot";
constexpr const char* kDemoScene = "Demo";

volatile std::sig_atomic_t stop_requested = 0;
void on_stop_signal(int) { stop_requested = 1; }

// Steps frames in real time until the game quits, the window closes or a signal asks to stop.
void run_until_quit(eng::Engine& engine, GameWindow* window) {
  std::signal(SIGINT, on_stop_signal);
  std::signal(SIGTERM, on_stop_signal);
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(eng::kDefaultFrameTime));
  auto next = Clock::now();
  bool quitting = false;
  while (!engine.quit_requested()) {
    if (!quitting && (stop_requested || (window && !window->pump()))) {
      engine.quit();  // the quit notice reaches the scripts in the next frame
      quitting = true;
    }
    engine.step();
    next += frame;
    std::this_thread::sleep_until(next);
  }
}
}  // namespace

std::string default_first_scene(const eng::SceneLoader& loader) {
  return loader.has_scene(kBootScene) ? kBootScene : kDemoScene;
}

int run_command_line(const std::string& program, const std::vector<std::string>& args,
                     const ExtraRegistration& extra_registration) {
  std::string error;
  std::optional<Options> options = parse_options(args, error);
  if (!options) {
    std::cerr << program << ": " << error << "\n" << usage_text();
    return 2;
  }
  if (options->help) {
    std::cout << usage_text();
    return 0;
  }
  return run_game(*options, extra_registration);
}

int run_game(const Options& options, const ExtraRegistration& extra_registration) {
  eng::Engine engine;
  // Play scripts check the log, so every line of the run is kept.
  if (options.play) engine.log().start_capture();

  auto& paths = engine.service<eng::Paths>();
  paths.set_data_dir(options.data_dir.value_or(eng::Paths::default_data_dir()));
  paths.set_streaming_assets_dir(options.assets_dir.value_or(TIVU_DEFAULT_ASSETS_DIR));
  if (!paths.ensure_data_dir()) return 1;

  // The Android side stands in for the phone's platform layer; the framework reaches it only
  // through the engine's bridge.
  platform::AndroidSide& android = platform::install(engine);
  // The restricted region brings the anti-addiction kit; without the publisher's service its
  // requests go to a stand-in on this machine.
  std::string region = options.region;
  if (const char* env = std::getenv("TIVU_REGION"); region.empty() && env) region = env;
  if (!region.empty()) android.settings().region_code = region;
  std::unique_ptr<platform::KitServiceStandIn> kit_service;
  auto& host = engine.service<vennix::PublisherHost>();
  if (region == "CN" && host.url().empty()) {
    kit_service = std::make_unique<platform::KitServiceStandIn>();
    host.set_url(kit_service->url());
  }

  register_game_classes(engine.registry());
  if (extra_registration) extra_registration(engine.registry());
  add_game_play_commands(engine.service<eng::PlayCommands>());

  auto& loader = engine.service<eng::SceneLoader>();
  if (!loader.add_scenes_from_bundle()) {
    std::cerr << "tivu: no scenes in " << paths.streaming_assets_dir().string() << "\n";
    return 1;
  }
  const std::string first = options.scene.empty() ? default_first_scene(loader) : options.scene;
  if (!loader.has_scene(first)) {
    std::cerr << "tivu: no scene named \"" << first << "\"\n";
    return 2;
  }

  std::unique_ptr<GameWindow> window;
  if (!options.headless && display_available()) window = open_game_window(engine);
  if (window) {
    // People at the desktop see a placeholder advert and get links in their browser.
    platform::enable_placeholder_adverts(android);
    engine.service<game::UrlOpener>().set_system_browser(true);
  }

  engine.load_scene(first);
  engine.step();  // the first frame loads the first scene

  int code = 0;
  if (options.play) {
    std::optional<eng::PlaySummary> summary = eng::PlayRunner(engine, std::cout).run_file(*options.play);
    code = !summary ? 2 : summary->failed > 0 ? 1 : 0;
  } else {
    run_until_quit(engine, window.get());
  }
  auto& prefs = engine.service<eng::Preferences>();
  if (prefs.dirty()) prefs.save();
  return code;
}

}  // namespace tivu
