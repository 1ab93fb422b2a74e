// Lists to and from a bare JSON array, through an envelope record {"Items": [...]}.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class JsonHelper {
 public:
  // The list written inside the envelope, with the envelope's opening `{"Items":` and its closing
  // brace cut off: the JSON array text. T needs nlohmann's to_json.
  template <typename T>
  static std::string ToJsonFromList(const std::vector<T>& list) {
    std::string text = nlohmann::json{{kItems, list}}.dump();
    const std::string head = std::string("{\"") + kItems + "\":";
    if (text.starts_with(head)) text.erase(0, head.size());
    if (text.ends_with('}')) text.pop_back();
    return text;
  }

  // The list of a JSON array text; an empty list for a text that does not start with "[".
  // Throws nlohmann::json::exception for a malformed array. T needs nlohmann's from_json.
  template <typename T>
  static std::vector<T> ToListFromJson(std::string_view text) {
    if (!text.starts_with('[')) return {};
    std::string wrapped = std::string("{\"") + kItems + "\":" + std::string(text) + "}";
    return nlohmann::json::parse(wrapped).at(kItems).template get<std::vector<T>>();
  }

 private:
  static constexpr const char* kItems = "Items";
};

}  // namespace game
