// `AddonBroadcast`: a tracker that forwards every call to the trackers registered in it, at
// most one per exact type, in registration order.
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "vennix/trackers/vennix_tracker_template.h"

namespace vennix {

class AddonBroadcast : public VennixTrackerTemplate {
 public:
  using VennixTrackerTemplate::VennixTrackerTemplate;

  // Adds a new T at the end unless a tracker of exactly type T is registered already.
  template <typename T>
  void RegisterAddon() {
    for (auto& addon : addons) {
      if (addon && typeid(*addon) == typeid(T)) return;
    }
    addons.push_back(std::make_unique<T>(engine()));
  }

  void Init() override;
  // The first registered tracker's channel id; "Seltrox" when none is registered.
  std::string GetChannelID() override;
  void RecordUser() override;
  void RecordServer(const std::string& serverName) override;
  void OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) override;
  void OnRecordEvent(const std::string& eventName) override;

  std::vector<std::unique_ptr<VennixTrackerTemplate>> addons;
};

}  // namespace vennix
