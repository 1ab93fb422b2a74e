// Simple rich text: <size=N>...</size> and <color=#RRGGBB[AA]>...</color>, nested. Any other tag,
// and a closing tag that does not match the open one, is ordinary text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct TextRun {
  std::string text;
  int size = 0;
  Color color;
};

// Splits `text` into runs of one size and colour, starting from the given ones. With
// `max_characters` >= 0, only that many characters (UTF-8 code points) of shown text are kept.
std::vector<TextRun> parse_rich_text(std::string_view text, int size, Color color,
                                     int max_characters = -1);
// The shown text, without tags.
std::string strip_rich_text(std::string_view text);
// Number of UTF-8 code points in `text`.
int utf8_length(std::string_view text);
// The first `count` code points of `text`.
std::string utf8_prefix(std::string_view text, int count);

}  // namespace eng
