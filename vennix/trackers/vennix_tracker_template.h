// `VennixTrackerTemplate`: base of the analytics trackers; every operation does nothing unless
// a tracker overrides it. `ADAnalyticsType`: the advert kinds a tracker reports.
#pragma once

#include <string>

#include "engine/core/engine.h"

namespace vennix {

enum class ADAnalyticsType { BANNER = 0, INST = 1, VIDEO = 2 };

class VennixTrackerTemplate {
 public:
  static constexpr const char* kDefaultChannelID = "Seltrox";

  explicit VennixTrackerTemplate(eng::Engine& engine) : engine_(engine) {}
  virtual ~VennixTrackerTemplate() = default;
  VennixTrackerTemplate(const VennixTrackerTemplate&) = delete;
  VennixTrackerTemplate& operator=(const VennixTrackerTemplate&) = delete;

  virtual void Init() {}
  virtual std::string GetChannelID() { return kDefaultChannelID; }
  virtual void RecordUser() {}
  virtual void RecordServer(const std::string& serverName) { (void)serverName; }
  virtual void OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) {
    (void)adType;
    (void)isSuccess;
  }
  virtual void OnRecordEvent(const std::string& eventName) { (void)eventName; }

 protected:
  eng::Engine& engine() const { return engine_; }

 private:
  eng::Engine& engine_;
};

}  // namespace vennix
