// `XPlayerPrefsSaveModel`: the typed key-value tables of the framework's preferences file and
// its reading and writing. Keys compare without regard to letter case; one key may sit in
// several tables. The file "SAVE" "DATA" CRC length payload (little-endian, the payload an
// unindented UTF-8 JSON object) is written through a temporary file and a rename, after its
// Base64 copy is stored in the engine preference name + "_bkdata"; a damaged file is replaced
// by that copy when read. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "vennix/core/text_utils.h"
#include "vennix/prefs/x_player_prefs_entries.h"

namespace vennix {

class XPlayerPrefsSaveModel {
 public:
  template <typename Entry>
  using Pool = std::map<std::string, Entry, IgnoreCaseLess>;

  static constexpr const char* kBackupSuffix = "_bkdata";
  static constexpr const char* kBackupDefault = "JTdCJTdE";
  static constexpr int32_t kNoCrc = -255;

  explicit XPlayerPrefsSaveModel(eng::Engine& engine) : engine_(engine) {}

  // Reads folder/name. No file: the tables stay empty. A damaged file (too short, wrong header,
  // a length that does not fit, wrong checksum): the backup is read instead. An intact file
  // whose payload cannot be read: an error is logged and the tables stay empty. An entry that
  // does not hold its type is dropped with an error line; the others are kept.
  void LoadFromData(const std::string& folder, const std::string& name);
  // Reads the backup copy under name + "_bkdata"; any damage leaves the tables as they are.
  void LoadFromBackup(const std::string& name);
  // Writes folder/name when the tables changed and their checksum differs from the last
  // write's, then runs `completion` (also when nothing had to be written). A failed write logs
  // the error and keeps the tables marked changed, so the next save tries again.
  void Save(const std::string& folder, const std::string& name,
            const std::function<void()>& completion);

  // Setters throw std::invalid_argument for a key or text that is not UTF-8 and for a float
  // that is not finite (JSON cannot hold it). An existing entry keeps its stored key.
  void SetInt(const std::string& key, int32_t value);
  void SetFloat(const std::string& key, float value);
  void SetBool(const std::string& key, bool value);
  void SetString(const std::string& key, const std::string& value);
  void SetVector2(const std::string& key, float x, float y);
  void SetVector3(const std::string& key, float x, float y, float z);

  int32_t GetInt(std::string_view key, int32_t defaultValue) const;
  float GetFloat(std::string_view key, float defaultValue) const;
  bool GetBool(std::string_view key, bool defaultValue) const;
  std::string GetString(std::string_view key, const std::string& defaultValue) const;
  eng::Vec2 GetVector2(std::string_view key, eng::Vec2 defaultValue) const;
  eng::Vec3 GetVector3(std::string_view key, eng::Vec3 defaultValue) const;

  bool HasKey(std::string_view key) const;
  void RemoveKey(std::string_view key);
  void DeleteAll();

  static std::string EncodeBase64(std::string_view bytes);
  // Throws std::invalid_argument when the text is not Base64.
  static std::string DecodeBase64(std::string_view text);

  // The payload JSON of the current tables and the whole file image of it.
  std::string Serialize() const;
  static std::string BuildImage(std::string_view payload);

  bool IsLoaded() const { return isLoaded; }
  bool IsChanged() const { return isChanged; }
  int32_t LastCrc() const { return lastCrc; }
  const std::string& ChunkData() const { return chunkdata; }
  const std::string& SavePath() const { return savePath; }
  const std::string& SaveName() const { return saveName; }

  // Test seam: runs after the temporary file is written and before it is renamed over the
  // file; throwing from it (or ending the process) leaves the previous file in place.
  void set_before_rename_hook(std::function<void()> hook) { before_rename_ = std::move(hook); }

 private:
  struct Tables {
    Pool<UString> strPool;
    Pool<UFloat> floatPool;
    Pool<UInteger> intPool;
    Pool<UBoolean> boolPool;
    Pool<UVector2> vector2Pool;
    Pool<UVector3> vector3Pool;
  };
  enum class ImageState { kRead, kDamaged };
  // Checks header, length and checksum; kRead fills `out`, leaving out each entry that does not
  // hold its type (a number out of its range included) with a line in `refused`. A payload that
  // cannot be parsed throws.
  static ImageState ReadImage(std::string_view bytes, Tables& out,
                              std::vector<std::string>& refused);

  eng::Engine& engine_;
  Tables tables_;
  bool isLoaded = false;
  bool isChanged = false;
  std::string savePath, saveName;
  int32_t lastCrc = kNoCrc;
  bool inFSWrite = false;
  std::string chunkdata;
  std::function<void()> before_rename_;
};

}  // namespace vennix
