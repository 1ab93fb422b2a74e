// Reading the recommendation list from JSON and HTML replies.
#include "vennix/web/seltro_ad_msg_parser.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "vennix/core/framework_utils.h"
#include "vennix/web/publisher_host.h"

namespace vennix {

namespace {

// The page is scanned by hand in one pass: a backtracking pattern matcher recurses once per
// character and overflows the stack on one long anchor.

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The first place at or after `from` where `word` (lower case) stands, ignoring letter case.
size_t find_ignore_case(std::string_view text, std::string_view word, size_t from) {
  for (size_t at = from; at + word.size() <= text.size(); ++at) {
    size_t n = 0;
    while (n < word.size() && lower(text[at + n]) == word[n]) ++n;
    if (n == word.size()) return at;
  }
  return std::string_view::npos;
}

struct Anchor {
  std::string_view open_tag;  // from "<a" up to its ">", not included
  std::string_view content;   // between that ">" and the first "</a>" after it
  size_t end;                 // just past that "</a>"
};

// `<a` and a space, the open tag up to its first `>`, the content up to the first `</a>`.
std::optional<Anchor> next_anchor(std::string_view page, size_t from) {
  for (size_t at = find_ignore_case(page, "<a", from); at != std::string_view::npos;
       at = find_ignore_case(page, "<a", at + 1)) {
    if (at + 2 >= page.size() || !is_space(page[at + 2])) continue;
    size_t close = page.find('>', at + 2);
    // With no ">" or no "</a>" after this anchor, none after it can have one either.
    if (close == std::string_view::npos) return std::nullopt;
    size_t end_tag = find_ignore_case(page, "</a>", close + 1);
    if (end_tag == std::string_view::npos) return std::nullopt;
    return Anchor{page.substr(at, close - at), page.substr(close + 1, end_tag - close - 1),
                  end_tag + 4};
  }
  return std::nullopt;
}

// The value of the first `name = "..."` (either quote, spaces around "=" allowed) in the text.
std::optional<std::string_view> attribute_value(std::string_view text, std::string_view name) {
  auto is_quote = [](char c) { return c == '"' || c == '\''; };
  for (size_t at = find_ignore_case(text, name, 0); at != std::string_view::npos;
       at = find_ignore_case(text, name, at + 1)) {
    size_t i = at + name.size();
    while (i < text.size() && is_space(text[i])) ++i;
    if (i >= text.size() || text[i] != '=') continue;
    ++i;
    while (i < text.size() && is_space(text[i])) ++i;
    if (i >= text.size() || !is_quote(text[i])) continue;
    size_t closing = text.find_first_of("\"'", i + 1);
    // No closing quote after this one means none after any later name either.
    if (closing == std::string_view::npos) return std::nullopt;
    return text.substr(i + 1, closing - i - 1);
  }
  return std::nullopt;
}

}  // namespace

WebAdInfo SeltroAdMsgParser::ParseJson(const std::string& text) {
  if (text.empty() || text.front() != '{') return {};
  std::optional<WebAdInfo> info = FrameworkUtils::JsonDeserialize<WebAdInfo>(text);
  if (!info) throw std::runtime_error("the reply is not a recommendation list");
  return *info;
}

WebAdInfo SeltroAdMsgParser::ParseHtml(eng::Engine& engine, const std::string& text) {
  std::string page = text;
  std::erase_if(page, [](char c) { return c == '\r' || c == '\n'; });
  const std::string& host = engine.service<PublisherHost>().url();

  WebAdInfo info;
  const std::string_view view(page);
  size_t from = 0;
  while (std::optional<Anchor> anchor = next_anchor(view, from)) {
    from = anchor->end;
    std::optional<std::string_view> link = attribute_value(anchor->open_tag, "href");
    std::optional<std::string_view> picture = attribute_value(anchor->content, "src");
    if (!link || !picture || link->empty() || picture->empty()) continue;
    info.Items.push_back({std::string(*link), host + std::string(*picture)});
  }
  return info;
}

}  // namespace vennix
