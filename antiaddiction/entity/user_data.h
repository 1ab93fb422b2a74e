// `UserData`: the kit's record of one user, kept in the kit's store as compact JSON under
// "aak.user." + token.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

class UserData {
 public:
  explicit UserData(std::string token = "") : token(std::move(token)) {}

  // Keys in this order: token, accountType, onlineTime, saveTimeStamp, lastLoginDay, age.
  std::string ToJson() const;
  // nullopt when the text is no JSON object or has no text "token"; other members default to 0.
  // Throws nothing; `error` (when given) receives why the text was refused.
  static std::optional<UserData> FromJson(const std::string& json, std::string* error = nullptr);

  std::string token;
  int32_t accountType = 0;
  int32_t age = 0;
  int32_t onlineTime = 0;
  int64_t saveTimeStamp = 0;  // milliseconds since 1970-01-01 UTC, stamped at every save
  int32_t lastLoginDay = 0;
};

}  // namespace game
