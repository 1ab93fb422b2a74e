// `DataScrambler`: the store file's scramble: every UTF-16 unit of a text XOR the codeword's
// unit at the same index modulo the codeword's length. Applying it twice gives the text back.
#pragma once

#include <string>
#include <string_view>

namespace game {

class DataScrambler {
 public:
  // `text` and the result are UTF-8. Invalid UTF-8 in `text` is read as U+FFFD. Throws
  // std::invalid_argument for an empty codeword.
  static std::string Scramble(std::string_view text, std::string_view codeword);
};

}  // namespace game
