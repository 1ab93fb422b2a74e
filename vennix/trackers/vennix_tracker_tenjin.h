// `VennixTrackerTenjin`: a tracker for an attribution service, configured by the text resource
// "iOSConfig/TenjinConf". Nothing registers it in this game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/log.h"
#include "vennix/trackers/vennix_tracker_template.h"

namespace vennix {

class QTenjinConfig {
 public:
  struct QConfigFile {
    std::optional<std::string> AnalyticsApiKey;
  };
  // The reading rule of QTDConfig::Load.
  static QConfigFile Load(eng::Log& log, std::string_view json);

  QConfigFile Config;
};

void from_json(const nlohmann::json& json, QTenjinConfig::QConfigFile& file);

class VennixTrackerTenjin : public VennixTrackerTemplate {
 public:
  static constexpr const char* kSdkClassName = "com.vendor.attribution.AttributionSDK";
  static constexpr const char* kConfigResource = "iOSConfig/TenjinConf";
  static constexpr const char* kPlaceholderKey = "TENJIN_API_KEY";

  using VennixTrackerTemplate::VennixTrackerTemplate;

  void Init() override;
  std::string GetChannelID() override { return "googleplay"; }
  void OnRecordEvent(const std::string& eventName) override;

  std::string api_key = kPlaceholderKey;

 private:
  void connect();
};

}  // namespace vennix
