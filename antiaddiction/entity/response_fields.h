// Reading the members of the kit service's reply records: a missing or null member keeps its
// default, a member of another type makes the reply unreadable.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace game::response_fields {

// Throws nlohmann::json::type_error unless the text's JSON is an object.
nlohmann::json parse_object(const std::string& text);

void read(const nlohmann::json& json, const char* key, bool& out);
void read(const nlohmann::json& json, const char* key, int32_t& out);
void read(const nlohmann::json& json, const char* key, int64_t& out);
void read(const nlohmann::json& json, const char* key, std::string& out);

}  // namespace game::response_fields
