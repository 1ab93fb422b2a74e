// `SeltroAdMsgParser`: reads the publisher's recommendation list from a reply: the JSON form the
// service sends, or an HTML page of anchors around pictures.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "vennix/web/web_ad_info.h"

namespace vennix {

class SeltroAdMsgParser {
 public:
  // Patterns of the HTML reader: one anchor element, its href, and the src inside its content.
  // `ParseHtml` finds exactly what they describe, by a scan that needs no recursion.
  static constexpr const char* kAnchorPattern = R"(<a\s[^>]*>[\s\S]*?</a>)";
  static constexpr const char* kHrefPattern = R"(href\s*=\s*["']([^"']*)["'])";
  static constexpr const char* kSrcPattern = R"(src\s*=\s*["']([^"']*)["'])";

  // The text read as a WebAdInfo when it starts with "{", else an empty WebAdInfo. Throws
  // nlohmann::json::exception for braces around no JSON and std::runtime_error for a JSON value
  // that is no WebAdInfo.
  static WebAdInfo ParseJson(const std::string& text);

  // One item per anchor whose href and whose content's src are both non-empty; the picture's
  // address is the publisher's host followed by the src value. Line ends are ignored.
  static WebAdInfo ParseHtml(eng::Engine& engine, const std::string& text);
};

}  // namespace vennix
