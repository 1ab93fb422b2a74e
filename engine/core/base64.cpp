// Base64 over OpenSSL's block coder, with the strict check OpenSSL leaves to its caller.
#include "engine/core/base64.h"

#include <openssl/evp.h>

namespace eng {

namespace {
// Converts between bytes and Base64 text in whole blocks of three bytes and four characters.
// Decoding checks the length and the characters before OpenSSL sees the text, then cuts off the
// bytes that stand for padding.
bool in_alphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}
}  // namespace

std::string base64_encode(std::span<const uint8_t> bytes) {
  // Each started group of 3 bytes takes 4 characters: 4 bytes give 4 * (6 / 3) = 8. The encoder's
  // closing NUL lands on the string's own terminator.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  if (bytes.empty()) return out;
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                          static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::string base64_encode(std::string_view text) {
  return base64_encode(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<uint8_t>> base64_decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  // A non-empty text has at least 4 characters here, so size() - 2 is in range.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  for (size_t i = 0; i < text.size() - padding; ++i) {
    if (!in_alphabet(text[i])) return std::nullopt;
  }
  if (text.empty()) return std::vector<uint8_t>();
  std::vector<uint8_t> out(text.size() / 4 * 3);
  int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                          static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  // The decoder counts padding as zero bytes: "TQ==" gives n = 3, and taking off 2 leaves the one
  // real byte.
  out.resize(static_cast<size_t>(n) - padding);
  return out;
}

}  // namespace eng
