// The framework's Android utility calls and local helpers.
#include "vennix/core/vx_core_utils.h"

#include <openssl/evp.h>

#include <optional>

#include "engine/bridge/bridge.h"
#include "engine/bridge/bridge_handle.h"
#include "engine/bridge/runtime_info.h"
#include "vennix/core/android_classes.h"
#include "vennix/core/framework_utils.h"
#include "vennix/core/text_utils.h"

namespace vennix {

namespace {

// The class handles of one engine, made on first use.
class Handles : public eng::EngineService {
 public:
  // Stores the engine only; no bridge class is looked up until one of the getters is called.
  explicit Handles(eng::Engine& engine) : engine_(engine) {}
  const eng::BridgeClass& utils() { return get(utils_, kUtilityClassName); }
  const eng::BridgeClass& apk() { return get(apk_, kApkUtilityClassName); }
  const eng::BridgeClass& player() { return get(player_, std::string(eng::kPlayerClassName)); }

 private:
  // Fills the slot on the first call and returns the same handle afterwards. If making the handle
  // throws, the slot stays empty and the next call tries again. The returned reference points into
  // this service, so it must not outlive it.
  const eng::BridgeClass& get(std::optional<eng::BridgeClass>& slot, const std::string& name) {
    if (!slot) slot.emplace(engine_, name);
    return *slot;
  }
  eng::Engine& engine_;
  // Separate optionals let each class be looked up on its own: a call that needs only `utils()`
  // does not require the APK utility class to be present.
  std::optional<eng::BridgeClass> utils_, apk_, player_;
};

Handles& handles(eng::Engine& engine) {
  return engine.service<Handles>();
}

// The activity is fetched for each call because Android can destroy and recreate it, which would
// leave a stored one stale.
eng::BridgeObject activity(eng::Engine& engine) {
  return handles(engine).player().get_static<eng::BridgeObject>("currentActivity");
}

// Runs a bridge call; any failure is logged to the debug log and gives `fallback`.
template <typename R, typename Fn>
R swallowed(eng::Engine& engine, const char* method, R fallback, Fn&& fn) {
  // `R` is deduced from `fallback`, which is why callers pass `std::string("unknown")`: a bare
  // literal would make `R` a `const char*`, and the string result could not be returned. Handle
  // creation and the activity lookup happen inside `fn`, so their failures are caught as well.
  try {
    return fn();
  } catch (const std::exception& e) {
    engine.log().debug(std::string("[VXCoreUtils] ") + method + ": " + e.what());
    return fallback;
  }
}

}  // namespace

void VXCoreUtils::ShowAlertDialog(eng::Engine& engine, const std::string& title,
                                  const std::string& desc) {
  if (engine.service<eng::RuntimeInfo>().is_editor()) {
    engine.log().warning("[" + title + "]" + desc);
    return;
  }
  // The bridge call has no result, so a dummy 0 serves as both fallback and return value:
  // `swallowed` takes a parameter of type `R`, which cannot be void.
  swallowed(engine, "showAlertDialog", 0, [&] {
    handles(engine).utils().call_static("showAlertDialog", activity(engine), title, desc);
    return 0;
  });
}

// An empty result can mean an empty file or a failed read; only the debug log tells them apart.
// `GetGameConf` relies on this, since empty text leads it to the defaults.
std::string VXCoreUtils::ReadTextFileFromAssets(eng::Engine& engine, const std::string& fileName) {
  return swallowed(engine, "readTextFileFromAssets", std::string(), [&] {
    return handles(engine).utils().call_static<std::string>("readTextFileFromAssets",
                                                            activity(engine), fileName);
  });
}

std::string VXCoreUtils::EncodeBase64(eng::Engine& engine, const std::string& value) {
  return swallowed(engine, "encodeBase64", std::string(), [&] {
    return handles(engine).utils().call_static<std::string>("encodeBase64", value);
  });
}

// An empty string is also the failure value, so callers cannot tell a failed decode from an empty
// text.
std::string VXCoreUtils::DecodeBase64(eng::Engine& engine, const std::string& value) {
  return swallowed(engine, "decodeBase64", std::string(), [&] {
    return handles(engine).utils().call_static<std::string>("decodeBase64", value);
  });
}

std::string VXCoreUtils::GetDeviceCRC(eng::Engine& engine) {
  return swallowed(engine, "getDeviceCRC", std::string("unknown"), [&] {
    return handles(engine).utils().call_static<std::string>("getDeviceCRC", activity(engine));
  });
}

std::string VXCoreUtils::GetAppName(eng::Engine& engine) {
  return swallowed(engine, "getAppName", std::string("unknown"), [&] {
    return handles(engine).utils().call_static<std::string>("getAppName", activity(engine));
  });
}

std::string VXCoreUtils::GetAppVersion(eng::Engine& engine) {
  return swallowed(engine, "getAppVersion", std::string("unknown"), [&] {
    return handles(engine).utils().call_static<std::string>("getAppVersion", activity(engine));
  });
}

// A failed call also reads as false, so a debug build is reported only when the bridge confirms
// it.
bool VXCoreUtils::IsDebugVersion(eng::Engine& engine) {
  return swallowed(engine, "isDebugVersion", false, [&] {
    return handles(engine).utils().call_static<bool>("isDebugVersion", activity(engine));
  });
}

bool VXCoreUtils::JoinQQGroup(eng::Engine& engine) {
  // This is an instance method of the current activity, not a static of the utility class, so it
  // works only if that activity has `joinQQGroup`.
  return swallowed(engine, "joinQQGroup", false,
                   [&] { return activity(engine).call<bool>("joinQQGroup"); });
}

// Called without `swallowed`, so a missing class, a missing activity or a failing method throws to
// the caller.
void VXCoreUtils::BroadcastCommand(eng::Engine& engine, int32_t code, const std::string& command) {
  handles(engine).utils().call_static("broadcastCommand", activity(engine), code, command);
}

void VXCoreUtils::ExecApplicationQuit(eng::Engine& engine) {
  handles(engine).utils().call_static("execApplicationQuit");
}

// The space before the link is added even when `url` is empty: title "A", desc "B" and no link
// give "【A】", a line break, then "B ".
std::string VXCoreUtils::ShareText(const std::string& title, const std::string& desc,
                                   const std::string& url) {
  if (title.empty()) return desc + " " + url;
  return "【" + title + "】\n" + desc + " " + url;
}

void VXCoreUtils::SocialShare(eng::Engine& engine, const std::string& title,
                              const std::string& desc, const std::string& url,
                              const std::string& imagePath) {
  // The title, description and link travel as one combined text, while the image path is passed on
  // as given, without a check that the file exists.
  handles(engine).utils().call_static("openShareDialog", activity(engine),
                                      ShareText(title, desc, url), imagePath);
}

bool VXCoreUtils::IsAppOnDevice(eng::Engine& engine, const std::string& packageName) {
  return handles(engine).utils().call_static<bool>("isAppOnDevice", activity(engine), packageName);
}

// Uses the APK utility class rather than the one behind `ReadTextFileFromAssets`. Unlike that call
// it has no fallback, so a failed read throws instead of looking like an empty file.
std::vector<uint8_t> VXCoreUtils::GetDataFromAssets(eng::Engine& engine,
                                                    const std::string& fileName) {
  return handles(engine).apk().call_static<eng::BridgeBytes>("getDataFromAssets", activity(engine),
                                                             fileName);
}

std::vector<uint8_t> VXCoreUtils::GetDataFromAPK(eng::Engine& engine, const std::string& fileName) {
  return handles(engine).apk().call_static<eng::BridgeBytes>("getDataFromAPK", activity(engine),
                                                             fileName);
}

// Faults arrive in two ways. A failed read, blank text, JSON null or a member of the wrong type
// makes `JsonDeserialize` return nullopt, while malformed text such as "{" throws a parse error
// that is caught here. Both end at a fresh `GameConf`, so values read before a bad member are
// dropped. A valid {"ShowFcm": false} changes that switch alone.
GameConf VXCoreUtils::GetGameConf(eng::Engine& engine) {
  try {
    std::string text = ReadTextFileFromAssets(engine, "GameConf.json");
    if (auto conf = FrameworkUtils::JsonDeserialize<GameConf>(text)) return *conf;
  } catch (const std::exception& e) {
    engine.log().debug(std::string("[VXCoreUtils] GameConf.json: ") + e.what());
  }
  return GameConf{};
}

std::string VXCoreUtils::GetMD5Hash(const std::string& msg) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  // `EVP_Digest` writes the digest's real size here, 16 bytes for MD5. The buffer has room for the
  // largest digest, so only the first `length` bytes may be turned into text.
  unsigned int length = 0;
  EVP_Digest(msg.data(), msg.size(), digest, &length, EVP_md5(), nullptr);
  return to_hex_lower(digest, length);
}

// Matches one language value exactly, so every other system language gives false. It reads the
// language setting, not the player's region.
bool VXCoreUtils::isChineseUser(eng::Engine& engine) {
  return engine.service<eng::RuntimeInfo>().system_language() ==
         eng::SystemLanguage::kChineseSimplified;
}

}  // namespace vennix
