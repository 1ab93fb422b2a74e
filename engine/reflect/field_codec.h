// How a serialised field of a given C++ type is read from scene data. The scene loader supplies
// the context that resolves object and component references once every object exists.
//
// Codecs here: numbers, booleans, enums (as whole numbers), texts, Vec2, Vec3, Color, references
// (Ref<SceneObject>, Ref<T> to a component), lists of any codec type, and plain structs that
// describe their own fields:
//
//   struct NightSetting {
//     std::string Key;
//     eng::SpritePtr Sprite;
//     static void describe_fields(eng::StructFields<NightSetting>& f) {
//       f.field("Key", &NightSetting::Key).field("Sprite", &NightSetting::Sprite);
//     }
//   };
//
// Other folders add codecs by specialising FieldCodec<T> (see engine/assets/sprite.h).
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/json_numbers.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {

class Component;
class Engine;
class SceneObject;

class FieldLoadContext {
 public:
  virtual ~FieldLoadContext() = default;
  // Resolves an object path of the file being loaded after every object exists.
  virtual void resolve_object(const std::string& path, std::function<void(SceneObject*)> assign) = 0;
  // Resolves "path" to the first component that is `class_name` (exact or derived) on it.
  virtual void resolve_component(const std::string& path, const std::string& class_name,
                                 std::function<void(Component*)> assign) = 0;
  // Reports a data error; the loader names the file, the object path and the field.
  virtual void fail(const std::string& message) = 0;
  // The engine the data is loaded into (codecs reach its services: sprites, prefabs).
  virtual Engine& engine() = 0;

  // The part of the field being read ("[2]", ".target"), for error messages.
  void enter(std::string part) { scope_.push_back(std::move(part)); }
  void leave() { scope_.pop_back(); }
  std::string scope() const {
    std::string out;
    for (auto& part : scope_) out += part;
    return out;
  }

 private:
  std::vector<std::string> scope_;
};

// Names a list element or struct member while its value is read.
class FieldScope {
 public:
  FieldScope(FieldLoadContext& ctx, std::string part) : ctx_(ctx) { ctx_.enter(std::move(part)); }
  ~FieldScope() { ctx_.leave(); }
  FieldScope(const FieldScope&) = delete;
  FieldScope& operator=(const FieldScope&) = delete;

 private:
  FieldLoadContext& ctx_;
};

// Primary template: types without a codec cannot be serialised (compile error on use).
template <typename T, typename Enable = void>
struct FieldCodec;

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>> {
  static constexpr const char* kType = std::is_same_v<T, bool>           ? "bool"
                                       : std::is_floating_point_v<T>     ? "float"
                                       : std::is_enum_v<T>               ? "enum"
                                                                         : "int";
  static void load(T& out, const nlohmann::json& j, FieldLoadContext& ctx) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!j.is_boolean()) return ctx.fail("expected a boolean");
      out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
      auto v = json_integer<std::underlying_type_t<T>>(j);
      if (!v) return ctx.fail("expected a whole number within range");
      out = static_cast<T>(*v);
    } else if constexpr (std::is_integral_v<T>) {
      auto v = json_integer<T>(j);
      if (!v) return ctx.fail("expected a whole number within range");
      out = *v;
    } else {
      auto v = json_real<T>(j);
      if (!v) return ctx.fail("expected a number within range");
      out = *v;
    }
  }
};

template <>
struct FieldCodec<std::string> {
  static constexpr const char* kType = "string";
  static void load(std::string& out, const nlohmann::json& j, FieldLoadContext& ctx) {
    if (!j.is_string()) return ctx.fail("expected a text");
    out = j.get<std::string>();
  }
};

namespace detail {
// Reads `count` numbers of a JSON array into `out`; false (after reporting) when it does not fit.
inline bool load_floats(const nlohmann::json& j, size_t min_count, size_t max_count, float* out,
                        FieldLoadContext& ctx, const char* what) {
  if (!j.is_array() || j.size() < min_count || j.size() > max_count) {
    ctx.fail(std::string("expected ") + what);
    return false;
  }
  for (size_t i = 0; i < j.size(); ++i) {
    std::optional<float> v = json_real<float>(j[i]);
    if (!v) {
      ctx.fail(std::string("expected ") + what);
      return false;
    }
    out[i] = *v;
  }
  return true;
}

inline int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace detail

// [x, y]
template <>
struct FieldCodec<Vec2> {
  static constexpr const char* kType = "vec2";
  static void load(Vec2& out, const nlohmann::json& j, FieldLoadContext& ctx) {
    float v[2];
    if (detail::load_floats(j, 2, 2, v, ctx, "[x, y]")) out = {v[0], v[1]};
  }
};

// [x, y, z]
template <>
struct FieldCodec<Vec3> {
  static constexpr const char* kType = "vec3";
  static void load(Vec3& out, const nlohmann::json& j, FieldLoadContext& ctx) {
    float v[3];
    if (detail::load_floats(j, 3, 3, v, ctx, "[x, y, z]")) out = {v[0], v[1], v[2]};
  }
};

// [r, g, b] or [r, g, b, a] with components 0 to 1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
  static constexpr const char* kType = "color";
  static void load(Color& out, const nlohmann::json& j, FieldLoadContext& ctx) {
    if (j.is_string()) {
      const std::string s = j.get<std::string>();
      if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return ctx.fail("expected #RRGGBB[AA]");
      float c[4] = {0, 0, 0, 1};
      for (size_t i = 0; i + 1 < s.size(); i += 2) {
        int hi = detail::hex_digit(s[i + 1]);
        int lo = detail::hex_digit(s[i + 2]);
        if (hi < 0 || lo < 0) return ctx.fail("expected #RRGGBB[AA]");
        c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      out = {c[0], c[1], c[2], c[3]};
      return;
    }
    float c[4] = {0, 0, 0, 1};
    if (detail::load_floats(j, 3, 4, c, ctx, "[r, g, b] or [r, g, b, a]")) {
      out = {c[0], c[1], c[2], c[3]};
    }
  }
};

// A reference by object path within the same file: "Root/child", or null. A reference to a
// component names the object ("Root/child") and takes its first component of the field's class;
// {"path": "Root/child", "component": "Class"} asks for a more derived class.
template <typename T>
struct FieldCodec<Ref<T>> {
  static constexpr const char* kType = "reference";
  static void load(Ref<T>& out, const nlohmann::json& j, FieldLoadContext& ctx) {
    out = nullptr;
    if (j.is_null()) return;
    std::string path;
    std::string class_name;
    if (j.is_string()) {
      path = j.get<std::string>();
    } else if (j.is_object() && j.contains("path") && j["path"].is_string()) {
      path = j["path"].get<std::string>();
      if (j.contains("component")) {
        if (!j["component"].is_string()) return ctx.fail("\"component\" must be a class name");
        class_name = j["component"].get<std::string>();
      }
      for (auto& [key, value] : j.items()) {
        if (key != "path" && key != "component") return ctx.fail("unknown key \"" + key + "\"");
      }
    } else {
      return ctx.fail("expected an object path or null");
    }
    Ref<T>* target = &out;
    if constexpr (std::is_same_v<T, SceneObject>) {
      if (!class_name.empty()) return ctx.fail("an object reference names no component");
      ctx.resolve_object(path, [target](SceneObject* o) { *target = Ref<T>(o); });
    } else {
      if (class_name.empty()) class_name = std::string(T::kClassName);
      ctx.resolve_component(path, class_name, [target, &ctx](Component* c) {
        T* typed = dynamic_cast<T*>(c);
        if (c && !typed) ctx.fail("component does not fit the field");
        *target = Ref<T>(typed);
      });
    }
  }
};

// A JSON array of values of the element's codec.
template <typename T>
struct FieldCodec<std::vector<T>> {
  static_assert(!std::is_same_v<T, bool>, "use std::vector<int> for lists of flags");
  static constexpr const char* kType = "list";
  static void load(std::vector<T>& out, const nlohmann::json& j, FieldLoadContext& ctx) {
    if (!j.is_array()) return ctx.fail("expected a list");
    // Sized once before any element is read: references resolved later point into it.
    out.clear();
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      FieldScope scope(ctx, "[" + std::to_string(i) + "]");
      FieldCodec<T>::load(out[i], j[i], ctx);
    }
  }
};

// The field list of a plain struct, built by its static `describe_fields`.
template <typename T>
class StructFields {
 public:
  using Loader = std::function<void(T&, const nlohmann::json&, FieldLoadContext&)>;

  template <typename V>
  StructFields& field(std::string name, V T::*member) {
    for (auto& f : fields_) {
      if (f.first == name) throw std::logic_error("struct field \"" + name + "\" bound twice");
    }
    fields_.emplace_back(std::move(name), [member](T& s, const nlohmann::json& j,
                                                   FieldLoadContext& ctx) {
      FieldCodec<V>::load(s.*member, j, ctx);
    });
    return *this;
  }
  const Loader* find(const std::string& name) const {
    for (auto& f : fields_) {
      if (f.first == name) return &f.second;
    }
    return nullptr;
  }

 private:
  std::vector<std::pair<std::string, Loader>> fields_;
};

template <typename T>
concept DescribedStruct = requires(StructFields<T>& f) { T::describe_fields(f); };

// A struct whose fields must agree with each other answers `after_fields_loaded()` with the
// reason they do not (empty when they do); the loader reports it as a data error.
template <typename T>
concept ChecksLoadedFields = requires(const T& t) {
  { t.after_fields_loaded() } -> std::convertible_to<std::string>;
};

// A JSON object whose keys are the struct's described fields; missing keys keep their defaults.
template <DescribedStruct T>
struct FieldCodec<T> {
  static constexpr const char* kType = "struct";
  static void load(T& out, const nlohmann::json& j, FieldLoadContext& ctx) {
    if (!j.is_object()) return ctx.fail("expected an object");
    StructFields<T> fields;
    T::describe_fields(fields);
    for (auto& [key, value] : j.items()) {
      FieldScope scope(ctx, "." + key);
      const auto* loader = fields.find(key);
      if (!loader) {
        ctx.fail("unknown field");
        continue;
      }
      (*loader)(out, value, ctx);
    }
    if constexpr (ChecksLoadedFields<T>) {
      std::string problem = out.after_fields_loaded();
      if (!problem.empty()) ctx.fail(problem);
    }
  }
};

}  // namespace eng
