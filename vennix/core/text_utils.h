// Small text helpers of the framework: UTF-8 validity, the byte-order mark, and ordinal
// comparison without regard to (ASCII) letter case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vennix {

bool is_valid_utf8(std::string_view text);
// Removes every U+FEFF (UTF-8 EF BB BF) from both ends.
std::string_view trim_byte_order_marks(std::string_view text);

int compare_ignore_case(std::string_view a, std::string_view b);
bool equals_ignore_case(std::string_view a, std::string_view b);
std::string to_lower_ascii(std::string_view text);
// Two lower-case hexadecimal digits per byte.
std::string to_hex_lower(const unsigned char* data, size_t size);

// Ordering of case-insensitive tables.
struct IgnoreCaseLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    return compare_ignore_case(a, b) < 0;
  }
};

}  // namespace vennix
