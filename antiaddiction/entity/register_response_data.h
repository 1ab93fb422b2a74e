// `RegisterResponseData`: the result of a real-name registration, read from the service's reply.
#pragma once

#include <cstdint>
#include <string>

namespace game {

class RegisterResponseData {
 public:
  // Members missing from the reply keep their defaults. Throws nlohmann::json::exception when
  // the text is not a JSON object or a member has the wrong type.
  static RegisterResponseData FromJson(const std::string& json);
  // A refused registration with `msg` as its reason.
  static RegisterResponseData createErrorData(std::string msg);

  bool isIsok() const { return isok; }
  int32_t getAccountType() const { return accountType; }
  const std::string& getToken() const { return token; }
  int32_t getAge() const { return age; }
  const std::string& getMsg() const { return msg; }
  int32_t getRestrictType() const { return restrictType; }
  int32_t getRemainTime() const { return remainTime; }
  int64_t getSrvTime() const { return srvTime; }

  bool isok = false;
  int32_t accountType = 0;
  std::string token;
  int32_t age = 0;
  std::string msg;  // the reason shown to the player when `isok` is false
  int32_t restrictType = 0;
  int32_t remainTime = 0;
  int64_t srvTime = 0;  // seconds since 1970-01-01 UTC ("saveTimeStamp")
};

}  // namespace game
