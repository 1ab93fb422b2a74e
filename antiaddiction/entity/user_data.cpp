// The user record's stored JSON.
#include "antiaddiction/entity/user_data.h"

#include <nlohmann/json.hpp>

namespace game {

// Converts a user record to compact JSON text and back; reading insists on a text token but
// tolerates absent numbers.
std::string UserData::ToJson() const {
  nlohmann::ordered_json json;
  json["token"] = token;
  json["accountType"] = accountType;
  json["onlineTime"] = onlineTime;
  json["saveTimeStamp"] = saveTimeStamp;
  json["lastLoginDay"] = lastLoginDay;
  json["age"] = age;
  // The replace handler writes U+FFFD for bytes that are not UTF-8, where the default handler
  // would throw.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<UserData> UserData::FromJson(const std::string& text, std::string* error) {
  auto fail = [error](std::string why) -> std::optional<UserData> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // With exceptions off, broken text gives a discarded value, which is no object either, so the
  // next check catches both cases.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return fail("not a JSON object");
  auto token = json.find("token");
  if (token == json.end() || !token->is_string()) return fail("no token");
  UserData user(token->get<std::string>());
  auto number = [&json](const char* key, auto& out) {
    auto it = json.find(key);
    // A fraction, string or null is passed over and the field stays 0.
    if (it != json.end() && it->is_number_integer()) {
      out = it->get<std::remove_reference_t<decltype(out)>>();
    }
  };
  number("accountType", user.accountType);
  number("onlineTime", user.onlineTime);
  number("saveTimeStamp", user.saveTimeStamp);
  number("lastLoginDay", user.lastLoginDay);
  number("age", user.age);
  return user;
}

}  // namespace game
