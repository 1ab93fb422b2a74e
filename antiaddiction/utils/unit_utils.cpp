// The name rule, the identity-number check and the user type texts.
#include "antiaddiction/utils/unit_utils.h"

#include <array>
#include <optional>
#include <regex>

namespace game {
namespace {

// Checks are made on decoded code points or on a normalized copy of the text, never through a
// server. The name check decodes UTF-8 first and tests each character; the number check trims and
// upper-cases first, then applies a pattern and a weighted sum. Trimming relies on the same
// decoder, so text it refuses comes back untrimmed. No state is kept between calls beyond
// constants.
constexpr std::array<int, 17> kWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::array<char32_t, 11> kCheckCharacters = {U'1', U'0', U'X', U'9', U'8', U'7',
                                                       U'6', U'5', U'4', U'3', U'2'};

// The code points of UTF-8 `text`; none when it is not well-formed.
std::optional<std::u32string> decode(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x6  ? 1
                      : (lead >> 4) == 0xE  ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    if (extra < 0) return std::nullopt;
    // Keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 1, 2 or 3 following bytes.
    // E4 B8 AD gives 4, then 0x138, then 0x4E2D.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      // A sequence cut off by the end of the text is refused before the missing byte is read.
      if (i + k >= text.size()) return std::nullopt;
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

bool is_space(char32_t c) {
  return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x00A0 || c == 0x3000;
}

}  // namespace

bool UnitUtils::checkName(std::string_view name) {
  std::optional<std::u32string> chars = decode(name);
  // Counts characters, not bytes: a single three-byte character is still too short.
  if (!chars || chars->size() < 2) return false;
  for (char32_t c : *chars) {
    if (!((c >= 0x4E00 && c <= 0x9FA5) || c == 0x00B7)) return false;
  }
  return true;
}

std::string UnitUtils::normalizeIdentify(std::string_view text) {
  std::string upper = trim(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

bool UnitUtils::checkIdentify(eng::Log&, std::string_view text) {
  // The whole field must be the number: text around a valid number is refused.
  static const std::regex kPattern("^[1-8][0-9]{16}[0-9X]$");
  const std::string number = normalizeIdentify(text);
  if (!std::regex_match(number, kPattern)) return false;
  int sum = 0;
  // The pattern has already ensured 17 digits and an 18th character, so the subtraction gives 0..9
  // and the indexing stays in range. For 1 followed by sixteen zeros the sum is 7, and entry 7 is
  // '5'.
  for (size_t i = 0; i < kWeights.size(); ++i) sum += kWeights[i] * (number[i] - '0');
  return kCheckCharacters[static_cast<size_t>(sum % 11)] == static_cast<char32_t>(number[17]);
}

std::string UnitUtils::userTypeText(int type) {
  switch (type) {
    case 0:
      return "未认证用户";
    case 1:
      return "8岁以下未成年用户";
    case 2:
      return "16岁以下未成年用户";
    case 3:
      return "18岁以下未成年用户";
    case 4:
      return "成年人用户";
    default:
      return "";
  }
}

std::string UnitUtils::trim(std::string_view text) {
  std::optional<std::u32string> chars = decode(text);
  if (!chars) return std::string(text);
  // Measure the cut in bytes: trailing and leading spaces are re-encoded lengths.
  auto utf8_length = [](char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; };
  // `begin` and `end` count bytes while `first` and `last` count characters. U+3000, "AB" and a
  // space make 6 bytes: begin becomes 3, end 5, leaving "AB". For all-space text the first loop
  // takes everything, the second does not run, and the result is empty.
  size_t begin = 0, end = text.size(), first = 0, last = chars->size();
  while (first < last && is_space((*chars)[first])) begin += utf8_length((*chars)[first++]);
  while (last > first && is_space((*chars)[last - 1])) end -= utf8_length((*chars)[--last]);
  return std::string(text.substr(begin, end - begin));
}

}  // namespace game
