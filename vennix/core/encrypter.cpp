// XOR scrambler and text Base64 of the framework.
#include "vennix/core/encrypter.h"

#include <stdexcept>

#include "engine/core/base64.h"
#include "vennix/core/text_utils.h"

namespace vennix {

namespace {
// Every non-ASCII character (a whole UTF-8 sequence) becomes "?".
std::string to_ascii(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if ((c & 0xC0) != 0x80) {
      // A lead byte stands for its whole character and continuation bytes add nothing, so the two
      // bytes of é give one question mark.
      out.push_back('?');
    }
  }
  return out;
}
}  // namespace

void VXCoreUtils::Encrypter::Encode(std::span<uint8_t> src, std::span<const uint8_t> key) {
  // Without this the modulo below would divide by zero; it throws even when src is empty.
  if (key.empty()) throw std::invalid_argument("Encrypter: the key is empty");
  for (size_t i = 0; i < src.size(); ++i) src[i] ^= key[i % key.size()];
}

std::string VXCoreUtils::Encrypter::Base64Encode(Encoding encoding, const std::string& text) {
  // Comes before to_ascii, which counts on whole sequences.
  if (!is_valid_utf8(text)) return text;
  return eng::base64_encode(encoding == Encoding::kAscii ? to_ascii(text) : text);
}

std::string VXCoreUtils::Encrypter::Base64Decode(Encoding encoding, const std::string& text) {
  auto bytes = eng::base64_decode(text);
  if (!bytes) throw std::invalid_argument("Encrypter: the input is not a Base64 text");
  std::string decoded(bytes->begin(), bytes->end());
  if (encoding == Encoding::kAscii) {
    for (char& c : decoded) {
      // Works byte by byte, so a two-byte character becomes two question marks here but one in
      // to_ascii.
      if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    }
    return decoded;
  }
  // The fallback is the Base64 input, not the decoded bytes.
  return is_valid_utf8(decoded) ? decoded : text;
}

}  // namespace vennix
