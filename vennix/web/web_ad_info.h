// The publisher's ad-settings and recommendation reply: `WebAdInfo` and its list items.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vennix {

struct AdItem {
  std::string Link;   // address opened on a tap
  std::string Image;  // address of the picture
};

struct WebAdInfo {
  std::vector<AdItem> Items;
  std::string Layout = "layout_normal";
  std::string cfg_show_rate = "0";  // a whole number in text
  std::string inst_interval = "0";  // a whole number in text
  bool fcm = true;
};

// Members missing from the JSON keep their defaults. A text member also takes a JSON number
// (as its decimal text); any other mismatch of a member's type throws nlohmann::json::exception.
void from_json(const nlohmann::json& json, AdItem& item);
void from_json(const nlohmann::json& json, WebAdInfo& info);

}  // namespace vennix
