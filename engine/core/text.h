// Small text helpers shared by the readers of line-based files (play scripts, tables).
#pragma once

#include <string_view>

namespace eng {

// The text without the spaces, tabs and carriage returns around it.
inline std::string_view trim_blanks(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace eng
