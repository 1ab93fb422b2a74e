// Preferences store: a JSON file {"format": 1, "values": {"KEY": {"string"|"int"|"float": v}}}.
#include "engine/assets/preferences.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/atomic_file.h"
#include "engine/assets/paths.h"
#include "engine/core/json_numbers.h"

namespace eng {

namespace {
// Keeps typed values in memory and mirrors them to a JSON file on request. The constructor takes
// the path from Paths and loads the file; after that the getters and setters touch only the map,
// and save writes it back through write_file_atomically. Each value is stored under a tag naming
// its kind, so a reload restores the same kind. The dirty flag tracks changes between these two
// file operations.
constexpr int kFormat = 1;

using Stored = std::variant<std::string, int, float>;

// {"string": text} | {"int": whole number in range} | {"float": finite float}; nullopt otherwise.
std::optional<Stored> read_entry(const nlohmann::json& entry) {
  // Exactly one member is required, so an entry with both "int" and "float" is refused rather than
  // one being picked.
  if (!entry.is_object() || entry.size() != 1) return std::nullopt;
  const std::string& kind = entry.begin().key();
  const nlohmann::json& value = entry.begin().value();
  if (kind == "string" && value.is_string()) return Stored(value.get<std::string>());
  if (kind == "int") {
    if (std::optional<int> v = json_integer<int>(value)) return Stored(*v);
  } else if (kind == "float") {
    // The tag decides the kind: a number tagged "float" is never tried as an int.
    if (std::optional<float> v = json_real<float>(value)) return Stored(*v);
  }
  return std::nullopt;
}

// Default stream formatting gives up to six significant digits without trailing zeros: 0.5 becomes
// "0.5" and 1.0 becomes "1", where std::to_string would give "0.500000" and "1.000000".
std::string float_text(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}
}  // namespace

Preferences::Preferences(Engine& engine) : engine_(engine) {
  // The path is fixed here, so a later set_data_dir does not move this store.
  file_ = engine.service<Paths>().data_dir() / kFileName;
  load();
}

void Preferences::load() {
  // Clearing first means that every failure below leaves an empty, unchanged store.
  values_.clear();
  dirty_ = false;
  std::optional<std::string> text = read_file(file_);
  if (!text) {
    engine_.log().debug("preferences: no file at " + file_.string() + ", starting empty");
    return;
  }
  try {
    nlohmann::json doc = parse_stored_json(*text);
    // The object test comes first because value() throws on other types. A missing "format" reads
    // as 0 and is refused; a missing "values" is inserted as null by operator[] and fails the last
    // test.
    if (!doc.is_object() || doc.value("format", 0) != kFormat || !doc["values"].is_object()) {
      throw std::runtime_error("not a preferences file");
    }
    // Entries gather in a local map, so an exception partway leaves values_ empty instead of half
    // filled.
    std::map<std::string, Stored, std::less<>> read;
    for (auto& [key, entry] : doc["values"].items()) {
      if (std::optional<Stored> value = read_entry(entry)) {
        read[key] = std::move(*value);
      } else {
        // One damaged entry costs only itself: the other keys stay.
        engine_.log().error("preferences: " + file_.string() + ": entry \"" + key +
                            "\" is not a string, an int or a finite float; dropped");
      }
    }
    values_ = std::move(read);
  } catch (const std::exception& e) {
    engine_.log().error("preferences: " + file_.string() + " is unreadable (" + e.what() +
                        "), starting empty");
  }
}

template <typename T>
const T* Preferences::find(std::string_view key) const {
  auto it = values_.find(key);
  // get_if gives null when the key holds another kind, so the getters need one null check for both
  // a missing key and a wrong kind.
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

std::string Preferences::get_string(std::string_view key, std::string_view fallback) const {
  const std::string* v = find<std::string>(key);
  return v ? *v : std::string(fallback);
}

int Preferences::get_int(std::string_view key, int fallback) const {
  const int* v = find<int>(key);
  return v ? *v : fallback;
}

float Preferences::get_float(std::string_view key, float fallback) const {
  const float* v = find<float>(key);
  return v ? *v : fallback;
}

void Preferences::set_string(std::string key, std::string value) {
  // Assignment replaces a value of any kind: after set_string on a key that held an int, get_int
  // returns its fallback.
  values_[std::move(key)] = std::move(value);
  dirty_ = true;
}

void Preferences::set_int(std::string key, int value) {
  values_[std::move(key)] = value;
  dirty_ = true;
}

bool Preferences::set_float(std::string key, float value) {
  // JSON has no NaN or infinity. The refusal comes before the assignment, so the key keeps its
  // former value.
  if (!std::isfinite(value)) {
    engine_.log().error("preferences: " + key + " cannot hold a float that is not finite");
    return false;
  }
  values_[std::move(key)] = value;
  dirty_ = true;
  return true;
}

bool Preferences::has_key(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::delete_key(std::string_view key) {
  auto it = values_.find(key);
  // Deleting a missing key changes nothing and leaves dirty_ alone.
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void Preferences::delete_all() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

std::optional<std::string> Preferences::text_of(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  if (auto* i = std::get_if<int>(&it->second)) return std::to_string(*i);
  return float_text(std::get<float>(it->second));
}

bool Preferences::save() {
  // Starts as an object rather than the default null, so an empty store is saved as "values": {},
  // which load accepts.
  nlohmann::json values = nlohmann::json::object();
  for (auto& [key, stored] : values_) {
    if (auto* s = std::get_if<std::string>(&stored)) {
      values[key] = {{"string", *s}};
    } else if (auto* i = std::get_if<int>(&stored)) {
      values[key] = {{"int", *i}};
    } else {
      // The float is widened to double, so 0.1f appears in the file as 0.10000000149011612 and
      // narrows back to the same float.
      values[key] = {{"float", std::get<float>(stored)}};
    }
  }
  nlohmann::json doc = {{"format", kFormat}, {"values", std::move(values)}};
  std::string text;
  try {
    // dump throws when a string is not valid UTF-8. That happens before the file is touched, so
    // the previous save remains.
    text = doc.dump(2);
  } catch (const nlohmann::json::exception& e) {
    engine_.log().error(std::string("preferences: save failed: ") + e.what());
    return false;
  }
  std::string error;
  if (!write_file_atomically(file_, text, &error, before_rename_)) {
    engine_.log().error("preferences: save failed: " + error);
    return false;
  }
  // Cleared only after the write succeeded; a failed save still counts as unsaved changes.
  dirty_ = false;
  return true;
}

}  // namespace eng
