// Sheet text helpers.
#include "runtime/data/sheet_text.h"

#include <charconv>
#include <limits>

namespace game {

// Breaks sheet text into lines, cells and numbers, and classifies and decodes single characters.
// The importer uses the first three steps in turn: lines of the text, cells of a line, then the
// number in a cell. Lines are views into the caller's text, which must outlive them, while cells
// are copies. Malformed numbers and UTF-8 are reported through the return value, so the caller
// decides whether to log, skip or keep them.
std::vector<std::string_view> split_sheet_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.push_back(text.substr(start, i - start));
    // CR LF is consumed as one break: "a\r\nb" gives "a" and "b", with no empty line between them.
    i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
    start = i;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string> split_sheet_cells(std::string_view line) {
  std::vector<std::string> cells;
  size_t start = 0;
  for (;;) {
    size_t comma = line.find(',', start);
    std::string_view cell =
        line.substr(start, comma == std::string_view::npos ? comma : comma - start);
    if (cell != "\"\"") {
      // Only outer quotes go, so "a"b" with its quotes becomes a"b. A cell that is empty or holds
      // nothing but quotes has no first position, and `substr` would throw on it without the npos
      // case.
      size_t first = cell.find_first_not_of('"');
      cell = first == std::string_view::npos
                 ? std::string_view()
                 : cell.substr(first, cell.find_last_not_of('"') - first + 1);
    }
    cells.emplace_back(cell);
    // Tested after the cell is stored, so "a," gives "a" and an empty cell, and an empty line
    // gives one empty cell.
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return cells;
}

std::optional<int> parse_whole_number(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  // Wider than `int`, so that "-2147483648" can be held as 2147483648 before the sign is applied
  // and the range is checked.
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // `from_chars` accepts a minus itself, so one still in front after the sign was removed means
  // "--5" or "+-5". The end test refuses trailing characters, as in "12a".
  if (error != std::errc() || end != text.data() + text.size() || text.front() == '-') {
    return std::nullopt;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

bool is_white_space(char32_t code) {
  switch (code) {
    case 0x20:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return true;
    default:
      return (code >= 0x09 && code <= 0x0D) || (code >= 0x2000 && code <= 0x200A);
  }
}

// `at` must lie inside the text. `length` and `code` are meaningful only when the answer is true.
bool decode_utf8(std::string_view text, size_t at, size_t& length, char32_t& code) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  if (lead < 0x80) {
    length = 1;
    code = lead;
    return true;
  }
  // The smallest code that needs this length. The bytes C0 AF decode to 0x2F, below 0x80, and are
  // refused as an overlong form.
  char32_t min;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, min = 0x10000;
  } else {
    return false;
  }
  if (at + length > text.size()) return false;
  for (size_t i = 1; i < length; ++i) {
    unsigned char next = byte(at + i);
    if ((next & 0xC0) != 0x80) return false;
    // Each further byte adds six bits: E3 80 80 goes 0x3, 0xC0, 0x3000.
    code = (code << 6) | (next & 0x3F);
  }
  return code >= min && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}

}  // namespace game
