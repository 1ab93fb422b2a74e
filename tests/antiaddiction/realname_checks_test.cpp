// The real-name form's local checks: names, identity numbers, trimming and user type texts.
#include <gtest/gtest.h>

#include "antiaddiction/utils/unit_utils.h"
#include "tests/support/engine_fixture.h"

namespace game {
namespace {

class RealNameChecksTest : public testsupport::EngineTest {};

TEST_F(RealNameChecksTest, NameRule) {
  const std::pair<const char*, bool> cases[] = {
      {"张三", true},        {"张", false}, {"张3", false},   {"Zhang San", false},
      {"阿依·买买提", true}, {"", false},   {"张 三", false}, {"··", true},
  };
  for (const auto& [name, valid] : cases) {
    EXPECT_EQ(UnitUtils::checkName(name), valid) << name;
  }
}

TEST_F(RealNameChecksTest, IdentityNumbers) {
  // 11010519491231002X has the check character X; 110101199003074477 is a valid all-digit one.
  const std::pair<const char*, bool> cases[] = {
      {"11010519491231002X", true},
      {"11010519491231002x", true},  // upper-cased before the check
      {"110101199003074477", true},
      {"110101199003074478", false},    // wrong check digit
      {"11010519491231002", false},     // 17 digits: no match
      {"010101199003074477", false},    // first digit outside 1-8
      {"ID110101199003074477", false},  // text before the number
      {"11010519491231002X13800138000", false},  // a valid number with text after it
      {" 11010519491231002x\t", true},   // trimmed and upper-cased
      {"110101199003074477 1", false},
      {"", false},
  };
  for (const auto& [number, valid] : cases) {
    EXPECT_EQ(UnitUtils::checkIdentify(engine.log(), number), valid) << number;
  }
}

TEST_F(RealNameChecksTest, NumberBehindOtherTextIsRefusedWithoutLoggingIt) {
  const std::string text = "--------------110101199003074477";
  EXPECT_FALSE(UnitUtils::checkIdentify(engine.log(), text));
  EXPECT_EQ(UnitUtils::normalizeIdentify(" 11010519491231002x "), "11010519491231002X");
  for (const auto& line : engine.log().captured()) {
    EXPECT_EQ(line.text.find("110101199003074477"), std::string::npos);
  }
}

TEST_F(RealNameChecksTest, TrimAndTypeTexts) {
  EXPECT_EQ(UnitUtils::trim("  张三\t"), "张三");
  EXPECT_EQ(UnitUtils::trim("\u3000张三\u3000"), "张三");
  EXPECT_EQ(UnitUtils::trim("   "), "");
  const std::pair<int, const char*> types[] = {{0, "未认证用户"},
                                               {1, "8岁以下未成年用户"},
                                               {2, "16岁以下未成年用户"},
                                               {3, "18岁以下未成年用户"},
                                               {4, "成年人用户"},
                                               {5, ""},
                                               {-1, ""}};
  for (const auto& [type, text] : types) EXPECT_EQ(UnitUtils::userTypeText(type), text) << type;
}

}  // namespace
}  // namespace game
