// `XPlayerPrefs`: the framework's typed preferences (integers, floats, booleans, texts,
// 2-vectors and 3-vectors under case-insensitive keys), kept in memory and saved as
// "xplayerprefs.sav" in the Android activity's private files folder. It loads itself on the
// first operation; callers save after their changes, and `XPlayerPrefsAppListener` saves on quit
// and when focus is lost while paused. The store is kept per engine. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "vennix/prefs/x_player_prefs_save_model.h"

namespace vennix {

class XPlayerPrefs {
 public:
  static constexpr const char* SaveFileName = "xplayerprefs.sav";

  // The lazy load (once; a failure to find the private folder reaches the caller and the next
  // operation tries again).
  static void Init(eng::Engine& engine);

  // Setters mark the store changed; the Try forms log a failure as an error and answer false.
  static void SetInt(eng::Engine& engine, const std::string& key, int32_t value);
  static void SetFloat(eng::Engine& engine, const std::string& key, float value);
  static void SetBool(eng::Engine& engine, const std::string& key, bool value);
  static void SetString(eng::Engine& engine, const std::string& key, const std::string& value);
  static void SetVector2(eng::Engine& engine, const std::string& key, float x, float y);
  static void SetVector3(eng::Engine& engine, const std::string& key, float x, float y, float z);
  static bool TrySetInt(eng::Engine& engine, const std::string& key, int32_t value);
  static bool TrySetFloat(eng::Engine& engine, const std::string& key, float value);
  static bool TrySetBool(eng::Engine& engine, const std::string& key, bool value);
  static bool TrySetString(eng::Engine& engine, const std::string& key, const std::string& value);
  static bool TrySetVector2(eng::Engine& engine, const std::string& key, float x, float y);
  static bool TrySetVector3(eng::Engine& engine, const std::string& key, float x, float y, float z);

  static int32_t GetInt(eng::Engine& engine, const std::string& key, int32_t defaultValue = 0);
  static float GetFloat(eng::Engine& engine, const std::string& key, float defaultValue = 0);
  static std::string GetString(eng::Engine& engine, const std::string& key,
                               const std::string& defaultValue = "");
  static eng::Vec2 GetVector2(eng::Engine& engine, const std::string& key, float x = 0,
                              float y = 0);
  static eng::Vec3 GetVector3(eng::Engine& engine, const std::string& key, float x = 0, float y = 0,
                              float z = 0);

  static bool HasKey(eng::Engine& engine, const std::string& key);
  static void DeleteKey(eng::Engine& engine, const std::string& key);
  // Empties every table and saves.
  static void DeleteAll(eng::Engine& engine);
  // Saves to the private folder; the completion logs "XPlayerPref Data saved.".
  static void Save(eng::Engine& engine);

  // The activity's private files folder (canonical); a bridge failure reaches the caller.
  static std::string GetSaveDirectory(eng::Engine& engine);
  static std::string GetSavePath(eng::Engine& engine);

  // The facade's load flag, and the model (loaded first).
  static bool isLoaded(eng::Engine& engine);
  static XPlayerPrefsSaveModel& saveModel(eng::Engine& engine);
};

}  // namespace vennix
