// The kit's texts: the shipped defaults and their replacement by the server's table.
#include <gtest/gtest.h>

#include "antiaddiction/core/common_config.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CommonConfig;

// Each test gets its own fixture and engine, so texts replaced in one test do not show in the
// next.
class ViewConfigTest : public testsupport::EngineTest {};

TEST_F(ViewConfigTest, DefaultsAreTheShippedTexts) {
  const CommonConfig& config = CommonConfig::getInstance(engine);
  EXPECT_EQ(config.getMentionTitle(), "温馨提示");
  EXPECT_EQ(config.getMentionTitle2(), "健康游戏提示");
  // The mark #分钟# is part of the stored text, and the getter returns it unfilled.
  EXPECT_EQ(config.getStrictRemainMessage(),
            "您当前为未成年账号，距离健康保护时间还剩余#分钟#，请注意适当休息。");
  EXPECT_EQ(config.getDenyLoginMessage(),
            "您处于禁用时间段登陆，系统将强制下线休息，请合理安排游戏时间，注意休息。");
  EXPECT_FALSE(config.enablePopupTips);
  EXPECT_FALSE(config.useSimulateLoginData);
  EXPECT_EQ(config.simulateLoginAge, 11);
  EXPECT_EQ(config.simulateLoginRestrictType, 2);
  // Repeated calls for one engine return the same object, so a reference may be kept.
  EXPECT_EQ(&CommonConfig::getInstance(engine), &config);
}

TEST_F(ViewConfigTest, ServerTableReplacesOnlyTheKnownKeysItCarries) {
  CommonConfig& config = CommonConfig::getInstance(engine);
  const std::string unidentify = config.getUnidentifyMessage();
  // A null table is accepted and changes nothing.
  config.updateFromMaps(nullptr);
  EXPECT_EQ(config.getMentionTitle2(), "健康游戏提示");

  // Two keys name settings that are not texts, so a server table cannot change them. The braces
  // and %s are taken literally, not as a format.
  CommonConfig::TextTable table{{"mentionTitle2", "X"},
                                {"strictLimitMessage", "{0} %s"},
                                {"mentionMessage", ""},
                                {"bundleId", "not-a-text"},
                                {"enablePopupTips", "true"}};
  config.updateFromMaps(&table);
  EXPECT_EQ(config.getMentionTitle2(), "X");
  EXPECT_EQ(config.getStrictLimitMessage(), "{0} %s");
  // An empty text in the table does replace the default. HttpService::getMessages leaves empty
  // texts out of its tables, so replies do not blank a text this way.
  EXPECT_EQ(config.getMentionMessage(), "");
  EXPECT_EQ(config.getUnidentifyMessage(), unidentify);
  EXPECT_EQ(config.bundleId, "");
  EXPECT_FALSE(config.enablePopupTips);
}

TEST_F(ViewConfigTest, EachEngineHasItsOwnTexts) {
  eng::Engine other;
  CommonConfig::TextTable table{{"mentionTitle", "Y"}};
  // The configuration belongs to the engine it is asked for, so this update must not reach the
  // fixture's engine.
  CommonConfig::getInstance(other).updateFromMaps(&table);
  EXPECT_EQ(CommonConfig::getInstance(other).getMentionTitle(), "Y");
  EXPECT_EQ(CommonConfig::getInstance(engine).getMentionTitle(), "温馨提示");
}

}  // namespace
