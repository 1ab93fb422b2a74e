// The rate-app hook.
#include "vennix/core/vennix_app_rate.h"

#include "engine/bridge/runtime_info.h"

namespace vennix {

namespace {
// Keeps a flag that tells whether the code runs off a phone, and turns rating requests and pause
// or focus notices into log lines. The flag starts false and only `Init` sets it, so `isPCEditor`
// answers false until `Init` has run, even in the editor.
class EditorFlag : public eng::EngineService {
 public:
  explicit EditorFlag(eng::Engine&) {}
  bool isPCEditor = false;
};

bool on_device(eng::Engine& engine) {
  auto& info = engine.service<eng::RuntimeInfo>();
  return !info.is_editor() && info.platform() != eng::RuntimePlatform::kDesktop;
}
}  // namespace

void VennixAppRate::Init(eng::Engine& engine) {
  if (!on_device(engine)) engine.service<EditorFlag>().isPCEditor = true;
}

bool VennixAppRate::isPCEditor(eng::Engine& engine) {
  return engine.service<EditorFlag>().isPCEditor;
}

// Asks `RuntimeInfo` directly instead of reading the flag, so it does not depend on `Init`. An
// iPhone takes the debug branch too.
void VennixAppRate::ShowRateApp(eng::Engine& engine) {
  auto& info = engine.service<eng::RuntimeInfo>();
  if (!info.is_editor() && info.platform() == eng::RuntimePlatform::kAndroid) {
    engine.log().warning("Show RateApp");
  } else {
    engine.log().debug("[VennixAppRate] ShowRateApp: no rating dialog here");
  }
}

void VennixAppRate::on_application_pause(bool paused) {
  isPause = paused;
  // Both flags are logged on either notice, so the line also shows the last known state of the
  // other one.
  log_flags();
}

void VennixAppRate::on_application_focus(bool focused) {
  isFocus = focused;
  log_flags();
}

void VennixAppRate::log_flags() {
  log().debug(std::string("[VennixAppRate] isPause:") + (isPause ? "True" : "False") +
              " isFocus:" + (isFocus ? "True" : "False"));
}

}  // namespace vennix
