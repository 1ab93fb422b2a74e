// Utility behaviour.
#include "frontend/ui/utilitie.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/paths.h"
#include "engine/bridge/bridge.h"
#include "engine/bridge/bridge_handle.h"
#include "engine/bridge/runtime_info.h"
#include "engine/core/screen_info.h"
#include "engine/http/http_client.h"
#include "engine/ui/image.h"
#include "frontend/ui/my_fade.h"
#include "frontend/ui/url_opener.h"
#include "runtime/data/main_controller.h"
#include "vennix/core/android_classes.h"
#include "vennix/core/vx_core_utils.h"
#include "vennix/web/publisher_host.h"

namespace game {

// Gathers the game's outward actions and two image fades. The link and mail helpers build an
// address and leave the opening to the engine's UrlOpener; the fades add a configured myFade to
// the target, which then runs by itself. Both share operations end in share, which crosses the
// bridge: the Android one first copies the icon to the data directory in a routine, the iOS one
// passes the packaged path directly.
void Utilitie::describe(eng::ClassBuilder<Utilitie>& c) {
  c.op("Android_sns_Send", &Utilitie::Android_sns_Send)
      .op("iOS_sns_Send", &Utilitie::iOS_sns_Send)
      .op("OnClickCadpa", &Utilitie::OnClickCadpa);
}

void Utilitie::sns_open(eng::Engine& engine, const std::string& name) {
  // For any other name the address stays empty, and UrlOpener never gives an empty one to the
  // system browser.
  std::string url;
  if (name == "line") url = MainController::LINE_URL;
  if (name == "twitter") url = MainController::TWITTER_URL;
  engine.service<UrlOpener>().open(url);
}

void Utilitie::store_open(eng::Engine& engine) {
  engine.service<UrlOpener>().open(MainController::ANDROID_STORE_URL);
}

void Utilitie::privacy_open(eng::Engine& engine) {
  engine.service<UrlOpener>().open(engine.service<vennix::PublisherHost>().url() + kPrivacyPath);
}

// A failure in the broadcast ends as a warning here, so it does not reach whoever invoked the
// operation.
void Utilitie::OnClickCadpa() {
  try {
    vennix::VXCoreUtils::BroadcastCommand(engine(), 1000, "OnClickCadpa");
  } catch (const std::exception& e) {
    log().warning(std::string("OnClickCadpa: ") + e.what());
  }
}

// The switch has no default; kUnknown and values outside the list both reach the final return.
std::string Utilitie::SystemLanguageName(eng::Engine& engine) {
  switch (engine.service<eng::RuntimeInfo>().system_language()) {
    case eng::SystemLanguage::kEnglish:
      return "English";
    case eng::SystemLanguage::kJapanese:
      return "Japanese";
    case eng::SystemLanguage::kChineseSimplified:
      return "ChineseSimplified";
    case eng::SystemLanguage::kChineseTraditional:
      return "ChineseTraditional";
    case eng::SystemLanguage::kUnknown:
      break;
  }
  return "Unknown";
}

// Subject and body are encoded separately, so the line breaks, spaces and Japanese text in them
// cannot break the query, while the "&" and "=" that divide its parts stay literal.
std::string Utilitie::MailAddress(eng::Engine& engine) {
  std::string body = "\n\n---------以下の内容はそのままで---------\n";
  body += std::string("OS       : ") + "Android" + "\n";
  body += std::string("アプリ       : ") + MainController::APPNAME + "\n";
  body += std::string("version      : ") + MainController::VERSION + "\n";
  body += "Language : " + SystemLanguageName(engine) + "\n";
  return std::string("mailto:") + MainController::MAIL_ADDRESS +
         "?subject=" + eng::url_encode("お問い合わせ") + "&body=" + eng::url_encode(body);
}

void Utilitie::OpenMailer(eng::Engine& engine) {
  engine.service<UrlOpener>().open(MailAddress(engine));
}

void Utilitie::FireLog(eng::Engine&, const std::string&) {}

// The image is checked first because the fader has nothing to draw on without one. The fade begins
// at the image's present alpha: from 0, steps of 0.01 take about 100 frames.
void Utilitie::FadeIn(eng::SceneObject& target) {
  if (!target.get_component<eng::Image>()) {
    target.engine().log().debug("Fadein imageがついていない為FadeInできませんでした。");
    return;
  }
  myFade& fade = target.add_component<myFade>();
  fade.speed = 0.01f;
  fade.isFadeIn = true;
}

// The destroy flag is passed on to the fader, which removes the whole target object, not just the
// image, once the fade has ended.
void Utilitie::FadeOut(eng::SceneObject& target, bool destroy) {
  if (!target.get_component<eng::Image>()) {
    target.engine().log().debug("Fadeout imageがついていない為FadeOutできませんでした。");
    return;
  }
  myFade& fade = target.add_component<myFade>();
  fade.speed = 0.01f;
  fade.isFadeOut = true;
  fade.isFinishDestroy = destroy;
}

// The match is case-sensitive and may fall anywhere in the model name, so "iPad13,4" counts.
bool Utilitie::IsIPad(eng::Engine& engine) {
  return engine.service<eng::ScreenInfo>().device_model().find("iPad") != std::string::npos;
}

// The dialog call takes the current activity as its first argument, so that is fetched beforehand.
// A failure in either bridge step is logged as a warning and not thrown to the caller.
void Utilitie::share(eng::Engine& engine, const std::string& text, const std::string& image_path) {
  try {
    auto activity = eng::BridgeClass(engine, std::string(eng::kPlayerClassName))
                        .get_static<eng::BridgeObject>("currentActivity");
    eng::BridgeClass(engine, vennix::kUtilityClassName)
        .call_static("openShareDialog", activity, text, image_path);
  } catch (const std::exception& e) {
    engine.log().warning(std::string("share sheet: ") + e.what());
  }
}

// Returns before the share has happened, as the routine waits a frame before it reads the icon.
void Utilitie::Android_sns_Send() {
  start_routine(android_send(), "android_send");
}

eng::Routine Utilitie::android_send() {
  auto& paths = engine().service<eng::Paths>();
  std::filesystem::path source = paths.streaming_assets_dir() / kIconFile;
  // The packaged file is read like a web request: its bytes arrive on a later frame.
  co_await eng::next_frame();
  std::string bytes;
  if (std::ifstream in{source, std::ios::binary}) {
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } else {
    // An unreadable icon does not end the routine: the bytes stay empty, and the file is still
    // written and shared.
    log().warning("share: the game icon " + source.string() + " cannot be read");
  }
  // Opening an output stream does not create missing directories, so this has to come before the
  // write.
  paths.ensure_data_dir();
  std::filesystem::path written = paths.data_dir() / kIconFile;
  // The unnamed stream is closed at the end of this statement, so the file is flushed before share
  // passes on its path.
  std::ofstream(written, std::ios::binary | std::ios::trunc) << bytes;
  share(engine(), std::string(MainController::SNSMESSAGE) + MainController::ANDROID_STORE_URL,
        written.string());
}

void Utilitie::iOS_sns_Send() {
  auto& paths = engine().service<eng::Paths>();
  share(engine(), std::string(MainController::SNSMESSAGE) + MainController::iOS_STORE_URL,
        (paths.streaming_assets_dir() / kIconFile).string());
}

}  // namespace game
