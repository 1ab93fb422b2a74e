// How a serialised field of a given C++ type is read from scene data. The scene loader supplies
// the context that resolves object and component references once every object exists.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace eng {

class Component;
class SceneObject;

class FieldLoadContext {
 public:
  virtual ~FieldLoadContext() = default;
  // Resolves an object path of the file being loaded after every object exists.
  virtual void resolve_object(const std::string& path, std::function<void(SceneObject*)> assign) = 0;
  // Resolves "path" to the first component that is `class_name` (exact or derived) on it.
  virtual void resolve_component(const std::string& path, const std::string& class_name,
                                 std::function<void(Component*)> assign) = 0;
  // Reports a data error; the loader names the file and object path.
  virtual void fail(const std::string& message) = 0;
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
      if (!j.is_number_integer()) return ctx.fail("expected a whole number");
      out = static_cast<T>(j.get<long long>());
    } else if constexpr (std::is_integral_v<T>) {
      if (!j.is_number_integer()) return ctx.fail("expected a whole number");
      out = j.get<T>();
    } else {
      if (!j.is_number()) return ctx.fail("expected a number");
      out = j.get<T>();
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

}  // namespace eng
