// `ScriptableVXADConfig`: the packaged advert configuration (resource "VXAdConfigData"): which
// plug-in serves each advert slot, and the advert ids of "AndroidConfig/VXADLocalData".
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/engine.h"

namespace vennix {

enum class E_AndroidAdPlatform : int32_t { NONE = 0, VXADSDK = 1 };

class ScriptableVXADConfig {
 public:
  static constexpr const char* kResourcePath = "VXAdConfigData";
  static constexpr const char* kLocalDataPath = "AndroidConfig/VXADLocalData";

  // Key suffixes and the id record of the configuration's file format.
  static constexpr const char* kBannerSuffix = ".banner";
  static constexpr const char* kAppIdSuffix = ".appid";
  static constexpr const char* kAppKeySuffix = ".appkey";
  static constexpr const char* kInstSuffix = ".inst";
  static constexpr const char* kVideoSuffix = ".video";
  static constexpr const char* kVersionSuffix = ".version";
  static constexpr const char* kChannelSuffix = ".channel";
  struct GameADIDItem {
    std::string Key, Value;
  };

  E_AndroidAdPlatform AndroidBannerPlatform = E_AndroidAdPlatform::VXADSDK;
  E_AndroidAdPlatform AndroidInstPlatform = E_AndroidAdPlatform::VXADSDK;
  E_AndroidAdPlatform AndroidVideoPlatform = E_AndroidAdPlatform::VXADSDK;
  int32_t iPhoneBannerPlatform = 2;  // read on iPhone only
  int32_t iPhoneInstPlatform = 2;
  int32_t iPhoneVideoPlatform = 2;
  std::map<std::string, std::string> AdConfigureIDs;

  // Replaces AdConfigureIDs by the text table of "AndroidConfig/VXADLocalData" when that
  // resource exists; a table that cannot be read is logged as an error and the old one kept.
  void LoadConfigureJson(eng::Engine& engine);
  // The value of the first key equal to `key` regardless of case.
  std::optional<std::string> GetAdConfigureID(const std::string& key) const;
};

void from_json(const nlohmann::json& json, ScriptableVXADConfig& config);

}  // namespace vennix
