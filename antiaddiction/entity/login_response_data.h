// `LoginResponseData`: the kit's login result, read from the service's login reply (which
// carries no token: the caller sets the token it sent).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/engine.h"

namespace game {

class LoginResponseData {
 public:
  LoginResponseData() = default;
  // A result the kit makes itself; `remainTime` and `srvTime` stay 0.
  LoginResponseData(std::string token, bool isok, int32_t accountType, int32_t age,
                    int32_t restrictType)
      : token(std::move(token)),
        isok(isok),
        accountType(accountType),
        age(age),
        restrictType(restrictType) {}

  // Members missing from the reply keep their defaults. Throws nlohmann::json::exception when
  // the text is not a JSON object or a member has the wrong type.
  static LoginResponseData FromJson(const std::string& json);

  // With `CommonConfig.useSimulateLoginData` on, the record becomes an accepted login with the
  // simulated age and restriction and a server time of today 20:58:00 local time; the account
  // type stays as the server sent it.
  void checkSimulateData(eng::Engine& engine);

  const std::string& getToken() const { return token; }
  void setToken(std::string value) { token = std::move(value); }
  bool isIsok() const { return isok; }
  int32_t getAccountType() const { return accountType; }
  int32_t getAge() const { return age; }
  int32_t getRestrictType() const { return restrictType; }
  int32_t getRemainTime() const { return remainTime; }
  int64_t getSrvTime() const { return srvTime; }

  std::string token;
  bool isok = false;
  int32_t accountType = 0;
  int32_t age = 0;
  int32_t restrictType = 0;
  int32_t remainTime = 0;
  int64_t srvTime = 0;  // seconds since 1970-01-01 UTC ("saveTimeStamp")
};

}  // namespace game
