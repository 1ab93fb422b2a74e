// `UserService`: the kit's users in its store: the last user's token and one record per user.
#pragma once

#include <optional>
#include <string>

#include "antiaddiction/entity/user_data.h"
#include "engine/core/engine.h"

namespace game {

class UserService {
 public:
  static constexpr const char* kTokenKey = "aak.userToken";
  static constexpr const char* kUserKeyPrefix = "aak.user.";

  // Not empty and exactly 32 UTF-16 units.
  static bool validateToken(const std::string& token);
  static std::string getLastestToken(eng::Engine& engine);
  static void setCurrentToken(eng::Engine& engine, const std::string& token);
  // None for an empty token, a missing or empty entry, or a record that does not parse (logged,
  // never with the record's text).
  static std::optional<UserData> getUserData(eng::Engine& engine, const std::string& token);
  // Stamps `saveTimeStamp` and stores the record; nothing without a token.
  static void saveUser(eng::Engine& engine, UserData& user);
  // 0 → 0 (unknown), below 8 → 1, below 16 → 2, below 18 → 3, else 4, tested in this order.
  static int getUserTypeByAge(int age);
  static void clearLocalUsers(eng::Engine& engine);
};

}  // namespace game
