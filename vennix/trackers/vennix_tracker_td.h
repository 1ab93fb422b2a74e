// `VennixTrackerTD`: the analytics tracker. On Android outside the editor it starts the
// analytics SDK with the ids of "TDConf.json", registers the device as an anonymous user and
// reports advert results as the event "adevent"; elsewhere it does nothing.
#pragma once

#include <optional>
#include <string>

#include "vennix/trackers/qtd_config.h"
#include "vennix/trackers/vennix_tracker_template.h"

namespace vennix {

class VennixTrackerTD : public VennixTrackerTemplate {
 public:
  static constexpr const char* kSdkClassName = "com.vendor.analytics.AnalyticsSDK";
  static constexpr const char* kConfigFile = "TDConf.json";

  using VennixTrackerTemplate::VennixTrackerTemplate;

  void Init() override;
  // The configured channel id (empty when the file has none); "Seltrox" before the start.
  std::string GetChannelID() override;
  void RecordUser() override;
  void RecordServer(const std::string& subChannelID) override;
  void OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) override;

  bool m_bInitialized = false;
  std::optional<QTDConfig> mConfig;
  std::string userId = "0";

 private:
  bool on_android() const;
};

}  // namespace vennix
