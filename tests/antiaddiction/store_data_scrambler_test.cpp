// The store's scramble: a per-unit XOR with the codeword that is its own inverse.
#include <gtest/gtest.h>

#include "antiaddiction/utils/data_scrambler.h"

namespace game {
namespace {

// Has 32 units, so the unit at index 32 of a text meets the first one again.
constexpr const char* kWord = "0123456789ABCDEF0123456789ABCDEF";

TEST(DataScramblerTest, ScramblingTwiceGivesTheTextBack) {
  // The text with a NUL is built with its length of 28, because a plain C string would end at the
  // NUL.
  const std::string texts[] = {
      "",
      R"({"StringData":[{"Key":"aak.userToken","Value":"0123456789abcdef0123456789abcdef"}]})",
      "实名认证 张三",
      std::string("controls \x01\x1f and NUL \0 inside", 28),
      "beyond the basic plane: \xF0\x9F\x98\x80 \xF0\x9F\x8F\x95",
      std::string(100, 'z'),
  };
  for (const std::string& text : texts) {
    std::string once = DataScrambler::Scramble(text, kWord);
    // An empty text has no unit to change and stays equal to itself.
    if (!text.empty()) {
      EXPECT_NE(once, text);
    }
    EXPECT_EQ(DataScrambler::Scramble(once, kWord), text);
  }
}

TEST(DataScramblerTest, EachUnitIsXoredWithTheCodewordUnitAtItsIndexModulo32) {
  std::string text(34, 'A');
  std::string once = DataScrambler::Scramble(text, kWord);
  ASSERT_EQ(once.size(), 34u);
  EXPECT_EQ(once[0], 'A' ^ '0');
  EXPECT_EQ(once[15], 'A' ^ 'F');
  EXPECT_EQ(once[32], 'A' ^ '0');
  EXPECT_EQ(once[33], 'A' ^ '1');
  // A character of the basic plane is one unit; one beyond it is two (a surrogate pair).
  std::string wide = DataScrambler::Scramble("\xE5\x90\x8D\xF0\x9F\x98\x80", kWord);
  EXPECT_EQ(DataScrambler::Scramble(wide, kWord), "\xE5\x90\x8D\xF0\x9F\x98\x80");
  // The surrogate pair takes indexes 0 and 1, so the A is unit 2 and meets '2'. Counting UTF-8
  // bytes would put it at index 4.
  std::string then_ascii = DataScrambler::Scramble(
      "\xF0\x9F\x98\x80"
      "A",
      kWord);
  EXPECT_EQ(then_ascii.back(), 'A' ^ '2');
}

TEST(DataScramblerTest, InvalidUtf8IsReadAsReplacementCharacters) {
  // The byte FF cannot occur in UTF-8 and is replaced on reading, so the round trip does not
  // restore such input. The literal is split because b would otherwise be read as another hex
  // digit of the escape.
  std::string back = DataScrambler::Scramble(DataScrambler::Scramble("a\xFF"
                                                                     "b",
                                                                     kWord),
                                             kWord);
  EXPECT_EQ(back,
            "a\xEF\xBF\xBD"
            "b");
  // An empty codeword has no unit to XOR with.
  EXPECT_THROW(DataScrambler::Scramble("x", ""), std::invalid_argument);
}

}  // namespace
}  // namespace game
