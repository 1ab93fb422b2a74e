// Package identifier and store links.
#include "vennix/core/game_consts.h"

#include "engine/bridge/runtime_info.h"

namespace vennix {

namespace {
// Builds the store links by platform and holds the package identifier they need. This service
// copies the identifier when it is constructed, so `BUNDLE_ID` can return a reference that lasts
// as long as the service. Both link getters share one switch and differ only in the iPhone page
// they pass in.
class BundleId : public eng::EngineService {
 public:
  explicit BundleId(eng::Engine& engine)
      : id(engine.service<eng::RuntimeInfo>().application_identifier()) {}
  const std::string id;
};

std::string store_link(eng::Engine& engine, const char* iphone_page) {
  switch (engine.service<eng::RuntimeInfo>().platform()) {
    case eng::RuntimePlatform::kAndroid:
      return "market://details?id=" + GameConsts::BUNDLE_ID(engine);
    case eng::RuntimePlatform::kIPhone:
      return iphone_page;
    case eng::RuntimePlatform::kDesktop:
      break;
  }
  // Reached by the desktop case, which leaves the switch without a link of its own.
  return GameConsts::kPublisherPage;
}
}  // namespace

const std::string& GameConsts::BUNDLE_ID(eng::Engine& engine) {
  return engine.service<BundleId>().id;
}

std::string GameConsts::GAME_INFO_URL(eng::Engine& engine) {
  return store_link(engine, kIPhoneStorePage);
}

std::string GameConsts::GAME_REVIEW_URL(eng::Engine& engine) {
  return store_link(engine, kIPhoneReviewPage);
}

}  // namespace vennix
