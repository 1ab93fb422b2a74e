// Reading the login reply and the simulated login of test runs.
#include "antiaddiction/entity/login_response_data.h"

#include <ctime>

#include "antiaddiction/core/common_config.h"
#include "antiaddiction/entity/response_fields.h"

namespace game {

// Builds a login result from the service's JSON, each field read by its key into a default record.
// For test runs, checkSimulateData can then overwrite the result with an accepted login at a fixed
// evening time.
LoginResponseData LoginResponseData::FromJson(const std::string& json) {
  nlohmann::json reply = response_fields::parse_object(json);
  LoginResponseData data;
  response_fields::read(reply, "isok", data.isok);
  response_fields::read(reply, "accountType", data.accountType);
  response_fields::read(reply, "age", data.age);
  response_fields::read(reply, "restrictType", data.restrictType);
  response_fields::read(reply, "remainTime", data.remainTime);
  response_fields::read(reply, "saveTimeStamp", data.srvTime);
  return data;
}

void LoginResponseData::checkSimulateData(eng::Engine& engine) {
  const CommonConfig& config = CommonConfig::getInstance(engine);
  if (!config.useSimulateLoginData) return;
  isok = true;
  age = config.simulateLoginAge;
  restrictType = config.simulateLoginRestrictType;
  eng::LocalDateTime today = engine.clock().local_now();
  std::tm local{};
  // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2. The seconds
  // stay 0 from the initialisation.
  local.tm_year = today.year - 1900;
  local.tm_mon = today.month - 1;
  local.tm_mday = today.day;
  local.tm_hour = 20;
  local.tm_min = 58;
  // Lets mktime work out whether daylight saving applies on that day.
  local.tm_isdst = -1;
  srvTime = static_cast<int64_t>(std::mktime(&local));
}

}  // namespace game
