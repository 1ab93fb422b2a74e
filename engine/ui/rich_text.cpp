// Simple rich text.
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace eng {

namespace {

// Takes size and colour tags out of a string with a stack of open styles, and counts or cuts UTF-8
// text by code point. parse_rich_text scans from left to right: an accepted tag changes the stack
// and is dropped, and anything else goes into the current run one code point at a time.
// strip_rich_text joins the runs of that same parser, so both follow the same tag rules. Sequence
// lengths come from the lead byte alone.
std::optional<Color> parse_hex_color(std::string_view s) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
  float c[4] = {0, 0, 0, 1};
  for (size_t i = 1; i < s.size(); i += 2) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(s.data() + i, s.data() + i + 2, value, 16);
    if (ec != std::errc() || end != s.data() + i + 2) return std::nullopt;
    // i runs over 1, 3, 5 and perhaps 7, which gives channels 0 to 3; with six digits the alpha
    // keeps its 1. "#FF8000" becomes 1, about 0.502 and 0.
    c[i / 2] = static_cast<float>(value) / 255.0f;
  }
  return Color{c[0], c[1], c[2], c[3]};
}

struct Style {
  enum Kind { kSize, kColor } kind;
  int size;
  Color color;
};

// Length of the UTF-8 sequence starting with byte `b` (1 for stray bytes).
size_t utf8_step(unsigned char b) {
  if (b >= 0xF0) return 4;
  if (b >= 0xE0) return 3;
  if (b >= 0xC0) return 2;
  return 1;
}

}  // namespace

int utf8_length(std::string_view text) {
  int n = 0;
  for (size_t i = 0; i < text.size(); i += utf8_step(static_cast<unsigned char>(text[i]))) ++n;
  return n;
}

std::string utf8_prefix(std::string_view text, int count) {
  size_t i = 0;
  for (int n = 0; i < text.size() && n < count; ++n) {
    i += utf8_step(static_cast<unsigned char>(text[i]));
  }
  return std::string(text.substr(0, std::min(i, text.size())));
}

std::vector<TextRun> parse_rich_text(std::string_view text, int size, Color color,
                                     int max_characters) {
  std::vector<TextRun> runs;
  std::vector<Style> stack;
  int cur_size = size;
  Color cur_color = color;
  int shown = 0;
  auto emit = [&](std::string_view piece) {
    // Pieces of equal style share a run, even across tags: with a base size of 24,
    // "a<size=24>b</size>" gives the single run "ab".
    if (runs.empty() || runs.back().size != cur_size || runs.back().color != cur_color) {
      runs.push_back({std::string(), cur_size, cur_color});
    }
    runs.back().text += piece;
  };
  auto restyle = [&] {
    // Starts from the base style and replays the open tags from oldest to newest, so the innermost
    // of each kind wins and closing it brings back the outer one.
    cur_size = size;
    cur_color = color;
    for (auto& s : stack) {
      if (s.kind == Style::kSize)
        cur_size = s.size;
      else
        cur_color = s.color;
    }
  };
  size_t i = 0;
  while (i < text.size()) {
    // Tested before tags are read, so a limit of 0 gives no runs at all.
    if (max_characters >= 0 && shown >= max_characters) break;
    if (text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool taken = false;
        if (tag.starts_with("size=")) {
          int value = 0;
          std::string_view num = tag.substr(5);
          auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), value);
          // The number must fill the whole value and be positive; "size=12px" and "size=0" stay
          // visible as text.
          if (ec == std::errc() && end == num.data() + num.size() && value > 0) {
            stack.push_back({Style::kSize, value, {}});
            taken = true;
          }
        } else if (tag.starts_with("color=")) {
          if (auto c = parse_hex_color(tag.substr(6))) {
            stack.push_back({Style::kColor, 0, *c});
            taken = true;
          }
        } else if ((tag == "/size" || tag == "/color") && !stack.empty() &&
                   stack.back().kind == (tag == "/size" ? Style::kSize : Style::kColor)) {
          stack.pop_back();
          taken = true;
        }
        if (taken) {
          restyle();
          i = close + 1;
          continue;
        }
      }
    }
    size_t step = std::min(utf8_step(static_cast<unsigned char>(text[i])), text.size() - i);
    emit(text.substr(i, step));
    ++shown;
    i += step;
  }
  return runs;
}

std::string strip_rich_text(std::string_view text) {
  std::string out;
  // The size and colour passed in do not matter, since only the text of the runs is kept.
  for (auto& run : parse_rich_text(text, 1, Color{})) out += run.text;
  return out;
}

}  // namespace eng
