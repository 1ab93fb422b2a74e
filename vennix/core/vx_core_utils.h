// `VXCoreUtils`: the framework's bridge to the publisher's Android utility classes, plus a few
// local helpers. Android calls go through the engine's bridge; the class handles are made on
// first use and kept for the engine's life, and the current activity is read anew on every
// call. Calls with a fallback swallow any failure (logged to the debug log only); the others
// let the bridge error reach the caller. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "vennix/core/game_conf.h"

namespace vennix {

class VXCoreUtils {
 public:
  class Encrypter;

  // ---- fallback on failure
  // In the editor no call is made: a warning "[title]desc" instead.
  static void ShowAlertDialog(eng::Engine& engine, const std::string& title,
                              const std::string& desc);
  static std::string ReadTextFileFromAssets(eng::Engine& engine, const std::string& fileName);
  static std::string EncodeBase64(eng::Engine& engine, const std::string& value);
  static std::string DecodeBase64(eng::Engine& engine, const std::string& value);
  static std::string GetDeviceCRC(eng::Engine& engine);   // "unknown" on failure
  static std::string GetAppName(eng::Engine& engine);     // "unknown" on failure
  static std::string GetAppVersion(eng::Engine& engine);  // "unknown" on failure
  static bool IsDebugVersion(eng::Engine& engine);
  static bool JoinQQGroup(eng::Engine& engine);

  // ---- failures reach the caller (eng::BridgeError)
  static void BroadcastCommand(eng::Engine& engine, int32_t code, const std::string& command);
  // Ends the application (the engine's frame loop ends after the quit notices).
  static void ExecApplicationQuit(eng::Engine& engine);
  // The share text is "desc url", or "【title】\ndesc url" when a title is given.
  static void SocialShare(eng::Engine& engine, const std::string& title, const std::string& desc,
                          const std::string& url, const std::string& imagePath);
  static bool IsAppOnDevice(eng::Engine& engine, const std::string& packageName);
  static std::vector<uint8_t> GetDataFromAssets(eng::Engine& engine, const std::string& fileName);
  static std::vector<uint8_t> GetDataFromAPK(eng::Engine& engine, const std::string& fileName);

  // ---- local
  // "GameConf.json" read and parsed on every call; any fault gives the defaults.
  static GameConf GetGameConf(eng::Engine& engine);
  // MD5 of the text's bytes as 32 lower-case hexadecimal digits.
  static std::string GetMD5Hash(const std::string& msg);
  // The system language is Simplified Chinese.
  static bool isChineseUser(eng::Engine& engine);

  static std::string ShareText(const std::string& title, const std::string& desc,
                               const std::string& url);
};

}  // namespace vennix
