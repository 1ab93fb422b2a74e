// Engine-side handles over the bridge: `BridgeClass` (a class of the other side: static calls
// and fields, construction) and `BridgeObject` (one of its objects: instance calls and fields).
// Calls take plain C++ arguments and give typed results:
//
//   eng::BridgeClass utils(engine, "com.example.Utils");      // BridgeError if it is missing
//   std::string crc = utils.call_static<std::string>("getDeviceCRC", activity);
//   utils.call_static("broadcastCommand", activity, 1000, "OnClickCadpa");
//
// Every failure (missing class or method, an exception of the other side, a result of another
// type than asked) throws BridgeError; the caller applies its own fallback.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/bridge/bridge_value.h"

namespace eng {

class Engine;

class BridgeObject {
 public:
  BridgeObject() = default;
  explicit BridgeObject(BridgeInstancePtr instance) : instance_(std::move(instance)) {}

  explicit operator bool() const { return static_cast<bool>(instance_); }
  const BridgeInstancePtr& instance() const { return instance_; }

  template <typename R = void, typename... A>
  R call(std::string_view method, A&&... args) const;
  template <typename R>
  R get(std::string_view field) const;

 private:
  BridgeValue invoke(std::string_view method, std::vector<BridgeValue> args) const;
  BridgeValue read(std::string_view field) const;
  BridgeInstancePtr instance_;
};

class BridgeClass {
 public:
  // Looks the class up in the engine's bridge; throws BridgeError when it is not there.
  BridgeClass(Engine& engine, std::string name);

  const std::string& name() const { return name_; }
  // Releases the class; later calls throw BridgeError.
  void dispose() { impl_.reset(); }

  template <typename R = void, typename... A>
  R call_static(std::string_view method, A&&... args) const;
  template <typename R>
  R get_static(std::string_view field) const;
  // An object made through the class's public constructor.
  template <typename... A>
  BridgeObject construct(A&&... args) const;

 private:
  BridgeValue invoke(std::string_view method, std::vector<BridgeValue> args) const;
  BridgeValue read(std::string_view field) const;
  BridgeInstancePtr make(std::vector<BridgeValue> args) const;
  const BridgeClassImpl& impl() const;

  std::string name_;
  std::shared_ptr<BridgeClassImpl> impl_;
};

namespace bridge_detail {

template <typename T>
BridgeValue to_value(T&& v) {
  using D = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<D, BridgeValue>)
    return v;
  else if constexpr (std::is_same_v<D, bool>)
    return v;
  else if constexpr (std::is_integral_v<D> && sizeof(D) <= 4)
    return static_cast<int32_t>(v);
  else if constexpr (std::is_integral_v<D>)
    return static_cast<int64_t>(v);
  else if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>)
    return v;
  else if constexpr (std::is_convertible_v<T, std::string_view>)
    return std::string(std::string_view(v));
  else if constexpr (std::is_same_v<D, BridgeBytes>)
    return v;
  else if constexpr (std::is_same_v<D, BridgeObject>)
    return v.instance();
  else if constexpr (std::is_same_v<D, std::nullptr_t>)
    return std::monostate{};
  else
    static_assert(sizeof(D) == 0, "type cannot cross the bridge");
}

[[noreturn]] void wrong_result(std::string_view where, const char* wanted, const BridgeValue& got);

// Converts a result to R. Types must match exactly, except that null reads as an empty text,
// empty bytes or a null object.
template <typename R>
R from_value(std::string_view where, BridgeValue&& v) {
  if constexpr (std::is_void_v<R>) {
    return;
  } else if constexpr (std::is_same_v<R, BridgeValue>) {
    return std::move(v);
  } else if constexpr (std::is_same_v<R, BridgeObject>) {
    if (std::holds_alternative<std::monostate>(v)) return BridgeObject();
    if (auto* p = std::get_if<BridgeInstancePtr>(&v)) return BridgeObject(std::move(*p));
    wrong_result(where, "Object", v);
  } else if constexpr (std::is_same_v<R, std::string> || std::is_same_v<R, BridgeBytes>) {
    if (std::holds_alternative<std::monostate>(v)) return R();
    if (auto* p = std::get_if<R>(&v)) return std::move(*p);
    wrong_result(where, std::is_same_v<R, std::string> ? "String" : "byte[]", v);
  } else {
    static_assert(std::is_same_v<R, bool> || std::is_same_v<R, int32_t> ||
                      std::is_same_v<R, int64_t> || std::is_same_v<R, float> ||
                      std::is_same_v<R, double>,
                  "result type cannot cross the bridge");
    if (auto* p = std::get_if<R>(&v)) return *p;
    wrong_result(where, bridge_type_name(BridgeValue(R{})), v);
  }
}

template <typename... A>
std::vector<BridgeValue> pack(A&&... args) {
  std::vector<BridgeValue> out;
  out.reserve(sizeof...(A));
  (out.push_back(to_value(std::forward<A>(args))), ...);
  return out;
}

}  // namespace bridge_detail

template <typename R, typename... A>
R BridgeObject::call(std::string_view method, A&&... args) const {
  return bridge_detail::from_value<R>(
      method, invoke(method, bridge_detail::pack(std::forward<A>(args)...)));
}

template <typename R>
R BridgeObject::get(std::string_view field) const {
  return bridge_detail::from_value<R>(field, read(field));
}

template <typename R, typename... A>
R BridgeClass::call_static(std::string_view method, A&&... args) const {
  return bridge_detail::from_value<R>(
      method, invoke(method, bridge_detail::pack(std::forward<A>(args)...)));
}

template <typename R>
R BridgeClass::get_static(std::string_view field) const {
  return bridge_detail::from_value<R>(field, read(field));
}

template <typename... A>
BridgeObject BridgeClass::construct(A&&... args) const {
  return BridgeObject(make(bridge_detail::pack(std::forward<A>(args)...)));
}

}  // namespace eng
