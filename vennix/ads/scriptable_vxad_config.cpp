// The packaged advert configuration.
#include "vennix/ads/scriptable_vxad_config.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "vennix/ads/text_resource.h"
#include "vennix/assets/streaming_asset_stream.h"

namespace vennix {

namespace {

// Fills the configuration from JSON in two steps and looks up advert ids in it. from_json reads
// the main resource over the built-in defaults, then LoadConfigureJson may replace the whole id
// table with the one from a second resource. Lookups go through this comparison, so the case of a
// key does not matter.
bool equal_ignoring_case(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

template <typename T>
void read_member(const nlohmann::json& json, const char* key, T& out) {
  // An absent or null member leaves the default in place. A value of the wrong type throws, and
  // the caller has to catch it.
  auto it = json.find(key);
  if (it != json.end() && !it->is_null()) out = it->get<T>();
}

}  // namespace

void from_json(const nlohmann::json& json, ScriptableVXADConfig& config) {
  read_member(json, "AndroidBannerPlatform", config.AndroidBannerPlatform);
  read_member(json, "AndroidInstPlatform", config.AndroidInstPlatform);
  read_member(json, "AndroidVideoPlatform", config.AndroidVideoPlatform);
  read_member(json, "iPhoneBannerPlatform", config.iPhoneBannerPlatform);
  read_member(json, "iPhoneInstPlatform", config.iPhoneInstPlatform);
  read_member(json, "iPhoneVideoPlatform", config.iPhoneVideoPlatform);
  read_member(json, "AdConfigureIDs", config.AdConfigureIDs);
}

void ScriptableVXADConfig::LoadConfigureJson(eng::Engine& engine) {
  StreamingAssetStream::Initialize(engine);
  std::optional<std::string> text = LoadTextResource(engine, kLocalDataPath);
  if (!text) return;
  try {
    // The table is assigned only after parsing and conversion have both succeeded.
    AdConfigureIDs = nlohmann::json::parse(*text).get<std::map<std::string, std::string>>();
  } catch (const nlohmann::json::exception& e) {
    engine.log().error(e.what());
  }
}

std::optional<std::string> ScriptableVXADConfig::GetAdConfigureID(const std::string& key) const {
  // The map is in byte order, so of two keys that differ only in case the one with the earlier
  // capital wins.
  for (auto& [name, value] : AdConfigureIDs) {
    if (equal_ignoring_case(name, key)) return value;
  }
  return std::nullopt;
}

}  // namespace vennix
