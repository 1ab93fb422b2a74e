// `QTDConfig`: the analytics ids of the packaged "TDConf.json".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/log.h"

namespace vennix {

class QTDConfig {
 public:
  struct QConfigFile {
    std::optional<std::string> AnalyticsAppID;
    std::optional<std::string> AnalyticsChannelID;
  };

  // See LoadConfigFile: an empty record unless the text is such a JSON object.
  static QConfigFile Load(eng::Log& log, std::string_view json);
  void ReadConfig(eng::Log& log, std::string_view json) { Config = Load(log, json); }

  QConfigFile Config;
};

void from_json(const nlohmann::json& json, QTDConfig::QConfigFile& file);

}  // namespace vennix
