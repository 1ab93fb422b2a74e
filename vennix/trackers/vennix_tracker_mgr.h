// `VennixTrackerMgr`: the framework's analytics manager, a persistent singleton behaviour that
// owns the tracker fan-out and supplies the channel id sent to the publisher.
#pragma once

#include <memory>
#include <string>

#include "engine/reflect/class_registry.h"
#include "vennix/core/singleton_mono.h"
#include "vennix/trackers/addon_broadcast.h"

namespace vennix {

class VennixTrackerMgr : public SingletonMono<VennixTrackerMgr> {
  ENGINE_CLASS(VennixTrackerMgr, eng::Behaviour)

 public:
  // Once per instance: names the object "VennixTrackerMgr" and starts the fan-out.
  void Init();
  // The fan-out, made on first use with the analytics tracker registered.
  AddonBroadcast& GetPlugin();
  std::string GetChannelID() { return GetPlugin().GetChannelID(); }

  bool isInit = false;

 private:
  std::unique_ptr<AddonBroadcast> m_AddonBroadcast;
};

}  // namespace vennix
