// JSON form of the publisher's ad-settings reply.
#include "vennix/web/web_ad_info.h"

#include <nlohmann/json.hpp>

namespace vennix {

namespace {

// The service writes the numbers of its text members either way ("5" or 5).
void read_text(const nlohmann::json& json, const char* key, std::string& out) {
  auto it = json.find(key);
  if (it == json.end() || it->is_null()) return;
  out = it->is_number() ? it->dump() : it->get<std::string>();
}

}  // namespace

void from_json(const nlohmann::json& json, AdItem& item) {
  read_text(json, "Link", item.Link);
  read_text(json, "Image", item.Image);
}

void from_json(const nlohmann::json& json, WebAdInfo& info) {
  if (auto it = json.find("Items"); it != json.end() && !it->is_null()) {
    info.Items = it->get<std::vector<AdItem>>();
  }
  read_text(json, "Layout", info.Layout);
  read_text(json, "cfg_show_rate", info.cfg_show_rate);
  read_text(json, "inst_interval", info.inst_interval);
  if (auto it = json.find("fcm"); it != json.end() && !it->is_null()) info.fcm = it->get<bool>();
}

}  // namespace vennix
