// JSON form of the kit store's model.
#include "antiaddiction/utils/shared_preferences_save_file_model.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

#include "engine/core/json_numbers.h"

namespace game {

namespace {

template <typename Item>
nlohmann::ordered_json write_list(const std::vector<Item>& items) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const Item& item : items) {
    if constexpr (std::is_floating_point_v<decltype(item.Value)>) {
      // JSON has no infinity: it would be written as null and lose the whole store.
      if (!std::isfinite(item.Value)) throw std::invalid_argument("a real that is not finite");
    }
    nlohmann::ordered_json entry;
    entry["Key"] = item.Key;
    entry["Value"] = item.Value;
    list.push_back(std::move(entry));
  }
  return list;
}

// The item's value when the JSON holds one of its type within range; nullopt otherwise.
std::optional<std::string> value_of(const nlohmann::json& j, std::string*) {
  if (!j.is_string()) return std::nullopt;
  return j.get<std::string>();
}
std::optional<int32_t> value_of(const nlohmann::json& j, int32_t*) {
  return eng::json_integer<int32_t>(j);
}
std::optional<float> value_of(const nlohmann::json& j, float*) {
  return eng::json_real<float>(j);
}
std::optional<bool> value_of(const nlohmann::json& j, bool*) {
  if (!j.is_boolean()) return std::nullopt;
  return j.get<bool>();
}

// An item that is damaged (no text key, a value not of the list's type or out of its range) is
// left out on its own, with a line in `refused`; the rest of the list is kept.
template <typename Item>
void read_list(const nlohmann::json& json, const char* name, std::vector<Item>& items,
               std::vector<std::string>& refused) {
  auto it = json.find(name);
  if (it == json.end() || it->is_null()) return;
  const auto& list = it->get_ref<const nlohmann::json::array_t&>();
  for (size_t n = 0; n < list.size(); ++n) {
    const nlohmann::json& entry = list[n];
    if (entry.is_object()) {
      auto key = entry.find("Key");
      auto value = entry.find("Value");
      if (key != entry.end() && key->is_string() && value != entry.end()) {
        if (auto v = value_of(*value, static_cast<decltype(Item::Value)*>(nullptr))) {
          items.emplace_back(key->get<std::string>(), std::move(*v));
          continue;
        }
      }
    }
    refused.push_back(std::string(name) + " item " + std::to_string(n) +
                      " does not hold a key and a value of its type; dropped");
  }
}

}  // namespace

std::string SharedPreferencesSaveFileModel::ToJson() const {
  nlohmann::ordered_json json;
  json["StringData"] = write_list(StringData);
  json["IntData"] = write_list(IntData);
  json["FloatData"] = write_list(FloatData);
  json["BoolData"] = write_list(BoolData);
  // A key or text that is not valid UTF-8 is written with replacement characters rather than
  // failing the save.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

SharedPreferencesSaveFileModel SharedPreferencesSaveFileModel::FromJson(
    const std::string& text, std::vector<std::string>* refused) {
  nlohmann::json json = eng::parse_stored_json(text);
  if (!json.is_object()) {
    throw nlohmann::json::type_error::create(302, "the store is not a JSON object", &json);
  }
  SharedPreferencesSaveFileModel model;
  std::vector<std::string> dropped;
  read_list(json, "StringData", model.StringData, dropped);
  read_list(json, "IntData", model.IntData, dropped);
  read_list(json, "FloatData", model.FloatData, dropped);
  read_list(json, "BoolData", model.BoolData, dropped);
  if (refused) *refused = std::move(dropped);
  return model;
}

}  // namespace game
