// `GameConsts`: the application's package identifier and its store links, with the constant
// settings of the store pages.
#pragma once

#include <string>

#include "engine/core/engine.h"

namespace vennix {

class GameConsts {
 public:
  static constexpr const char* kAppName = "Camp Escape";
  static constexpr const char* kIPhoneStoreId = "1000000000";
  static constexpr const char* kAdNetworkAppId = "vx-campescape";
  static constexpr const char* kIPhoneStorePage = "https://apps.apple.com/app/id1000000000";
  static constexpr const char* kIPhoneReviewPage =
      "https://apps.apple.com/app/id1000000000?action=write-review";
  static constexpr const char* kPublisherPage = "https://www.tarvik.example/";

  // The package identifier, taken from the engine on first use.
  static const std::string& BUNDLE_ID(eng::Engine& engine);
  // "market://details?id=" + the package on Android; the store page on iPhone; elsewhere the
  // publisher's page.
  static std::string GAME_INFO_URL(eng::Engine& engine);
  // As GAME_INFO_URL, with the review page on iPhone.
  static std::string GAME_REVIEW_URL(eng::Engine& engine);
};

}  // namespace vennix
