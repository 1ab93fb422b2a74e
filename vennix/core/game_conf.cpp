// JSON form of the feature switches.
#include "vennix/core/game_conf.h"

#include <nlohmann/json.hpp>

namespace vennix {

namespace {
// Turns the switches into a JSON object and back, one key per field. Reading goes through this
// helper, which writes the field only when its key is present.
void read_switch(const nlohmann::json& j, const char* key, bool& field) {
  auto it = j.find(key);
  if (it != j.end()) field = it->get<bool>();
}
}  // namespace

void to_json(nlohmann::json& j, const GameConf& conf) {
  j = {{"ShowSeltroAd", conf.ShowSeltroAd},
       {"ShowExternalLinks", conf.ShowExternalLinks},
       {"ShowContact", conf.ShowContact},
       {"ShowFcm", conf.ShowFcm}};
}

void from_json(const nlohmann::json& j, GameConf& conf) {
  // `find` on a non-object returns `end()`, so without this check an array or a number would pass
  // as all defaults.
  if (!j.is_object()) {
    throw nlohmann::json::type_error::create(302, "GameConf must be an object", &j);
  }
  read_switch(j, "ShowSeltroAd", conf.ShowSeltroAd);
  read_switch(j, "ShowExternalLinks", conf.ShowExternalLinks);
  read_switch(j, "ShowContact", conf.ShowContact);
  read_switch(j, "ShowFcm", conf.ShowFcm);
}

}  // namespace vennix
