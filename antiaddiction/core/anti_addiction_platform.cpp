// The countdown's warnings, label and deny notice on the kit's canvas.
#include "antiaddiction/core/anti_addiction_platform.h"

#include <memory>
#include <string>

#include "antiaddiction/core/anti_addiction_core.h"
#include "antiaddiction/core/common_config.h"
#include "antiaddiction/core/kit_log.h"
#include "antiaddiction/view/aak_root.h"
#include "antiaddiction/view/limit_tip_dialog.h"

namespace game {

namespace {

// Shows the player how the countdown stands: a warning tip and a label while time remains, and a
// notice leading to the exit when it has run out. The text depends on the core's current user and
// on the config, whose minutes placeholder is filled in here. The label also waits for inGameplay,
// which the core sets when the login notice is closed.
std::string replaced(std::string text, const std::string& what, const std::string& with) {
  // The search goes on behind the inserted text, so a replacement containing the pattern cannot
  // loop. The pattern must not be empty.
  for (size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

}  // namespace

void AntiAddictionPlatform::showCountTimePop(eng::Engine& engine, int seconds) {
  kit_warning(engine.log(), "showCountTimePop seconds = " + std::to_string(seconds));
  UserData* user = AntiAddictionCore::getInstance(engine).getCurrentUser();
  if (!user) return;
  if (seconds <= 0) {
    dismissCountTimePop(engine);
    return;
  }
  const CommonConfig& config = CommonConfig::getInstance(engine);
  std::string text;
  if (user->accountType <= 0) {
    text = kUnregisteredTip;
  } else if (seconds > 60) {
    // Rounds up to whole minutes: 61 and 120 seconds both give 2, 121 gives 3. At 60 or below the
    // limit text is used instead.
    const int minutes = (seconds - 1) / 60 + 1;
    text = replaced(config.getStrictRemainMessage(), "#分钟#", std::to_string(minutes) + "分钟");
  } else {
    text = config.getStrictLimitMessage();
  }
  if (AAKRoot* root = AAKRoot::GetInstance(engine)) root->updatePopupTip(kTipTitle, text);
}

void AntiAddictionPlatform::showDenyPopup(eng::Engine& engine) {
  LimitTipDialog::forceClose(engine);
  dismissCountTimePop(engine);
  AntiAddictionCore& core = AntiAddictionCore::getInstance(engine);
  const CommonConfig& config = CommonConfig::getInstance(engine);
  UserData* user = core.getCurrentUser();
  // Without a user the window has still ended: the time-limit notice, never a silent go-on.
  const bool unregistered = user && user->accountType <= 0;
  eng::Engine* e = &engine;
  // Serves both buttons, so neither answer leads back to play.
  auto exit = [e] { AntiAddictionCore::getInstance(*e).handleExit(); };
  LimitTipDialog::showLimitTipDialog(
      engine, unregistered ? e_DialogType::REAL_NAME_REGISTER : e_DialogType::TIME_LIMIT, 1,
      config.getMentionTitle(),
      unregistered ? config.getUnidentifyMessage()
                   : config.getMentionMessage() + config.getStrictLimitMessage(),
      std::make_shared<OnLimitDialogListener>(exit, exit));
}

void AntiAddictionPlatform::updateCountDownTips(eng::Engine& engine, int seconds) {
  // With 90 seconds left but the login notice still open, 0 is passed and the label stays hidden.
  const int shown = of(engine).inGameplay ? seconds : 0;
  AAKRoot* root = shown > 0 ? AAKRoot::GetInstance(engine) : AAKRoot::live(engine);
  if (root) root->updateCountDownTips(shown);
}

void AntiAddictionPlatform::dismissCountTimePop(eng::Engine& engine) {
  if (AAKRoot* root = AAKRoot::live(engine)) root->dismissCountTimePop();
}

}  // namespace game
