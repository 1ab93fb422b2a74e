// Reading the recommendation list from JSON and HTML replies.
#include "vennix/web/seltro_ad_msg_parser.h"

#include <algorithm>
#include <regex>
#include <stdexcept>

#include "vennix/core/framework_utils.h"
#include "vennix/web/publisher_host.h"

namespace vennix {

WebAdInfo SeltroAdMsgParser::ParseJson(const std::string& text) {
  if (text.empty() || text.front() != '{') return {};
  std::optional<WebAdInfo> info = FrameworkUtils::JsonDeserialize<WebAdInfo>(text);
  if (!info) throw std::runtime_error("the reply is not a recommendation list");
  return *info;
}

WebAdInfo SeltroAdMsgParser::ParseHtml(eng::Engine& engine, const std::string& text) {
  std::string page = text;
  std::erase_if(page, [](char c) { return c == '\r' || c == '\n'; });
  static const std::regex anchor(kAnchorPattern, std::regex::icase);
  static const std::regex href(kHrefPattern, std::regex::icase);
  static const std::regex src(kSrcPattern, std::regex::icase);
  const std::string& host = engine.service<PublisherHost>().url();

  WebAdInfo info;
  for (std::sregex_iterator it(page.begin(), page.end(), anchor), end; it != end; ++it) {
    std::string element = it->str();
    size_t open_end = element.find('>');
    std::string open_tag = element.substr(0, open_end);
    std::string content = element.substr(open_end + 1);
    std::smatch link, picture;
    if (!std::regex_search(open_tag, link, href) || !std::regex_search(content, picture, src))
      continue;
    if (link[1].length() == 0 || picture[1].length() == 0) continue;
    info.Items.push_back({link[1].str(), host + picture[1].str()});
  }
  return info;
}

}  // namespace vennix
