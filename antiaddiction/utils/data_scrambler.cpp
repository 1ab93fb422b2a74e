// The store file's scramble over UTF-16 code units.
#include "antiaddiction/utils/data_scrambler.h"

#include <cstdint>
#include <stdexcept>

namespace game {

namespace {

// Decodes the text and the codeword from UTF-8 to UTF-16, XORs them unit by unit while repeating
// the codeword, and encodes the result as UTF-8 again. One routine therefore both scrambles and
// unscrambles. Malformed bytes are replaced by U+FFFD while decoding, before the XOR, so a second
// pass cannot bring them back.
constexpr char16_t kReplacement = 0xFFFD;

// UTF-8 to UTF-16; each malformed sequence becomes one U+FFFD, as a lenient reader would.
std::u16string to_utf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    // Read as unsigned: where char is signed, bytes from 0x80 up would be negative and fail the
    // lead-byte tests.
    auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    uint8_t lead = byte(i);
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    // Length 0 means a stray continuation byte or an impossible lead; the other case is a sequence
    // cut off by the end of the text.
    if (length == 0 || i + length > text.size()) {
      out.push_back(kReplacement);
      // Only one byte is skipped, so decoding resumes at the very next one: a trailing E2 82 gives
      // two replacements.
      ++i;
      continue;
    }
    // The mask keeps the lead's payload bits: for length 3, 0x7F >> 3 is 0x0F.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (size_t k = 1; k < length; ++k) {
      if ((byte(i + k) & 0xC0) != 0x80) valid = false;
      cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Smallest code point allowed for each length, which rejects overlong forms: C0 80 decodes to
    // 0, below 0x80.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!valid || cp < kMin[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // Splits into a surrogate pair: U+1F600 leaves 0xF600, giving D83D and DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += length;
  }
  return out;
}

void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// UTF-16 to UTF-8. A lone surrogate cannot come out of the scramble of valid input (the XOR
// changes only the low seven bits), but is written as U+FFFD should one appear.
std::string to_utf8(const std::u16string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      append_utf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      append_utf8(out, kReplacement);
    } else {
      append_utf8(out, unit);
    }
  }
  return out;
}

}  // namespace

std::string DataScrambler::Scramble(std::string_view text, std::string_view codeword) {
  // An empty word would make the modulo below divide by zero; a non-empty one decodes to at least
  // one unit.
  if (codeword.empty()) throw std::invalid_argument("the scramble needs a codeword");
  std::u16string word = to_utf16(codeword);
  std::u16string units = to_utf16(text);
  for (size_t i = 0; i < units.size(); ++i) units[i] ^= word[i % word.size()];
  return to_utf8(units);
}

}  // namespace game
