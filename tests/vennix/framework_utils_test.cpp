// JSON helpers, the text Base64 and the XOR scrambler of the framework.
#include "vennix/core/framework_utils.h"

#include <gtest/gtest.h>

#include "vennix/core/encrypter.h"
#include "vennix/core/game_conf.h"

namespace {

using vennix::FrameworkUtils;
using Encrypter = vennix::VXCoreUtils::Encrypter;

// Blank text, null and a value that is not an object give an empty result, while malformed JSON
// throws. Callers have to handle both outcomes.
TEST(FrameworkUtils, JsonDeserializeStripsByteOrderMarksAndSaysWhenThereIsNoRecord) {
  auto conf = FrameworkUtils::JsonDeserialize<vennix::GameConf>(
      "\xEF\xBB\xBF{\"ShowContact\":false}\xEF\xBB\xBF");
  ASSERT_TRUE(conf);
  EXPECT_FALSE(conf->ShowContact);
  EXPECT_FALSE(FrameworkUtils::JsonDeserialize<vennix::GameConf>("  "));
  EXPECT_FALSE(FrameworkUtils::JsonDeserialize<vennix::GameConf>("null"));
  EXPECT_FALSE(FrameworkUtils::JsonDeserialize<vennix::GameConf>("[1]"));
  // A parse failure reaches the caller.
  EXPECT_THROW(FrameworkUtils::JsonDeserialize<vennix::GameConf>("{"), nlohmann::json::parse_error);
}

// Unlike the plain JSON call, the Base64 variant does not throw on text it cannot decode; it
// returns an empty result.
TEST(FrameworkUtils, JsonWithBase64RoundTripsAndFailsQuietly) {
  vennix::GameConf conf;
  conf.ShowFcm = false;
  std::string text = FrameworkUtils::JsonSerializeWithBase64(conf);
  auto back = FrameworkUtils::JsonDeserializeWithBase64<vennix::GameConf>(text);
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->ShowFcm);
  EXPECT_FALSE(FrameworkUtils::JsonDeserializeWithBase64<vennix::GameConf>("not base64!"));
  EXPECT_FALSE(FrameworkUtils::JsonDeserializeWithBase64<vennix::GameConf>("e30"));  // no padding
  EXPECT_EQ(
      FrameworkUtils::JsonSerialize(conf, false),
      R"({"ShowContact":true,"ShowExternalLinks":false,"ShowFcm":false,"ShowSeltroAd":true})");
}

TEST(Encrypter, EmptyKeyFailsClearly) {
  std::vector<uint8_t> data = {1, 2, 3};
  try {
    // The key is checked before any byte is touched, so the data is unchanged after the failure.
    // The try block is there because the message is compared as well.
    Encrypter::Encode(data, {});
    ADD_FAILURE() << "no failure";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Encrypter: the key is empty");
  }
  EXPECT_EQ(data, (std::vector<uint8_t>{1, 2, 3}));
}

TEST(Encrypter, XorWithARepeatingKeyIsItsOwnInverse) {
  std::vector<uint8_t> data = {0x00, 0xFF, 0x10, 0x20, 0x30};
  const std::vector<uint8_t> key = {0x0F, 0xF0};
  Encrypter::Encode(data, key);
  // The two key bytes alternate over the five data bytes: 0x10 ^ 0x0F = 0x1F, 0x20 ^ 0xF0 = 0xD0,
  // and the fifth byte meets 0x0F again, giving 0x3F.
  EXPECT_EQ(data, (std::vector<uint8_t>{0x0F, 0x0F, 0x1F, 0xD0, 0x3F}));
  Encrypter::Decode(data, key);
  EXPECT_EQ(data, (std::vector<uint8_t>{0x00, 0xFF, 0x10, 0x20, 0x30}));
}

TEST(Encrypter, Base64OfTexts) {
  struct Case {
    const char* what;
    Encrypter::Encoding encoding;
    std::string text, encoded;
  };
  // In the ASCII case キ takes three bytes in UTF-8 but is replaced by a single one: the four
  // Base64 characters hold three bytes, one for each character of the text.
  std::vector<Case> cases = {
      {"UTF-8", Encrypter::Encoding::kUtf8, "キャンプ", "44Kt44Oj44Oz44OX"},
      {"ASCII replaces other characters", Encrypter::Encoding::kAscii, "aキb", "YT9i"},
      {"not UTF-8 is given back", Encrypter::Encoding::kUtf8, "\xFF\xFE", "\xFF\xFE"},
      {"empty", Encrypter::Encoding::kUtf8, "", ""},
  };
  for (auto& c : cases) EXPECT_EQ(Encrypter::Base64Encode(c.encoding, c.text), c.encoded) << c.what;
  EXPECT_EQ(Encrypter::Base64Encode("camp"), "Y2FtcA==");
  EXPECT_EQ(Encrypter::Base64Decode("Y2FtcA=="), "camp");
  // Bytes that are not UTF-8 give the input back; a text that is not Base64 fails.
  EXPECT_EQ(Encrypter::Base64Decode("//4="), "//4=");
  // Decoding is strict: wrong length, a space, a trailing newline, padding in the middle, padding
  // alone and a character outside the alphabet are each refused.
  for (const char* bad : {"Y2FtcA=", "Y2F tcA==", "Y2FtcA==\n", "Y2F=cA==", "====", "Y2Ft*A=="}) {
    EXPECT_THROW(Encrypter::Base64Decode(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
