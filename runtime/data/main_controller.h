// The persistent settings object: sheet sources, dialogue mode, version strings, advert limits,
// links, the resource bundle and the sound-effect shortcuts.
#pragma once

#include <string>

#include "engine/assets/bundle.h"
#include "engine/reflect/class_registry.h"
#include "runtime/util/singleton.h"

namespace game {

enum class SetupLoadType { Remote = 0, Local = 1 };
enum class SerifLoadType { Remote = 0, Local = 1 };
enum class HintLoadType { Remote = 0, Local = 1 };
enum class SerifMode { Disp = 0, Hidden = 1 };

class MainController : public Singleton<MainController> {
  ENGINE_CLASS(MainController, Singleton<MainController>)

 public:
  MainController() = default;

  static constexpr const char* kBundleName = "myresources";

  // ---- fixed settings
  static constexpr SetupLoadType isSetupLoadType = SetupLoadType::Local;
  static constexpr SerifLoadType isSerifLoadType = SerifLoadType::Local;
  static constexpr HintLoadType isHintLoadType = HintLoadType::Local;
  static constexpr SerifMode isSerifMode = SerifMode::Disp;
  static constexpr bool DEBUGMODE = false;
  static constexpr const char* VERSION = "1.0.2";
  static constexpr const char* DBVERSION = "1.0.0";
  static constexpr const char* APPNAME = "tivu";
  static constexpr const char* APPNAMEEN = "entivu";
  static constexpr const char* BUNDLE = "org.tivu.campsite";
  static constexpr const char* DOMAIN = "tivu.example.org";
  static constexpr const char* MAIL_ADDRESS = "support@tivu.example.org";
  static constexpr const char* iOS_STORE_URL = "https://tivu.example.org/store/ios";
  static constexpr const char* ANDROID_STORE_URL = "https://tivu.example.org/store/android";
  static constexpr const char* DEVELOPPER_iOS_URL = "https://tivu.example.org/apps/ios";
  static constexpr const char* DEVELOPPER_ANDROID_URL = "https://tivu.example.org/apps/android";
  static constexpr const char* LINE_URL = "https://tivu.example.org/messenger";
  static constexpr const char* TWITTER_URL = "https://tivu.example.org/social";
  static constexpr const char* PRIVASY_URL = "https://tivu.example.org/privacy";
  static constexpr const char* ADMOB_IOS_REWARD_CODE = "";
  static constexpr const char* ADMOB_IOS_INTERSTITIAL_CODE = "";
  static constexpr const char* ADMOB_IOS_BANNER_CODE = "";
  static constexpr const char* ADMOB_IOS_RECTANGLE_CODE = "";
  static constexpr const char* ADMOB_ANDROID_REWARD_CODE = "";
  static constexpr const char* ADMOB_ANDROID_INTERSTITIAL_CODE = "";
  static constexpr const char* ADMOB_ANDROID_BANNER_CODE = "";
  static constexpr const char* ADMOB_ANDROID_RECTANGLE_CODE = "";
  static constexpr const char* FIVEIOSAPPID = "";
  static constexpr const char* FIVEANDROIDAPPID = "";
  static constexpr const char* SNSMESSAGE = "脱出ゲーム\nノワルの丘\nアプリURL = ";
  static constexpr float PAUSELIMITSECOUND = 10.0f;
  static constexpr float MENULIMITSECOUND = 10.0f;
  static constexpr int MENULIMITCOUNT = 3;

  // ---- state of the one instance
  // The resource bundle; null until loaded. Looked up by name each time, so the handle never
  // outlives the bundle service's copy.
  eng::Bundle* myresources() const;
  // Set once the bundle has been looked for (also when its file was missing).
  bool assetBundleComplete = false;
  // Set by the front end from its start-up settings.
  bool APPLY_CHECK = false;

  // Loads the bundle unless it is loaded, as the instance's first frame does.
  static void loadResource(eng::Engine& engine);

  // Sound-effect shortcuts: each asks the sound service to play its effect once.
  static void PlaySE_mokuzai_btn(eng::Engine& engine);
  static void PlaySE_mokuzai_open(eng::Engine& engine);
  static void PlaySE_panel_btn(eng::Engine& engine);
  static void PlaySE_tetu_btn(eng::Engine& engine);
  static void PlaySE_UI_btn(eng::Engine& engine);
  static void PlaySE_UI_keybord(eng::Engine& engine);
  static void PlaySE_UI_faild(eng::Engine& engine);

 protected:
  void start() override { load_bundle(); }

 private:
  void load_bundle();
  static void play_se(eng::Engine& engine, const char* name);
};

}  // namespace game
