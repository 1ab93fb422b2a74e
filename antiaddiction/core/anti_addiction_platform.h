// `AntiAddictionPlatform`: the glue between the countdown and the kit's canvas: the warnings,
// the label, the tip and the deny notice. One per engine; main thread only.
#pragma once

#include "engine/core/engine.h"

namespace game {

class AntiAddictionPlatform : public eng::EngineService {
 public:
  static constexpr const char* kTipTitle = "温馨提醒";
  static constexpr const char* kUnregisteredTip =
      "您尚未登记实名认证信息，需要登记实名信息后才可进行游戏。";

  explicit AntiAddictionPlatform(eng::Engine&) {}
  static AntiAddictionPlatform& of(eng::Engine& engine) {
    return engine.service<AntiAddictionPlatform>();
  }

  // The login notice has been closed, so the countdown label may show.
  bool inGameplay = false;

  static void SetLoginComplete(eng::Engine& engine, bool complete) {
    of(engine).inGameplay = complete;
  }
  static void showCountTimePop(eng::Engine& engine, int seconds);
  // Closes any notice and hides the tip; then the notice that offers only the exit (and the
  // switch of account), also when there is no current user.
  static void showDenyPopup(eng::Engine& engine);
  // The label, hidden until the login notice has been closed.
  static void updateCountDownTips(eng::Engine& engine, int seconds);
  static void dismissCountTimePop(eng::Engine& engine);
  static void dismissCountTimePopSimple(eng::Engine& engine) { dismissCountTimePop(engine); }
};

}  // namespace game
