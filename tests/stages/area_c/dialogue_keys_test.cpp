// Every dialogue block that area C's scripts and the code locks start has its lines in the
// shipped dialogue sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace areac {
namespace {

std::set<std::string> block_keys() {
  std::ifstream in(std::filesystem::path(TIVU_SOURCE_DIR) / "content" / "sheets" / "STAGE.csv");
  std::set<std::string> keys;
  std::string line;
  while (std::getline(in, line)) keys.insert(line.substr(0, line.find(',')));
  return keys;
}

TEST(AreaCDialogue, EveryStartedBlockIsInTheSheet) {
  const std::set<std::string> keys = block_keys();
  for (const char* key :
       {"テント禁止共通", "STAGE11_テント解錠", "STAGE4_ささくれ", "STAGE4_焚き火On",
        "STAGE5_オイル使用", "STAGE5_ランタン設置", "STAGE5_マッチ使用禁止", "STAGE5_吊り下げ禁止",
        "STAGE5_ランタン飾り0", "STAGE5_ランタン飾り1", "STAGE6_ベーコン調理開始",
        "STAGE6_ステーキ調理開始", "STAGE6_はまぐり調理開始", "STAGE6_サーモン調理開始",
        "STAGE7_飯盒設置", "料理未完成", "STAGE8_お湯入手禁止", "STAGE6_手持ちMAX",
        "STAGE10_焚き火弱い", "STAGE10_薪を足した", "get_item_hot_water", "get_item_bacon",
        "get_item_salmon", "get_item_hamaguri", "get_item_meat", "get_item_water",
        "get_item_toolbox_open"})
    EXPECT_TRUE(keys.count(key)) << key;
}

}  // namespace
}  // namespace areac
