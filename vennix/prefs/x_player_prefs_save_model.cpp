// Typed preferences tables: setters and getters, the file image, loading and saving.
#include "vennix/prefs/x_player_prefs_save_model.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/assets/atomic_file.h"
#include "engine/assets/preferences.h"
#include "engine/core/base64.h"
#include "engine/core/json_numbers.h"
#include "vennix/prefs/crc32.h"

namespace vennix {

using nlohmann::json;

namespace {

// Keeps six tables of typed entries in memory and turns them into a checksummed file image and
// back. Setters check their input, store through one helper and mark the tables changed; Save
// serializes them, compares the checksum with that of the last write, puts a Base64 copy in the
// engine preferences and then replaces the file. Loading goes through ReadImage for the file and
// the backup alike, and LoadFromData turns to the backup when the file is damaged. The 16 header
// bytes are two four-byte tags, a four-byte checksum and a four-byte length.
constexpr size_t kHeaderSize = 16;

// ---- JSON of the entries --------------------------------------------------------------------

// The shortest decimal that reads back as the same float, so equal tables give equal bytes.
json float_json(float v) {
  // JSON has no infinity: written, it would come back as null and cost the whole file.
  if (!std::isfinite(v)) throw std::invalid_argument("XPlayerPrefs: a float value must be finite");
  char text[32];
  // to_chars writes no terminator, so the next line adds the one strtod needs; the shortest text
  // of a float leaves room for it in 32 characters.
  auto result = std::to_chars(text, text + sizeof text, v);
  *result.ptr = '\0';
  // Going through the text matters: 0.1f widened directly to double would be written as
  // 0.10000000149011612, while its shortest text "0.1" becomes the double 0.1 and is written as
  // 0.1.
  return json(std::strtod(text, nullptr));
}

// One overload per entry type lets pool_json call the same name for every pool. The member names
// must match those that read_entry looks up.
json entry_json(const UString& e) {
  return {{"Key", e.Key}, {"Value", e.Value}};
}
json entry_json(const UFloat& e) {
  return {{"Key", e.Key}, {"Value", float_json(e.Value)}};
}
json entry_json(const UInteger& e) {
  return {{"Key", e.Key}, {"Value", e.Value}};
}
json entry_json(const UBoolean& e) {
  return {{"Key", e.Key}, {"Value", e.Value}};
}
json entry_json(const UVector2& e) {
  return {{"Key", e.Key}, {"ValueX", float_json(e.ValueX)}, {"ValueY", float_json(e.ValueY)}};
}
json entry_json(const UVector3& e) {
  return {{"Key", e.Key},
          {"ValueX", float_json(e.ValueX)},
          {"ValueY", float_json(e.ValueY)},
          {"ValueZ", float_json(e.ValueZ)}};
}

// Every member is read strictly: a number must fit the entry's type, so a damaged entry is
// refused (nullopt) instead of turning into infinity or a wrapped integer.
std::optional<float> read_float(const json& j, const char* member) {
  auto it = j.find(member);
  if (it == j.end()) return std::nullopt;
  return eng::json_real<float>(*it);
}

// The read_entry overloads return false for a missing or wrongly typed member, and read_pool then
// discards the whole entry.
bool read_entry(const json& j, UString& e) {
  auto it = j.find("Value");
  // The type is tested first because get throws on a mismatch, and a throw from here would abandon
  // the whole image instead of this one entry.
  if (it == j.end() || !it->is_string()) return false;
  e.Value = it->get<std::string>();
  return true;
}
bool read_entry(const json& j, UFloat& e) {
  std::optional<float> v = read_float(j, "Value");
  if (v) e.Value = *v;
  return v.has_value();
}
bool read_entry(const json& j, UInteger& e) {
  auto it = j.find("Value");
  if (it == j.end()) return false;
  std::optional<int32_t> v = eng::json_integer<int32_t>(*it);
  if (v) e.Value = *v;
  return v.has_value();
}
bool read_entry(const json& j, UBoolean& e) {
  auto it = j.find("Value");
  if (it == j.end() || !it->is_boolean()) return false;
  e.Value = it->get<bool>();
  return true;
}
bool read_entry(const json& j, UVector2& e) {
  std::optional<float> x = read_float(j, "ValueX"), y = read_float(j, "ValueY");
  // Both parts are needed: an entry with ValueX 1.5 and no ValueY is refused rather than kept as
  // (1.5, 0).
  if (!x || !y) return false;
  e.ValueX = *x;
  e.ValueY = *y;
  return true;
}
bool read_entry(const json& j, UVector3& e) {
  std::optional<float> x = read_float(j, "ValueX"), y = read_float(j, "ValueY"),
                       z = read_float(j, "ValueZ");
  if (!x || !y || !z) return false;
  e.ValueX = *x;
  e.ValueY = *y;
  e.ValueZ = *z;
  return true;
}

template <typename Entry>
json pool_json(const XPlayerPrefsSaveModel::Pool<Entry>& pool) {
  // A default json is null, so the explicit object makes an empty pool come out as {}.
  json out = json::object();
  for (auto& [key, entry] : pool) out[key] = entry_json(entry);
  return out;
}

// A missing or null pool is empty; anything else must be an object of entries. An entry that
// does not hold its type is refused on its own (a line in `refused`); the rest is kept.
template <typename Entry>
void read_pool(const json& doc, const char* member, XPlayerPrefsSaveModel::Pool<Entry>& pool,
               std::vector<std::string>& refused) {
  auto it = doc.find(member);
  if (it == doc.end() || it->is_null()) return;
  // A pool of the wrong kind fails the whole read, unlike a bad entry: the throw leaves ReadImage
  // before it has touched its output tables.
  if (!it->is_object()) throw std::runtime_error(std::string(member) + " is not an object");
  for (auto& [key, value] : it->items()) {
    Entry entry;
    bool ok = value.is_object();
    if (ok) {
      auto stored_key = value.find("Key");
      // An entry without a Key member takes its name in the pool as the stored key; a Key that is
      // not a string, null included, refuses the entry.
      if (stored_key == value.end()) {
        entry.Key = key;
      } else if (stored_key->is_string()) {
        entry.Key = stored_key->template get<std::string>();
      } else {
        ok = false;
      }
    }
    if (ok && read_entry(value, entry)) {
      // emplace keeps the first of two names that differ only in letter case: "Score" sorts before
      // "score" in the JSON object, so "score" is left out, with no line in refused.
      pool.emplace(key, std::move(entry));
    } else {
      refused.push_back(std::string("XPlayerPrefs: ") + member + "." + key +
                        " is not an entry of its type within range; dropped");
    }
  }
}

// ---- file image -----------------------------------------------------------------------------

void put_int32(std::string& out, int32_t value) {
  // Unsigned, so that shifting a negative value works on its plain bits. The lowest byte goes
  // first: 258, which is 0x102, is written as 02 01 00 00.
  auto v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The reverse of put_int32; at + 4 must not pass the end of b. The cast to uint8_t keeps a char of
// 0x80 or more from spreading its sign over the higher bytes.
int32_t get_int32(std::string_view b, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i)
    v |= static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
  return static_cast<int32_t>(v);
}

// ---- setters --------------------------------------------------------------------------------

void check_text(const std::string& text, const char* what) {
  // Refused on the way in because nlohmann's dump throws on invalid UTF-8: one bad text in a table
  // would make each later save fail.
  if (!is_valid_utf8(text))
    throw std::invalid_argument(std::string("XPlayerPrefs: ") + what + " is not UTF-8");
}

void check_float(float v) {
  // The same rule as in float_json, applied before a table changes, so the setter's caller gets
  // the error instead of a later save.
  if (!std::isfinite(v)) throw std::invalid_argument("XPlayerPrefs: a float value must be finite");
}

// Finds or creates the entry and lets assign fill in its value. The key is checked before
// try_emplace, so a refused key leaves no empty entry behind. A match in another letter case keeps
// the first spelling: setting "Volume" and then "volume" changes the entry still stored as
// "Volume".
template <typename Entry, typename Assign>
void store(XPlayerPrefsSaveModel::Pool<Entry>& pool, const std::string& key, Assign&& assign) {
  check_text(key, "the key");
  auto [it, inserted] = pool.try_emplace(key);
  if (inserted) it->second.Key = key;
  assign(it->second);
}

// Searching by string_view builds no std::string and depends on IgnoreCaseLess being a transparent
// comparator. The pointer stays good until the entry is erased; null means the key is not in this
// pool.
template <typename Entry>
const Entry* lookup(const XPlayerPrefsSaveModel::Pool<Entry>& pool, std::string_view key) {
  auto it = pool.find(key);
  return it == pool.end() ? nullptr : &it->second;
}

}  // namespace

// ---- tables ---------------------------------------------------------------------------------

void XPlayerPrefsSaveModel::SetInt(const std::string& key, int32_t value) {
  store(tables_.intPool, key, [&](UInteger& e) { e.Value = value; });
  // Set even when the value is the same as before, since Save's checksum test decides whether a
  // write is needed. A key refused by store throws past this line and leaves the flag alone.
  isChanged = true;
}

void XPlayerPrefsSaveModel::SetFloat(const std::string& key, float value) {
  check_float(value);
  store(tables_.floatPool, key, [&](UFloat& e) { e.Value = value; });
  isChanged = true;
}

void XPlayerPrefsSaveModel::SetBool(const std::string& key, bool value) {
  store(tables_.boolPool, key, [&](UBoolean& e) { e.Value = value; });
  isChanged = true;
}

void XPlayerPrefsSaveModel::SetString(const std::string& key, const std::string& value) {
  check_text(value, "the text");
  store(tables_.strPool, key, [&](UString& e) { e.Value = value; });
  isChanged = true;
}

void XPlayerPrefsSaveModel::SetVector2(const std::string& key, float x, float y) {
  // Both parts are checked before the entry is touched, so a bad y cannot leave a new x beside the
  // old y.
  check_float(x);
  check_float(y);
  store(tables_.vector2Pool, key, [&](UVector2& e) {
    e.ValueX = x;
    e.ValueY = y;
  });
  isChanged = true;
}

void XPlayerPrefsSaveModel::SetVector3(const std::string& key, float x, float y, float z) {
  check_float(x);
  check_float(y);
  check_float(z);
  store(tables_.vector3Pool, key, [&](UVector3& e) {
    e.ValueX = x;
    e.ValueY = y;
    e.ValueZ = z;
  });
  isChanged = true;
}

// Looks in the integer table alone: a key stored only through SetFloat gives the default here. The
// other getters keep to their own tables in the same way.
int32_t XPlayerPrefsSaveModel::GetInt(std::string_view key, int32_t defaultValue) const {
  auto* e = lookup(tables_.intPool, key);
  return e ? e->Value : defaultValue;
}

float XPlayerPrefsSaveModel::GetFloat(std::string_view key, float defaultValue) const {
  auto* e = lookup(tables_.floatPool, key);
  return e ? e->Value : defaultValue;
}

bool XPlayerPrefsSaveModel::GetBool(std::string_view key, bool defaultValue) const {
  auto* e = lookup(tables_.boolPool, key);
  return e ? e->Value : defaultValue;
}

std::string XPlayerPrefsSaveModel::GetString(std::string_view key,
                                             const std::string& defaultValue) const {
  auto* e = lookup(tables_.strPool, key);
  return e ? e->Value : defaultValue;
}

eng::Vec2 XPlayerPrefsSaveModel::GetVector2(std::string_view key, eng::Vec2 defaultValue) const {
  auto* e = lookup(tables_.vector2Pool, key);
  return e ? eng::Vec2{e->ValueX, e->ValueY} : defaultValue;
}

eng::Vec3 XPlayerPrefsSaveModel::GetVector3(std::string_view key, eng::Vec3 defaultValue) const {
  auto* e = lookup(tables_.vector3Pool, key);
  return e ? eng::Vec3{e->ValueX, e->ValueY, e->ValueZ} : defaultValue;
}

// True when at least one table holds the key, whatever the type, so a particular getter may still
// return its default.
bool XPlayerPrefsSaveModel::HasKey(std::string_view key) const {
  return lookup(tables_.strPool, key) || lookup(tables_.floatPool, key) ||
         lookup(tables_.intPool, key) || lookup(tables_.boolPool, key) ||
         lookup(tables_.vector2Pool, key) || lookup(tables_.vector3Pool, key);
}

void XPlayerPrefsSaveModel::RemoveKey(std::string_view key) {
  // Generic over the entry type, so one lambda serves the six pools. It erases by iterator because
  // std::map takes a string_view in erase only from C++23 on.
  auto erase = [key](auto& pool) {
    if (auto it = pool.find(key); it != pool.end()) pool.erase(it);
  };
  erase(tables_.strPool);
  erase(tables_.floatPool);
  erase(tables_.intPool);
  erase(tables_.boolPool);
  erase(tables_.vector2Pool);
  erase(tables_.vector3Pool);
  // Marked even when no table held the key; the checksum test in Save then finds nothing new to
  // write.
  isChanged = true;
}

void XPlayerPrefsSaveModel::DeleteAll() {
  // Only memory is emptied here; the file and its backup keep their data until the next Save.
  tables_ = Tables{};
  isChanged = true;
}

// ---- Base64 ---------------------------------------------------------------------------------

std::string XPlayerPrefsSaveModel::EncodeBase64(std::string_view bytes) {
  return eng::base64_encode(bytes);
}

std::string XPlayerPrefsSaveModel::DecodeBase64(std::string_view text) {
  auto bytes = eng::base64_decode(text);
  if (!bytes) throw std::invalid_argument("XPlayerPrefs: the backup is not Base64");
  return std::string(bytes->begin(), bytes->end());
}

// ---- file image -----------------------------------------------------------------------------

std::string XPlayerPrefsSaveModel::Serialize() const {
  // IsLoaded is part of the payload and so of the checksum: the same pools give a different
  // checksum once the flag turns true. ReadImage takes back the pools only.
  json doc = {{"strPool", pool_json(tables_.strPool)},
              {"floatPool", pool_json(tables_.floatPool)},
              {"intPool", pool_json(tables_.intPool)},
              {"boolPool", pool_json(tables_.boolPool)},
              {"vector2Pool", pool_json(tables_.vector2Pool)},
              {"vector3Pool", pool_json(tables_.vector3Pool)},
              {"IsLoaded", isLoaded}};
  return doc.dump();
}

// Lays out the tags at 0 and 4, the checksum at 8, the length at 12 and the payload at 16; the
// checksum covers the payload alone. A payload of 300 bytes gives an image of 316, with the length
// stored as 2C 01 00 00.
std::string XPlayerPrefsSaveModel::BuildImage(std::string_view payload) {
  std::string image = "SAVEDATA";
  put_int32(image, CRC32::Compute(payload));
  put_int32(image, static_cast<int32_t>(payload.size()));
  image += payload;
  return image;
}

// Callers must pass at least kHeaderSize bytes: the two get_int32 calls read up to byte 16, and
// the unsigned subtraction in the length test would wrap around for anything shorter.
XPlayerPrefsSaveModel::ImageState XPlayerPrefsSaveModel::ReadImage(
    std::string_view bytes, Tables& out, std::vector<std::string>& refused) {
  if (bytes.substr(0, 4) != "SAVE" || bytes.substr(4, 4) != "DATA") return ImageState::kDamaged;
  int32_t crc = get_int32(bytes, 8);
  int32_t length = get_int32(bytes, 12);
  // A length that is negative or runs past the file is damage like any other.
  if (length < 0 || static_cast<size_t>(length) > bytes.size() - kHeaderSize) {
    return ImageState::kDamaged;
  }
  // Bytes after the stated length are ignored, as the test above refuses only a length that is too
  // large or negative.
  std::string_view payload = bytes.substr(kHeaderSize, static_cast<size_t>(length));
  if (CRC32::Compute(payload) != crc) return ImageState::kDamaged;
  json doc = eng::parse_stored_json(payload);
  // The checksum has matched by now, so an unusable payload does not count as damage: it throws,
  // and LoadFromData logs it without turning to the backup.
  if (!doc.is_object()) throw std::runtime_error("XPlayerPrefs: the payload is not a JSON object");
  // Filled aside and moved out at the end, so a throw from any pool leaves the caller's tables as
  // they were. On success they are replaced as a whole, not merged.
  Tables read;
  read_pool(doc, "strPool", read.strPool, refused);
  read_pool(doc, "floatPool", read.floatPool, refused);
  read_pool(doc, "intPool", read.intPool, refused);
  read_pool(doc, "boolPool", read.boolPool, refused);
  read_pool(doc, "vector2Pool", read.vector2Pool, refused);
  read_pool(doc, "vector3Pool", read.vector3Pool, refused);
  out = std::move(read);
  return ImageState::kRead;
}

// ---- load and save --------------------------------------------------------------------------

void XPlayerPrefsSaveModel::LoadFromData(const std::string& folder, const std::string& name) {
  // Set on each path, a missing file included, so the next Save goes on to its checksum test
  // instead of returning at once. Loading does not take over the file's checksum as lastCrc.
  isChanged = true;
  std::filesystem::path file = std::filesystem::path(folder) / name;
  std::error_code ec;
  // With an error code exists returns false instead of throwing, so a path that cannot be examined
  // counts as no file, and the backup is not tried.
  if (!std::filesystem::exists(file, ec)) return;
  std::optional<std::string> bytes = eng::read_file(file);
  if (!bytes || bytes->size() < kHeaderSize) {
    // In this method isLoaded is set only where the file proved unusable; a good read leaves it as
    // it was.
    isLoaded = true;
    LoadFromBackup(name);
    return;
  }
  std::vector<std::string> refused;
  try {
    if (ReadImage(*bytes, tables_, refused) == ImageState::kDamaged) {
      isLoaded = true;
      LoadFromBackup(name);
    }
  } catch (const std::exception& e) {
    isLoaded = true;
    engine_.log().error(e.what());
  }
  // Placed after the try so that entries refused before a later pool threw are reported too.
  for (const std::string& line : refused) engine_.log().error(line);
}

void XPlayerPrefsSaveModel::LoadFromBackup(const std::string& name) {
  isChanged = true;
  std::vector<std::string> refused;
  try {
    std::string text =
        engine_.service<eng::Preferences>().get_string(name + kBackupSuffix, kBackupDefault);
    if (text.empty()) return;
    std::string bytes = DecodeBase64(text);
    if (bytes.size() < kHeaderSize) {
      isLoaded = true;
      return;
    }
    if (ReadImage(bytes, tables_, refused) == ImageState::kDamaged) isLoaded = true;
  } catch (const std::exception&) {
    // A damaged backup leaves the tables as they are.
  }
  for (const std::string& line : refused) engine_.log().error(line);
}

void XPlayerPrefsSaveModel::Save(const std::string& folder, const std::string& name,
                                 const std::function<void()>& completion) {
  // inFSWrite turns away a Save started from inside this one, for instance by the before-rename
  // hook. A return here does not run completion, whereas a matching checksum further down does.
  if (!isChanged || inFSWrite) return;
  // Cleared before the work, not after it, so a value set while the write is running marks the
  // tables again and is not lost.
  isChanged = false;
  savePath = folder;
  saveName = name;
  inFSWrite = true;
  try {
    std::string payload = Serialize();
    int32_t crc = CRC32::Compute(payload);
    // A value changed from 5 to 6 and back to 5 gives the checksum of the last write, so neither
    // the backup nor the file is touched.
    if (crc != lastCrc) {
      std::string image = BuildImage(payload);
      auto& prefs = engine_.service<eng::Preferences>();
      // The backup is stored before the file is replaced. If the file write then fails, the backup
      // is ahead of the file, yet an intact old file is still the one read at the next load.
      prefs.set_string(name + kBackupSuffix, EncodeBase64(image));
      prefs.save();
      std::string error;
      if (!eng::write_file_atomically(std::filesystem::path(folder) / name, image, &error,
                                      before_rename_)) {
        throw std::runtime_error("XPlayerPrefs: " + error);
      }
      // Only a completed write counts: a failed one must not make the retry look unchanged.
      lastCrc = crc;
      chunkdata = std::move(image);
    }
  } catch (const std::exception& e) {
    engine_.log().error(e.what());
    isChanged = true;
    // Needed on the failing path as well: left true, it would make each later Save return at once.
    inFSWrite = false;
    return;
  }
  // Cleared before completion runs, so a completion that changes a value can itself call Save.
  inFSWrite = false;
  if (completion) completion();
}

}  // namespace vennix
