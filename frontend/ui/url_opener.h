// Opens addresses outside the game: pages, store links and "mailto:" mails. Every address goes
// to the platform's link opener on the Android side (which the stand-in records); in the desktop
// window an http or https address also opens in the system browser. One per engine.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/engine.h"

namespace game {

class UrlOpener : public eng::EngineService {
 public:
  using Launcher = std::function<bool(const std::string& url)>;

  explicit UrlOpener(eng::Engine& engine);

  void open(const std::string& url);

  // Off by default (tests, headless runs); the window switches it on.
  void set_system_browser(bool on) { system_browser_ = on; }
  bool system_browser() const { return system_browser_; }
  // Replaces the launch of the system browser (tests).
  void set_launcher(Launcher launcher) { launcher_ = std::move(launcher); }

  // An http or https address without blanks or control characters: the only kind handed to
  // the system browser.
  static bool is_web_address(std::string_view url);

 private:
  // Starts "xdg-open <url>" without a shell; false when it could not be started.
  static bool launch_browser(const std::string& url);

  eng::Engine& engine_;
  bool system_browser_ = false;
  Launcher launcher_;
};

}  // namespace game
