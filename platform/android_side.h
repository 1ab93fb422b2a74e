// Stand-in for the Android side of the publisher's layer: the classes the framework reaches
// through the engine's bridge (utility class, APK utilities, advert layer, link opener, the
// activity with its files folder, the region plug-in), their settings, and the controls and
// recorders tests use. One per engine instance (an engine service); `install` sets it up.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bridge/bridge_value.h"
#include "engine/core/engine.h"
#include "platform/ad_answer.h"

namespace platform {

// Full names of the classes of the Android side.
inline constexpr const char* kUtilityClass = "com.tarvik.vxjniutils.vxcoreutils.VXCoreUtils";
inline constexpr const char* kApkUtilityClass = "com.tarvik.vxjniutils.vxcoreutils.apk.VXApkUtils";
inline constexpr const char* kAdLayerClass =
    "com.tarvik.vennix_adsdk.vxadsdkenginebridge.EngineBridge";
inline constexpr const char* kLinkOpenerClass = "com.tarvik.vxjniutils.vxcoreutils.VXLinkOpener";
inline constexpr const char* kRegionPluginClass = "com.aak.regionplugin.AAKRegionDetection";
inline constexpr const char* kActivityClass = "com.tivu.engine.player.EngineActivity";
inline constexpr const char* kFileClass = "java.io.File";

// The packaged assets and the package file the build makes of them.
std::filesystem::path default_assets_dir();
std::filesystem::path default_package_path();

struct AndroidSettings {
  // Folder `readTextFileFromAssets` and `getDataFromAssets` read from.
  std::filesystem::path assets_dir = default_assets_dir();
  // The package file (the engine's data path), a ZIP archive holding the assets.
  std::filesystem::path package_path = default_package_path();
  // The activity's private files folder, made when first asked for; empty: "files" in the
  // engine's persistent data folder.
  std::filesystem::path files_dir;
  std::string device_crc = "5d41402a";
  std::string app_name = "tivu";
  std::string app_version = "1.0.0";
  bool debug_version = false;
  bool join_qq_group = false;
  std::vector<std::string> installed_packages;
  std::string region_code = "JP";
  // Used for a show when no scripted answer is waiting.
  AdAnswer default_ad_answer = AdAnswer::shown(1);
};

struct AlertRecord {
  std::string title, text;
};
struct BroadcastRecord {
  int32_t code;
  std::string command;
};
struct ShareRecord {
  std::string text, image_path;
};
struct CustomEventRecord {
  std::string event_id, json;
};

class AndroidSide : public eng::EngineService {
 public:
  explicit AndroidSide(eng::Engine& engine);
  ~AndroidSide() override;

  eng::Engine& engine() const { return engine_; }
  AndroidSettings& settings() { return settings_; }

  // ---- test controls
  // Every call of `method` (any class; "<init>" for constructors, field names for fields)
  // throws on the Android side until the failure is cleared.
  void fail(std::string method, std::string message = "injected failure");
  void clear_failure(std::string_view method);
  void clear_failures() { failures_.clear(); }
  // Removes a class from the bridge (a missing plug-in) or puts it back.
  void set_class_present(std::string_view name, bool present);
  // Answers for the next shows, in order; the default answer follows when they run out.
  void script_ad_answer(AdAnswer answer) { ad_answers_.push_back(std::move(answer)); }

  // ---- recorders
  std::vector<AlertRecord> alerts;
  std::vector<BroadcastRecord> broadcasts;
  std::vector<ShareRecord> shares;
  std::vector<std::string> links;
  std::vector<CustomEventRecord> custom_events;
  std::vector<std::string> ad_calls;  // every advert layer method called, with its argument
  int quit_calls = 0;

  // ---- used by the stand-in classes
  // Throws the injected failure of `method`, if any.
  void check(std::string_view method) const;
  // Schedules the messages of the next answer for a show made now.
  void answer_show();
  std::filesystem::path files_dir();

 private:
  struct PendingMessage {
    uint64_t due_frame;
    std::string object, message;
  };
  // Posts the messages due by `frame` (they arrive at that frame's queue drain).
  void deliver_due(uint64_t frame);
  void register_all();

  eng::Engine& engine_;
  AndroidSettings settings_;
  std::vector<std::shared_ptr<eng::BridgeClassImpl>> classes_;  // all, present or not
  std::map<std::string, std::string, std::less<>> failures_;
  std::deque<AdAnswer> ad_answers_;
  std::vector<PendingMessage> pending_;
  int hook_ = 0;
};

// Sets up the Android side for the engine: the stand-in classes on its bridge, the settings,
// and the engine reporting Android (not the editor) with the package file as its data path.
AndroidSide& install(eng::Engine& engine, AndroidSettings settings = {});

}  // namespace platform
