// Stand-ins for the outside vendors' analytics SDK (start, anonymous user, named events) and
// attribution SDK (an instance per key, connect, named events), reached through the engine's
// bridge like the other Android classes, with recorders for tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "platform/stand_in.h"

namespace platform {

inline constexpr const char* kAnalyticsClass = "com.vendor.analytics.AnalyticsSDK";
inline constexpr const char* kAttributionClass = "com.vendor.attribution.AttributionSDK";

struct AnalyticsStart {
  std::optional<std::string> app_id, channel_id;  // absent when passed as null
  std::string custom;
};
struct AnalyticsUser {
  std::string id, profile_name, profile_type, invitation_code;
};
struct AnalyticsEvent {
  std::string name;
  nlohmann::json params;  // a table of text keys and integer or text values
};
struct AttributionEvent {
  std::string key, name;
};

// What the two SDKs were asked; one per engine instance.
class AnalyticsRecorder : public eng::EngineService {
 public:
  explicit AnalyticsRecorder(eng::Engine&) {}
  std::vector<AnalyticsStart> starts;
  std::vector<AnalyticsUser> users;
  std::vector<AnalyticsEvent> events;
  std::vector<std::string> attribution_connects;  // keys
  std::vector<AttributionEvent> attribution_events;
};

// The stand-in classes, registered on the bridge by the Android side.
//   AnalyticsSDK (static): init(appId, channelId, custom), onRegister(profileId, profileName,
//     profileType, invitationCode), onEvent(eventId, paramsJson)
//   AttributionSDK (static): getInstance(key) → object with connect() and eventWithName(name)
std::shared_ptr<StandInClass> make_analytics_class(AndroidSide& side);
std::shared_ptr<StandInClass> make_attribution_class(AndroidSide& side);

}  // namespace platform
