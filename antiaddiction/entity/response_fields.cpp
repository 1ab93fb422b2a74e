// Typed reads of reply members, checked for type and range.
#include "antiaddiction/entity/response_fields.h"

#include <limits>

namespace game::response_fields {

namespace {

// Parses a reply and copies single members into typed variables, throwing on a wrong type or
// range. The readers share one lookup, which yields a null pointer for a missing or null member,
// and one thrower; the int32_t reader goes through the int64_t one.
const nlohmann::json* member(const nlohmann::json& json, const char* key) {
  auto it = json.find(key);
  return it == json.end() || it->is_null() ? nullptr : &*it;
}

[[noreturn]] void wrong_type(const char* key, const nlohmann::json& value) {
  throw nlohmann::json::type_error::create(302, std::string("member ") + key + " has a wrong type",
                                           &value);
}

}  // namespace

nlohmann::json parse_object(const std::string& text) {
  nlohmann::json json = nlohmann::json::parse(text);
  if (!json.is_object()) wrong_type("(reply)", json);
  return json;
}

void read(const nlohmann::json& json, const char* key, bool& out) {
  if (const nlohmann::json* value = member(json, key)) {
    if (!value->is_boolean()) wrong_type(key, *value);
    out = value->get<bool>();
  }
}

void read(const nlohmann::json& json, const char* key, int64_t& out) {
  if (const nlohmann::json* value = member(json, key)) {
    if (!value->is_number_integer()) wrong_type(key, *value);
    // The parser stores non-negative integers as unsigned, so 9223372036854775808 gets this far
    // intact and would turn negative in the conversion below.
    if (value->is_number_unsigned() &&
        value->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
      wrong_type(key, *value);
    }
    out = value->get<int64_t>();
  }
}

void read(const nlohmann::json& json, const char* key, int32_t& out) {
  // Starting from the caller's value lets a missing member pass the range check unchanged. Only a
  // member that was read can fail it, so `at` finds the key.
  int64_t wide = out;
  read(json, key, wide);
  if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) {
    wrong_type(key, json.at(key));
  }
  out = static_cast<int32_t>(wide);
}

void read(const nlohmann::json& json, const char* key, std::string& out) {
  if (const nlohmann::json* value = member(json, key)) {
    if (!value->is_string()) wrong_type(key, *value);
    out = value->get<std::string>();
  }
}

}  // namespace game::response_fields
