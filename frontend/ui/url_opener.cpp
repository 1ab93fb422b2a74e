// Link opening.
#include "frontend/ui/url_opener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>

#include "engine/bridge/bridge.h"
#include "engine/bridge/bridge_handle.h"
#include "vennix/core/android_classes.h"

namespace game {

// Hands an address to the bridge's link opener, or logs it when that class is absent, and then, if
// switched on, launches the system browser for web addresses too. A failing bridge call is logged
// and does not stop the browser step. launch_browser is the launcher until set_launcher replaces
// it.
UrlOpener::UrlOpener(eng::Engine& engine)
    : engine_(engine), launcher_(&UrlOpener::launch_browser) {}

void UrlOpener::open(const std::string& url) {
  auto& bridge = engine_.service<eng::Bridge>();
  if (bridge.has_class(vennix::kLinkOpenerClassName)) {
    try {
      eng::BridgeClass(engine_, vennix::kLinkOpenerClassName).call_static("OpenHpLink", url);
    } catch (const std::exception& e) {
      engine_.log().warning("link opener: " + std::string(e.what()));
    }
  } else {
    engine_.log().debug("link: " + url);
  }
  if (!system_browser_) return;
  if (!is_web_address(url)) {
    engine_.log().debug("not an http or https address, not opened in the browser: " + url);
    return;
  }
  if (!launcher_ || !launcher_(url))
    engine_.log().warning("the system browser could not be started");
}

bool UrlOpener::is_web_address(std::string_view url) {
  auto starts_with = [url](std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    }
    return true;
  };
  if (!starts_with("http://") && !starts_with("https://")) return false;
  // Reading the bytes as unsigned keeps those above 0x7f from turning negative and being refused
  // as control characters.
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

bool UrlOpener::launch_browser(const std::string& url) {
  // Two forks: the middle child exits at once and is reaped here, so the opener leaves no
  // zombie behind; the grandchild runs xdg-open with the address as its only argument.
  pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    if (fork() == 0) {
      const char* argv[] = {"xdg-open", url.c_str(), nullptr};
      execvp(argv[0], const_cast<char* const*>(argv));
    }
    // Also reached by the grandchild when execvp fails. _exit skips the exit handlers and buffered
    // output copied from the game's process.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status);
}

}  // namespace game
