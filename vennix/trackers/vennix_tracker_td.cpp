// The analytics tracker over the analytics SDK.
#include "vennix/trackers/vennix_tracker_td.h"

#include <nlohmann/json.hpp>

#include "engine/bridge/bridge_handle.h"
#include "engine/bridge/runtime_info.h"
#include "vennix/core/vx_core_utils.h"

namespace vennix {

namespace {

// Sends the start, the user registration and ad results to the Android analytics SDK as static
// calls over the engine's bridge. Init reads the packaged ids, starts the SDK with them and then
// registers the user under an id made from the device. Init and OnRecordAdEvent do nothing
// elsewhere, the editor included. An id missing from the configuration crosses the bridge as
// monostate rather than as empty text.
eng::BridgeValue text_or_null(const std::optional<std::string>& text) {
  if (!text) return std::monostate{};
  return *text;
}

}  // namespace

bool VennixTrackerTD::on_android() const {
  auto& info = engine().service<eng::RuntimeInfo>();
  return info.platform() == eng::RuntimePlatform::kAndroid && !info.is_editor();
}

void VennixTrackerTD::Init() {
  if (!on_android() || m_bInitialized) return;
  m_bInitialized = true;
  std::string text = VXCoreUtils::ReadTextFileFromAssets(engine(), kConfigFile);
  mConfig.emplace();
  mConfig->ReadConfig(engine().log(), text);
  eng::BridgeClass sdk(engine(), kSdkClassName);
  sdk.call_static("init", text_or_null(mConfig->Config.AnalyticsAppID),
                  text_or_null(mConfig->Config.AnalyticsChannelID), "");
  RecordUser();
  RecordServer(GetChannelID());
}

std::string VennixTrackerTD::GetChannelID() {
  // Before Init has read the configuration the default is given; afterwards a missing id gives
  // empty text, not the default.
  if (!mConfig) return kDefaultChannelID;
  return mConfig->Config.AnalyticsChannelID.value_or("");
}

void VennixTrackerTD::RecordUser() {
  userId = "android" + VXCoreUtils::GetDeviceCRC(engine());
  eng::BridgeClass sdk(engine(), kSdkClassName);
  sdk.call_static("onRegister", userId, userId, "ANONYMOUS", "");
}

// Does nothing with the id; the cast only keeps the compiler from warning about an unused
// parameter.
void VennixTrackerTD::RecordServer(const std::string& subChannelID) { (void)subChannelID; }

void VennixTrackerTD::OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) {
  if (!on_android()) return;
  nlohmann::json params;
  switch (adType) {
    case ADAnalyticsType::BANNER:
      params = {{"ad_type", "banner"}, {"ad_banner_show_success", isSuccess ? 1 : 0}};
      break;
    case ADAnalyticsType::INST:
      params = {{"ad_type", "inst"}, {"ad_inst_show_success", isSuccess ? 1 : 0}};
      break;
    case ADAnalyticsType::VIDEO:
      params = {{"ad_type", "video"}};
      // A video's result lies in which member is present, with the value 1 either way; banner and
      // inst use one member holding 1 or 0.
      params[isSuccess ? "ad_video_show_success" : "ad_video_show_fail"] = 1;
      break;
    default:
      return;
  }
  eng::BridgeClass sdk(engine(), kSdkClassName);
  sdk.call_static("onEvent", "adevent", params.dump());
}

}  // namespace vennix
