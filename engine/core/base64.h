// Standard Base64 (RFC 4648 alphabet with "=" padding). Decoding is strict: a wrong length, a
// character outside the alphabet, white space or misplaced padding fail.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

std::string base64_encode(std::span<const uint8_t> bytes);
std::string base64_encode(std::string_view text);
// nullopt when the text is not strict Base64.
std::optional<std::vector<uint8_t>> base64_decode(std::string_view text);

}  // namespace eng
