// The engine's preferences store: strings, whole numbers and floats by key, kept in one file of
// the persistent data folder. Main thread only.
//
// A key holds one value of one kind; reading it as another kind gives the default, as does a
// missing key. The file is read when the store is first used (set the data folder before) and
// written only by `save`, atomically: a crash during a save leaves the previous file. A missing
// or unreadable file starts an empty store and logs; it never fails the run. An entry that is not
// a text, a whole number within int or a float within its range is dropped (logged) on its own.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/engine.h"

namespace eng {

class Preferences : public EngineService {
 public:
  static constexpr const char* kFileName = "preferences.json";

  explicit Preferences(Engine& engine);

  std::string get_string(std::string_view key, std::string_view fallback = "") const;
  int get_int(std::string_view key, int fallback = 0) const;
  float get_float(std::string_view key, float fallback = 0.0f) const;
  void set_string(std::string key, std::string value);
  void set_int(std::string key, int value);
  // Refuses (false, logged) a value that is not finite: the file could not hold it.
  bool set_float(std::string key, float value);

  bool has_key(std::string_view key) const;
  void delete_key(std::string_view key);
  void delete_all();

  // The stored value as text ("YES", "1", "0.5"); nullopt for a missing key.
  std::optional<std::string> text_of(std::string_view key) const;

  // Writes the store to its file; false (logged) when the write fails.
  bool save();
  // Changed since the last load or save.
  bool dirty() const { return dirty_; }
  const std::filesystem::path& file() const { return file_; }

  // Test seam: runs inside `save` after the temporary file is flushed and before the rename;
  // throwing from it simulates a crash at that point.
  void set_before_rename_hook(std::function<void()> hook) { before_rename_ = std::move(hook); }

 private:
  using Stored = std::variant<std::string, int, float>;
  void load();
  template <typename T>
  const T* find(std::string_view key) const;

  Engine& engine_;
  std::filesystem::path file_;
  std::map<std::string, Stored, std::less<>> values_;
  bool dirty_ = false;
  std::function<void()> before_rename_;
};

}  // namespace eng
