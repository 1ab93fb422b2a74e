// The tracker fan-out.
#include "vennix/trackers/addon_broadcast.h"

namespace vennix {

// Passes each call on to the registered trackers in list order, skipping empty slots. Nothing is
// caught between them, so a throw from one keeps the later ones from being called.
void AddonBroadcast::Init() {
  for (auto& addon : addons) {
    if (addon) addon->Init();
  }
}

std::string AddonBroadcast::GetChannelID() {
  // Only the first slot is asked: if it is empty, the default is returned even when later slots
  // hold trackers.
  if (addons.empty() || !addons.front()) return kDefaultChannelID;
  return addons.front()->GetChannelID();
}

void AddonBroadcast::RecordUser() {
  for (auto& addon : addons) {
    if (addon) addon->RecordUser();
  }
}

void AddonBroadcast::RecordServer(const std::string& serverName) {
  for (auto& addon : addons) {
    if (addon) addon->RecordServer(serverName);
  }
}

void AddonBroadcast::OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) {
  for (auto& addon : addons) {
    if (addon) addon->OnRecordAdEvent(adType, isSuccess);
  }
}

void AddonBroadcast::OnRecordEvent(const std::string& eventName) {
  for (auto& addon : addons) {
    if (addon) addon->OnRecordEvent(eventName);
  }
}

}  // namespace vennix
