// `VXCoreUtils::Encrypter`: a repeating-key XOR scrambler of bytes and Base64 of texts.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "vennix/core/vx_core_utils.h"

namespace vennix {

class VXCoreUtils::Encrypter {
 public:
  enum class Encoding { kUtf8, kAscii };

  // XORs byte i of `src` with key byte (i modulo key length), in place. Throws
  // std::invalid_argument when the key is empty. Decoding is the same operation.
  static void Encode(std::span<uint8_t> src, std::span<const uint8_t> key);
  static void Decode(std::span<uint8_t> src, std::span<const uint8_t> key) { Encode(src, key); }

  // Base64 of the text's bytes in the encoding (UTF-8 by default); the text itself when it
  // cannot be encoded (it is not valid UTF-8). ASCII writes "?" for every other character.
  static std::string Base64Encode(const std::string& text) {
    return Base64Encode(Encoding::kUtf8, text);
  }
  static std::string Base64Encode(Encoding encoding, const std::string& text);
  // The decoded bytes read as text in the encoding; the input itself when the bytes are not a
  // text of it. Throws std::invalid_argument when the input is not Base64.
  static std::string Base64Decode(const std::string& text) {
    return Base64Decode(Encoding::kUtf8, text);
  }
  static std::string Base64Decode(Encoding encoding, const std::string& text);
};

}  // namespace vennix
