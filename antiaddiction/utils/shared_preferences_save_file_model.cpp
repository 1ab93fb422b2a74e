// JSON form of the kit store's model.
#include "antiaddiction/utils/shared_preferences_save_file_model.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

template <typename Item>
nlohmann::ordered_json write_list(const std::vector<Item>& items) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const Item& item : items) {
    nlohmann::ordered_json entry;
    entry["Key"] = item.Key;
    entry["Value"] = item.Value;
    list.push_back(std::move(entry));
  }
  return list;
}

template <typename Item>
void read_list(const nlohmann::json& json, const char* name, std::vector<Item>& items) {
  auto it = json.find(name);
  if (it == json.end() || it->is_null()) return;
  for (const nlohmann::json& entry : it->get_ref<const nlohmann::json::array_t&>()) {
    Item item;
    item.Key = entry.at("Key").get<std::string>();
    item.Value = entry.at("Value").get<decltype(item.Value)>();
    items.push_back(std::move(item));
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

SharedPreferencesSaveFileModel SharedPreferencesSaveFileModel::FromJson(const std::string& text) {
  nlohmann::json json = nlohmann::json::parse(text);
  if (!json.is_object()) {
    throw nlohmann::json::type_error::create(302, "the store is not a JSON object", &json);
  }
  SharedPreferencesSaveFileModel model;
  read_list(json, "StringData", model.StringData);
  read_list(json, "IntData", model.IntData);
  read_list(json, "FloatData", model.FloatData);
  read_list(json, "BoolData", model.BoolData);
  return model;
}

}  // namespace game
