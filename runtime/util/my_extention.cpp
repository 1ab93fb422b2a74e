// Static helpers.
#include "runtime/util/my_extention.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace game {

namespace {
// Half to even, as the colour code wants (127.5 becomes 128, 0.5 becomes 0).
int round_half_even(float value) {
  return static_cast<int>(std::nearbyint(value));
}

std::string two_digits(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02.0f", std::round(value));
  return buffer;
}
}  // namespace

bool MyExtention::MultipleContains(std::string_view text, const std::vector<std::string>& parts) {
  // An empty part is found in every text, while an empty list of parts gives false.
  return std::any_of(parts.begin(), parts.end(), [&](const std::string& part) {
    return text.find(part) != std::string_view::npos;
  });
}

std::string MyExtention::ToColorCode(const eng::Color& color) {
  auto channel = [](float v) { return round_half_even(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
  // The 1 above the red byte keeps leading zeros in the hexadecimal text, and Slice then drops it:
  // (0, 0.5, 1) becomes "10080FF" and then "0080FF".
  int value = (1 << 24) + (channel(color.r) << 16) + (channel(color.g) << 8) + channel(color.b);
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%X", value);
  return Slice(buffer, 1);
}

std::string MyExtention::Slice(std::string_view text, int n) {
  const long length = static_cast<long>(text.size()) - 1;
  // As the length is one less than the text's, only n = 0 (drops the last character) and n = 1
  // (drops the first) pass for a non-empty text; an empty text throws.
  if (n < 0 || length < 0 || n + length > static_cast<long>(text.size())) {
    throw std::out_of_range("Slice: " + std::to_string(n) + " is outside the text");
  }
  return std::string(text.substr(static_cast<size_t>(n), static_cast<size_t>(length)));
}

std::string MyExtention::ColorToUInt(const eng::Color& color) {
  auto channel = [](float v) {
    // Rounds down where ToColorCode rounds to nearest, so 0.5 gives 7F here and 80 there. Channels
    // must already lie in 0..1, since %02X sets only a minimum width.
    return static_cast<unsigned>(static_cast<int>(std::floor(v * 255.0f)));
  };
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", channel(color.r), channel(color.g),
                channel(color.b));
  return buffer;
}

// Reads the value as 0xRRGGBB and ignores the top byte; alpha is always 1. 0xFF8000 gives about
// (1, 0.502, 0).
eng::Color MyExtention::UIntToColor(uint32_t value) {
  return {static_cast<float>((value >> 16) & 255) / 255.0f,
          static_cast<float>((value >> 8) & 255) / 255.0f, static_cast<float>(value & 255) / 255.0f,
          1.0f};
}

float MyExtention::GetForwardDiffPoint(const eng::Vec2& forward) {
  return forward == eng::Vec2{0.0f, 1.0f} ? 90.0f : 0.0f;
}

std::string MyExtention::CountToTime(double seconds) {
  const double hours = std::floor(seconds / 3600.0);
  const double minutes = std::floor((seconds - hours * 3600.0) / 60.0);
  return two_digits(hours) + ":" + two_digits(minutes) + ":" + two_digits(std::fmod(seconds, 60.0));
}

// Minutes do not roll over into hours: 3725 seconds gives "62:05", where CountToTime gives
// "01:02:05".
std::string MyExtention::CountToMinutesTime(double seconds) {
  return two_digits(std::floor(seconds / 60.0)) + ":" +
         two_digits(std::floor(std::fmod(seconds, 60.0)));
}

std::string MyExtention::XMLReplace(std::string_view text) {
  static constexpr std::string_view kIdeographicSpace = "\u3000";
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, kIdeographicSpace.size()) == kIdeographicSpace) {
      // The space takes several bytes; the loop's own increment steps over the last one.
      i += kIdeographicSpace.size() - 1;
      continue;
    }
    char c = text[i];
    if (c != '\n' && c != ' ' && c != '\t') out += c;
  }
  return out;
}

// The bounds are clamped, not wrapped around: criteria 170 with range 20 accepts 150 to 180, both
// ends included.
bool MyExtention::RotationRange(float a, float criteria, float range) {
  return std::clamp(criteria - range, 0.0f, 180.0f) <= a &&
         a <= std::clamp(criteria + range, 0.0f, 180.0f);
}

// No separator is put between the items, so {1, 23} and {12, 3} both give "123"; an empty list
// gives an empty text.
std::string MyExtention::Join(const std::vector<int>& items) {
  std::string out;
  for (int item : items) out += std::to_string(item);
  return out;
}

std::string MyExtention::Join(const std::vector<std::string>& items) {
  std::string out;
  for (auto& item : items) out += item;
  return out;
}

}  // namespace game
