// The kit store: lazy load, typed access and whole-file saving through a temporary file.
#include "antiaddiction/utils/shared_preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "antiaddiction/utils/data_scrambler.h"
#include "antiaddiction/utils/shared_preferences_save_file_model.h"
#include "antiaddiction/utils/store_settings.h"
#include "engine/assets/atomic_file.h"
#include "engine/assets/paths.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// Keeps one in-memory model per engine and mirrors it to a scrambled file. Public calls go through
// typed templates that pick one of the model's four lists, and all of them reach the model through
// `GetSaveFile`, which loads it on first use. Changes are made in memory first and then written by
// `SaveSaveFile`, which goes through `WriteToSaveFile` and its temporary file. `DeleteAll` and
// `OverwriteLocalSaveFile` write without loading first, so they also work when the current file
// cannot be read.
constexpr const char* kWrongFormat = "SAVE FILE IN WRONG FORMAT, CREATING NEW SAVE FILE : ";

class Store : public eng::EngineService {
 public:
  explicit Store(eng::Engine&) {}
  // Empty until the first load and again after `OverwriteLocalSaveFile`; that state is what makes
  // `GetSaveFile` read the file.
  std::optional<SharedPreferencesSaveFileModel> _latestData;
};

// The suffix is added to the file name itself, so both files share a folder and the rename stays
// within one file system.
fs::path temp_path(eng::Engine& engine) {
  fs::path path = SharedPreferences::GetSaveFilePath(engine);
  path += "~";
  return path;
}

// Must run directly after the failed call, while errno still holds its code.
[[noreturn]] void throw_errno(const std::string& what, const fs::path& path) {
  throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

// The file holds the user's token, so it is readable by the owner only.
void write_private_file(const fs::path& path, const std::string& bytes) {
  // The mode counts only when the file is created; `WriteToSaveFile` removes any old temporary
  // file beforehand, so leftover permissions are not inherited.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw_errno("cannot create", path);
  size_t written = 0;
  while (written < bytes.size()) {
    // A write may take fewer bytes than asked, so the loop continues from what was accepted; an
    // interrupted call is simply repeated.
    ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // close may overwrite errno, so the write's own error is kept for the message.
      int error = errno;
      ::close(fd);
      errno = error;
      throw_errno("cannot write", path);
    }
    written += static_cast<size_t>(n);
  }
  // The bytes are flushed to disk before the caller renames the file, so the new name does not
  // point at data that is still unwritten.
  if (::fsync(fd) != 0 || ::close(fd) != 0) throw_errno("cannot flush", path);
}

// The temporary file is complete before it replaces the store, so an interrupted write leaves
// either the old store or a whole temporary file that the next load takes over.
void WriteToSaveFile(eng::Engine& engine, const std::string& json) {
  engine.service<eng::Paths>().ensure_data_dir();
  fs::path temp = temp_path(engine);
  fs::remove(temp);
  write_private_file(temp,
                     DataScrambler::Scramble(json, engine.service<StoreSettings>().codeword()));
  // The rename replaces an existing store in one step; readers see the old file or the new one,
  // not a mixture.
  fs::rename(temp, SharedPreferences::GetSaveFilePath(engine));
}

// Guarantees a file at the store's path: an existing one is kept, else a leftover temporary file
// is promoted, else an empty store is written. The contents are not checked here; that happens
// when `GetSaveFile` parses them.
void CheckSaveFileExists(eng::Engine& engine) {
  fs::path path = SharedPreferences::GetSaveFilePath(engine);
  while (!fs::exists(path)) {
    fs::path temp = temp_path(engine);
    if (!fs::exists(temp)) {
      // Writes directly rather than through `SaveSaveFile`, which would call `GetSaveFile` and
      // come back here without end.
      WriteToSaveFile(engine, SharedPreferencesSaveFileModel{}.ToJson());
      return;
    }
    fs::rename(temp, path);
  }
}

// The reader's message without its "last read" excerpt: that excerpt is file content.
std::string reader_message(const std::exception& e) {
  std::string message = e.what();
  if (auto cut = message.find("; last read:"); cut != std::string::npos) message.resize(cut);
  return message;
}

// The reference points into the cached model, so it must not be held across
// `OverwriteLocalSaveFile`, which destroys that model.
SharedPreferencesSaveFileModel& GetSaveFile(eng::Engine& engine) {
  // Runs even when the model is cached, so a file deleted while the program runs is created again.
  CheckSaveFileExists(engine);
  Store& store = engine.service<Store>();
  if (store._latestData) return *store._latestData;
  fs::path path = SharedPreferences::GetSaveFilePath(engine);
  std::optional<std::string> bytes = eng::read_file(path);
  if (!bytes)
    throw std::system_error(errno, std::generic_category(), "cannot read " + path.string());
  std::string message;
  // A file of zero bytes skips parsing and is replaced by an empty store below, with no reader
  // message in the log.
  if (!bytes->empty()) {
    try {
      std::string json =
          DataScrambler::Scramble(*bytes, engine.service<StoreSettings>().codeword());
      std::vector<std::string> refused;
      // Refused entries are missing from the model, so the next save drops them from the file as
      // well.
      store._latestData = SharedPreferencesSaveFileModel::FromJson(json, &refused);
      for (const std::string& line : refused)
        engine.log().error("SAVE FILE ENTRY REFUSED : " + line);
      return *store._latestData;
    } catch (const nlohmann::json::exception& e) {
      // Only JSON errors lead to the reset below; other exceptions reach the caller and leave the
      // file as it is.
      message = reader_message(e);
    }
  }
  engine.log().error(kWrongFormat + message);
  // Also fills `_latestData`, which makes the dereference below valid.
  SharedPreferences::DeleteAll(engine);
  return *store._latestData;
}

// Loads the model first if needed, so a save before any other access writes back what the file
// held.
void SaveSaveFile(eng::Engine& engine) {
  WriteToSaveFile(engine, GetSaveFile(engine).ToJson());
}

// Folds only A to Z; other bytes must match exactly, so accented letters in UTF-8 stay
// case-sensitive.
bool same_ignoring_case(const std::string& a, const std::string& b) {
  auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [&](unsigned char x, unsigned char y) { return lower(x) == lower(y); });
}

// Maps an item type to its list. The general form has no body, so a type without a specialization
// below fails to link.
template <typename Item>
std::vector<Item>& list_of(SharedPreferencesSaveFileModel& model);
template <>
std::vector<StringItem>& list_of(SharedPreferencesSaveFileModel& m) {
  return m.StringData;
}
template <>
std::vector<IntItem>& list_of(SharedPreferencesSaveFileModel& m) {
  return m.IntData;
}
template <>
std::vector<FloatItem>& list_of(SharedPreferencesSaveFileModel& m) {
  return m.FloatData;
}
template <>
std::vector<BoolItem>& list_of(SharedPreferencesSaveFileModel& m) {
  return m.BoolData;
}

// The first match in list order wins. Only the list of the asked type is searched, so a number
// stored under the key is not found by a text read.
template <typename Item>
auto GetDataFromSaveFile(eng::Engine& engine, const std::string& key,
                         const decltype(Item::Value)& defaultValue) {
  for (const Item& item : list_of<Item>(GetSaveFile(engine))) {
    if (same_ignoring_case(item.Key, key)) return item.Value;
  }
  return defaultValue;
}

template <typename Item>
void AddDataToSaveFile(eng::Engine& engine, const std::string& key,
                       const decltype(Item::Value)& value) {
  std::vector<Item>& items = list_of<Item>(GetSaveFile(engine));
  bool found = false;
  // Does not stop at the first match: a loaded file may hold a key twice, and all its copies get
  // the new value.
  for (Item& item : items) {
    if (item.Key != key) continue;
    item.Value = value;
    found = true;
  }
  if (!found) items.emplace_back(key, value);
  SaveSaveFile(engine);
}

template <typename Item>
bool has_key(eng::Engine& engine, const std::string& key) {
  const auto& items = list_of<Item>(GetSaveFile(engine));
  return std::any_of(items.begin(), items.end(), [&](const Item& i) { return i.Key == key; });
}

// Changes memory only; the caller has to save afterwards.
template <typename Item>
void erase_key(eng::Engine& engine, const std::string& key) {
  std::erase_if(list_of<Item>(GetSaveFile(engine)), [&](const Item& i) { return i.Key == key; });
}

// Saves even when the key was not found.
template <typename Item>
void delete_key(eng::Engine& engine, const std::string& key) {
  erase_key<Item>(engine, key);
  SaveSaveFile(engine);
}

template <typename Item>
void append_keys(eng::Engine& engine, std::vector<std::string>& keys) {
  for (const Item& item : list_of<Item>(GetSaveFile(engine))) keys.push_back(item.Key);
}

}  // namespace

void SharedPreferences::SetString(eng::Engine& engine, const std::string& key,
                                  const std::string& value) {
  AddDataToSaveFile<StringItem>(engine, key, value);
}
std::string SharedPreferences::GetString(eng::Engine& engine, const std::string& key,
                                         const std::string& defaultValue) {
  return GetDataFromSaveFile<StringItem>(engine, key, defaultValue);
}
void SharedPreferences::SetInt(eng::Engine& engine, const std::string& key, int32_t value) {
  AddDataToSaveFile<IntItem>(engine, key, value);
}
int32_t SharedPreferences::GetInt(eng::Engine& engine, const std::string& key,
                                  int32_t defaultValue) {
  return GetDataFromSaveFile<IntItem>(engine, key, defaultValue);
}
void SharedPreferences::SetFloat(eng::Engine& engine, const std::string& key, float value) {
  // Refused before the model is touched: once in the list, such a value would make `ToJson` throw
  // on this save and on later ones.
  if (!std::isfinite(value)) {
    throw std::invalid_argument("SharedPreferences: " + key +
                                " cannot hold a real that is not finite");
  }
  AddDataToSaveFile<FloatItem>(engine, key, value);
}
float SharedPreferences::GetFloat(eng::Engine& engine, const std::string& key, float defaultValue) {
  return GetDataFromSaveFile<FloatItem>(engine, key, defaultValue);
}
void SharedPreferences::SetBool(eng::Engine& engine, const std::string& key, bool value) {
  AddDataToSaveFile<BoolItem>(engine, key, value);
}
bool SharedPreferences::GetBool(eng::Engine& engine, const std::string& key, bool defaultValue) {
  return GetDataFromSaveFile<BoolItem>(engine, key, defaultValue);
}

bool SharedPreferences::HasKey(eng::Engine& engine, const std::string& key) {
  return HasKeyForString(engine, key) || HasKeyForInt(engine, key) || HasKeyForFloat(engine, key) ||
         HasKeyForBool(engine, key);
}
bool SharedPreferences::HasKeyForString(eng::Engine& engine, const std::string& key) {
  return has_key<StringItem>(engine, key);
}
bool SharedPreferences::HasKeyForInt(eng::Engine& engine, const std::string& key) {
  return has_key<IntItem>(engine, key);
}
bool SharedPreferences::HasKeyForFloat(eng::Engine& engine, const std::string& key) {
  return has_key<FloatItem>(engine, key);
}
bool SharedPreferences::HasKeyForBool(eng::Engine& engine, const std::string& key) {
  return has_key<BoolItem>(engine, key);
}

// Erases from the four lists before one save, so the file is rewritten once and never holds a
// half-deleted key.
void SharedPreferences::DeleteKey(eng::Engine& engine, const std::string& key) {
  erase_key<StringItem>(engine, key);
  erase_key<IntItem>(engine, key);
  erase_key<FloatItem>(engine, key);
  erase_key<BoolItem>(engine, key);
  SaveSaveFile(engine);
}
void SharedPreferences::DeleteString(eng::Engine& engine, const std::string& key) {
  delete_key<StringItem>(engine, key);
}
void SharedPreferences::DeleteInt(eng::Engine& engine, const std::string& key) {
  delete_key<IntItem>(engine, key);
}
void SharedPreferences::DeleteFloat(eng::Engine& engine, const std::string& key) {
  delete_key<FloatItem>(engine, key);
}
void SharedPreferences::DeleteBool(eng::Engine& engine, const std::string& key) {
  delete_key<BoolItem>(engine, key);
}

// A key stored under several types is listed once for each of them.
std::vector<std::string> SharedPreferences::Keys(eng::Engine& engine) {
  std::vector<std::string> keys;
  append_keys<StringItem>(engine, keys);
  append_keys<BoolItem>(engine, keys);
  append_keys<FloatItem>(engine, keys);
  append_keys<IntItem>(engine, keys);
  return keys;
}

// The file is written before the model is replaced, so a failed write throws with the old model
// still in memory. It must not call `GetSaveFile`, which relies on it to recover.
void SharedPreferences::DeleteAll(eng::Engine& engine) {
  SharedPreferencesSaveFileModel empty;
  WriteToSaveFile(engine, empty.ToJson());
  engine.service<Store>()._latestData = std::move(empty);
}

void SharedPreferences::Save(eng::Engine& engine) {
  SaveSaveFile(engine);
}

// The text is not checked here; if it does not parse, the next access logs that and starts an
// empty store.
void SharedPreferences::OverwriteLocalSaveFile(eng::Engine& engine, const std::string& json) {
  WriteToSaveFile(engine, json);
  engine.service<Store>()._latestData.reset();
}

// Creates the file first when there is none, so the result may be a freshly written empty store.
std::string SharedPreferences::GetSaveFileAsJson(eng::Engine& engine) {
  CheckSaveFileExists(engine);
  fs::path path = GetSaveFilePath(engine);
  std::optional<std::string> bytes = eng::read_file(path);
  if (!bytes)
    throw std::system_error(errno, std::generic_category(), "cannot read " + path.string());
  return *bytes;
}

// Only looks, unlike the accessors, which would create the file.
bool SharedPreferences::DoesSaveFileExist(eng::Engine& engine) {
  return fs::exists(GetSaveFilePath(engine));
}

// True between a write and its rename, or after one was interrupted there.
bool SharedPreferences::DoesTempSaveFileExist(eng::Engine& engine) {
  return fs::exists(temp_path(engine));
}

fs::path SharedPreferences::GetSaveFilePath(eng::Engine& engine) {
  return engine.service<eng::Paths>().data_dir() / SaveFileName;
}

}  // namespace game
