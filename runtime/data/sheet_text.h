// Text helpers shared by the two sheet readers: lines and cells as the importer splits them,
// whole numbers as the sheets write them, and the characters that count as white space.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Lines split at CR LF, CR or LF; a final line break does not make an empty last line.
std::vector<std::string_view> split_sheet_lines(std::string_view text);
// Cells split at every comma (quotes do not protect commas); leading and trailing double quotes
// are stripped from each cell, except from a cell that is exactly two double quotes.
std::vector<std::string> split_sheet_cells(std::string_view line);
// A whole number as the sheets write it: optional white space, an optional sign, digits,
// optional white space; nullopt for anything else or a value outside `int`.
std::optional<int> parse_whole_number(std::string_view text);

// Unicode white space (tab to carriage return, space, no-break spaces, the wide spaces, line and
// paragraph separators and the ideographic space).
bool is_white_space(char32_t code);
// Decodes the UTF-8 sequence at `at`; false when it is broken.
bool decode_utf8(std::string_view text, size_t at, size_t& length, char32_t& code);

}  // namespace game
