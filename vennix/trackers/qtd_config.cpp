// Reading of the analytics ids.
#include "vennix/trackers/qtd_config.h"

#include "vennix/trackers/config_file_loader.h"

namespace vennix {

// Fills the optional analytics ids from parsed JSON, with a missing or null member leaving its id
// unset.
void from_json(const nlohmann::json& json, QTDConfig::QConfigFile& file) {
  for (auto [key, slot] : {std::pair{"AnalyticsAppID", &file.AnalyticsAppID},
                           std::pair{"AnalyticsChannelID", &file.AnalyticsChannelID}}) {
    auto it = json.find(key);
    // get throws for a number or other non-string; LoadConfigFile catches that and returns an
    // empty record, so both ids are lost.
    if (it != json.end() && !it->is_null()) *slot = it->get<std::string>();
  }
}

QTDConfig::QConfigFile QTDConfig::Load(eng::Log& log, std::string_view json) {
  return LoadConfigFile<QConfigFile>(log, json);
}

}  // namespace vennix
