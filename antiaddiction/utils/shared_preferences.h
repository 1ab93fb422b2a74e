// `SharedPreferences`: the kit's own persistent key-value store (texts, whole numbers, real
// numbers, flags), kept as "aak.dat" in the persistent data folder: the model's JSON scrambled
// with the store's codeword (`StoreSettings`). The model loads on first use and stays in memory;
// the file is always scrambled and every change rewrites it whole through "aak.dat~" at once.
// Reads find a key ignoring (ASCII) case; sets, finds and deletes match it exactly. One store
// per engine instance; main thread only. File-system failures are thrown to the caller.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace game {

class SharedPreferences {
 public:
  static constexpr const char* SaveFileName = "aak.dat";

  static void SetString(eng::Engine& engine, const std::string& key, const std::string& value);
  static std::string GetString(eng::Engine& engine, const std::string& key,
                               const std::string& defaultValue = "");
  static void SetInt(eng::Engine& engine, const std::string& key, int32_t value);
  static int32_t GetInt(eng::Engine& engine, const std::string& key, int32_t defaultValue = 0);
  // Throws std::invalid_argument for a value that is not finite (the file cannot hold it).
  static void SetFloat(eng::Engine& engine, const std::string& key, float value);
  static float GetFloat(eng::Engine& engine, const std::string& key, float defaultValue = 0);
  static void SetBool(eng::Engine& engine, const std::string& key, bool value);
  static bool GetBool(eng::Engine& engine, const std::string& key, bool defaultValue = false);

  // Over all four lists, or over one.
  static bool HasKey(eng::Engine& engine, const std::string& key);
  static bool HasKeyForString(eng::Engine& engine, const std::string& key);
  static bool HasKeyForInt(eng::Engine& engine, const std::string& key);
  static bool HasKeyForFloat(eng::Engine& engine, const std::string& key);
  static bool HasKeyForBool(eng::Engine& engine, const std::string& key);

  // Remove the key from all lists or from one, then save.
  static void DeleteKey(eng::Engine& engine, const std::string& key);
  static void DeleteString(eng::Engine& engine, const std::string& key);
  static void DeleteInt(eng::Engine& engine, const std::string& key);
  static void DeleteFloat(eng::Engine& engine, const std::string& key);
  static void DeleteBool(eng::Engine& engine, const std::string& key);

  // Keys of the text list, then the flag, real-number and whole-number lists.
  static std::vector<std::string> Keys(eng::Engine& engine);
  // Writes an empty store and keeps a new empty model.
  static void DeleteAll(eng::Engine& engine);
  static void Save(eng::Engine& engine);
  // Writes `json` (scrambled) as the file and drops the model: the next access reads the file.
  static void OverwriteLocalSaveFile(eng::Engine& engine, const std::string& json);
  // The file's text as stored (scrambled).
  static std::string GetSaveFileAsJson(eng::Engine& engine);
  static bool DoesSaveFileExist(eng::Engine& engine);
  static bool DoesTempSaveFileExist(eng::Engine& engine);
  static std::filesystem::path GetSaveFilePath(eng::Engine& engine);
};

}  // namespace game
