// `CommonConfig`: the kit's user-facing texts and switches, one per engine; the server may
// replace the texts for the rest of the run.
#pragma once

#include <map>
#include <string>

#include "engine/core/engine.h"

namespace game {

class CommonConfig : public eng::EngineService {
 public:
  using TextTable = std::map<std::string, std::string>;

  explicit CommonConfig(eng::Engine&) {}
  static CommonConfig& getInstance(eng::Engine& engine) { return engine.service<CommonConfig>(); }

  // The application id given to the kit's entry.
  std::string bundleId;

  std::string mentionMessage =
      "根据《国家新闻出版署关于防止未成年人沉迷网络游戏工作的通知》以及《国家新闻出版署关于进一步严格管理切实防止未成年人沉迷网络游戏的通知》。";
  std::string unidentifyMessage =
      "您当前为未实名账号。根据《国家新闻出版署关于防止未成年人沉迷网络游戏工作的通知》以及《国家新闻出版署关于进一步严格管理切实防止未成年人沉迷网络游戏的通知》），需要登记实名信息后才可进行游戏。";
  std::string strictLoginMessage =
      "您当前为未成年账号。未成年人用户仅可周五、周六、周日和法定节假日每日20时至21时体验游戏，其他时间段禁用，请合理安排游戏时间，做适当身体活动。";
  std::string denyLoginMessage =
      "您处于禁用时间段登陆，系统将强制下线休息，请合理安排游戏时间，注意休息。";
  // "#分钟#" stands for the minutes left.
  std::string strictRemainMessage =
      "您当前为未成年账号，距离健康保护时间还剩余#分钟#，请注意适当休息。";
  std::string strictLimitMessage =
      "您已处于禁用时间段，系统将强制下线休息，请合理安排游戏时间，注意休息。";
  std::string mentionTitle = "温馨提示";
  std::string mentionTitle2 = "健康游戏提示";

  // The countdown tip animates only when true.
  bool enablePopupTips = false;
  // Login replies are overridden with the simulated age and restriction when true (tests).
  bool useSimulateLoginData = false;
  int simulateLoginAge = 11;
  int simulateLoginRestrictType = 2;

  const std::string& getMentionMessage() const { return mentionMessage; }
  const std::string& getUnidentifyMessage() const { return unidentifyMessage; }
  const std::string& getStrictLoginMessage() const { return strictLoginMessage; }
  const std::string& getDenyLoginMessage() const { return denyLoginMessage; }
  const std::string& getStrictRemainMessage() const { return strictRemainMessage; }
  const std::string& getStrictLimitMessage() const { return strictLimitMessage; }
  const std::string& getMentionTitle() const { return mentionTitle; }
  const std::string& getMentionTitle2() const { return mentionTitle2; }

  // Each known text key present in `maps` replaces its field; null changes nothing. The
  // replacements are not stored.
  void updateFromMaps(const TextTable* maps);
};

}  // namespace game
