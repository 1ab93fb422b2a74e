// The attribution tracker over the attribution SDK.
#include "vennix/trackers/vennix_tracker_tenjin.h"

#include "engine/bridge/bridge_handle.h"
#include "vennix/ads/text_resource.h"
#include "vennix/events/vx_app_state.h"
#include "vennix/trackers/config_file_loader.h"

namespace vennix {

// Reads an API key from a JSON text resource and hands it to the attribution SDK through bridge
// calls. Init loads the key and connects; each event connects again and then goes to the instance
// obtained with the current key, so Init has to run before the first event.
void from_json(const nlohmann::json& json, QTenjinConfig::QConfigFile& file) {
  auto it = json.find("AnalyticsApiKey");
  if (it != json.end() && !it->is_null()) file.AnalyticsApiKey = it->get<std::string>();
}

QTenjinConfig::QConfigFile QTenjinConfig::Load(eng::Log& log, std::string_view json) {
  return LoadConfigFile<QConfigFile>(log, json);
}

void VennixTrackerTenjin::Init() {
  std::string text = LoadTextResource(engine(), kConfigResource).value_or("");
  // A configuration without the key leaves api_key empty, not at its placeholder.
  api_key = QTenjinConfig::Load(engine().log(), text).AnalyticsApiKey.value_or("");
  VXAppState::Instance(engine()).BindEvent_OnGameIsFocused([] {}, "Tenjin->OnGameRefocused");
  connect();
}

void VennixTrackerTenjin::OnRecordEvent(const std::string& eventName) {
  connect();
  eng::BridgeClass sdk(engine(), kSdkClassName);
  sdk.call_static<eng::BridgeObject>("getInstance", api_key).call("eventWithName", eventName);
}

void VennixTrackerTenjin::connect() {
  eng::BridgeClass sdk(engine(), kSdkClassName);
  sdk.call_static<eng::BridgeObject>("getInstance", api_key).call("connect");
}

}  // namespace vennix
