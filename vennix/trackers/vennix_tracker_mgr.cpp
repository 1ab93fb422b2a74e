// The analytics manager.
#include "vennix/trackers/vennix_tracker_mgr.h"

#include "vennix/trackers/vennix_tracker_td.h"

namespace vennix {

// Starts analytics once per instance, setting the guard before the work; the fan-out is built with
// its tracker on first need, even when GetChannelID asks before Init.
void VennixTrackerMgr::Init() {
  if (isInit) return;
  isInit = true;
  object().set_name("VennixTrackerMgr");
  GetPlugin().Init();
}

AddonBroadcast& VennixTrackerMgr::GetPlugin() {
  if (!m_AddonBroadcast) {
    m_AddonBroadcast = std::make_unique<AddonBroadcast>(engine());
    m_AddonBroadcast->RegisterAddon<VennixTrackerTD>();
  }
  return *m_AddonBroadcast;
}

}  // namespace vennix
