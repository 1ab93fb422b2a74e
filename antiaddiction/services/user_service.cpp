// The kit's stored users.
#include "antiaddiction/services/user_service.h"

#include "antiaddiction/core/kit_log.h"
#include "antiaddiction/utils/shared_preferences.h"

namespace game {

namespace {

// UTF-16 units of a UTF-8 text: one per character, two for those beyond the basic plane.
size_t utf16_length(const std::string& text) {
  size_t units = 0;
  for (unsigned char c : text) {
    // Continuation bytes (10xxxxxx) add nothing, so each character counts once, at its lead byte:
    // C3 A9 gives one unit, F0 9F 98 80 gives two.
    if ((c & 0xC0) == 0x80) continue;
    units += c >= 0xF0 ? 2 : 1;
  }
  return units;
}

}  // namespace

// Checks the length alone, not which characters the token holds: 16 four-byte characters pass just
// as 32 ASCII ones do.
bool UserService::validateToken(const std::string& token) {
  return !token.empty() && utf16_length(token) == 32;
}

std::string UserService::getLastestToken(eng::Engine& engine) {
  return SharedPreferences::GetString(engine, kTokenKey, "");
}

void UserService::setCurrentToken(eng::Engine& engine, const std::string& token) {
  SharedPreferences::SetString(engine, kTokenKey, token);
  SharedPreferences::Save(engine);
}

std::optional<UserData> UserService::getUserData(eng::Engine& engine, const std::string& token) {
  if (token.empty()) return std::nullopt;
  std::string text = SharedPreferences::GetString(engine, kUserKeyPrefix + token, "");
  if (text.empty()) return std::nullopt;
  std::string error;
  std::optional<UserData> user = UserData::FromJson(text, &error);
  // The unreadable entry stays in the store; the caller gets the same empty result as for a
  // missing user.
  if (!user) engine.log().error(kit_line("stored user record unreadable: " + error));
  return user;
}

void UserService::saveUser(eng::Engine& engine, UserData& user) {
  if (user.token.empty()) return;
  // The stamp also lands in the caller's object, which is why `user` is not const.
  user.saveTimeStamp = engine.clock().now_ms();
  SharedPreferences::SetString(engine, kUserKeyPrefix + user.token, user.ToJson());
  SharedPreferences::Save(engine);
}

int UserService::getUserTypeByAge(int age) {
  // Zero is tested first because it would otherwise pass the next test and give 1.
  if (age == 0) return 0;
  if (age < 8) return 1;
  if (age < 16) return 2;
  if (age < 18) return 3;
  return 4;
}

// Empties the whole store, the last user's token included, not just the user records.
void UserService::clearLocalUsers(eng::Engine& engine) {
  SharedPreferences::DeleteAll(engine);
}

}  // namespace game
