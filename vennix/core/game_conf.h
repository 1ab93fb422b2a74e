// `GameConf`: the packaged feature switches of "GameConf.json". The JSON keys are the field
// names; a missing key keeps its default.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace vennix {

struct GameConf {
  bool ShowSeltroAd = true;  // the recommendation panel may open
  bool ShowExternalLinks = false;
  bool ShowContact = true;
  bool ShowFcm = true;  // the anti-addiction kit is started
};

void to_json(nlohmann::json& j, const GameConf& conf);
// Throws nlohmann::json::type_error when the value is not an object or a member is not a bool.
void from_json(const nlohmann::json& j, GameConf& conf);

}  // namespace vennix
