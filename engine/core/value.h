// Dynamically typed value for dispatch by name, properties and injection: a small closed set of
// kinds plus an escape hatch (`std::any`) for other copyable types.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace eng {

// Stores one value of nearly any copyable type under a kind tag and converts it back on request.
// The constructor hands its argument to assign, which picks the kind at compile time from the
// static type; as<T>() picks a branch from the asked type and then checks the stored kind at run
// time. A failed conversion is reported as nullopt and never throws by itself. Lists and optionals
// recurse through the same two functions, so nested containers follow the same rules.
class Value;

template <typename T>
struct is_ref : std::false_type {};
template <typename T>
struct is_ref<Ref<T>> : std::true_type {};
template <typename T>
struct is_vector : std::false_type {};
template <typename T, typename A>
struct is_vector<std::vector<T, A>> : std::true_type {};
// An empty optional travels as none, a filled one as its value.
template <typename T>
struct is_optional : std::false_type {};
template <typename T>
struct is_optional<std::optional<T>> : std::true_type {};

// kind_ tells which field holds the value; the others keep their defaults.
class Value {
 public:
  enum class Kind { kNone, kBool, kInt, kFloat, kString, kObject, kList, kOther };

  Value() = default;
  // Excluding Value itself leaves copies and moves to the implicit constructors. Otherwise this
  // template would be the better match for a non-const Value and would try to wrap it.
  template <typename T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, Value>)
  Value(T&& v) {
    assign(std::forward<T>(v));
  }

  Kind kind() const { return kind_; }
  bool is_none() const { return kind_ == Kind::kNone; }

  // Converts to T: numbers convert among each other, references cast to the asked type (a dead
  // or mistyped reference fails), lists convert element by element. nullopt when it cannot.
  template <typename T>
  std::optional<T> as() const;

  // These accessors do not check the kind: a mismatch gives an empty list, a null object or an
  // empty string.
  const std::vector<Value>& list() const { return list_; }
  Object* object() const { return object_.get(); }
  const std::string& string() const { return string_; }
  std::string describe() const;

 private:
  template <typename T>
  void assign(T&& v);

  Kind kind_ = Kind::kNone;
  bool bool_ = false;
  int64_t int_ = 0;
  double float_ = 0;
  std::string string_;
  Ref<Object> object_;
  std::vector<Value> list_;
  std::any other_;
};

template <typename T>
void Value::assign(T&& v) {
  using D = std::remove_cvref_t<T>;
  // Must precede the integral test, because bool is an integral type too and would be stored as
  // kInt, which as<bool>() refuses.
  if constexpr (std::is_same_v<D, bool>) {
    kind_ = Kind::kBool;
    bool_ = v;
  } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
    kind_ = Kind::kInt;
    int_ = static_cast<int64_t>(v);
  } else if constexpr (std::is_floating_point_v<D>) {
    kind_ = Kind::kFloat;
    float_ = v;
  } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, const char*> ||
                       std::is_same_v<D, char*> || std::is_array_v<std::remove_reference_t<T>>) {
    // A literal such as "abc" arrives as a char array, hence the array test. A char pointer must
    // not be null, as std::string reads through it.
    kind_ = Kind::kString;
    string_ = v;
  } else if constexpr (std::is_same_v<D, std::nullptr_t>) {
    kind_ = Kind::kNone;
  } else if constexpr (is_ref<D>::value) {
    kind_ = Kind::kObject;
    // The static type is dropped here; as() checks the real type again with dynamic_cast.
    object_ = Ref<Object>(v.get_object());
  } else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_pointer_t<D>>) {
    kind_ = Kind::kObject;
    object_ = Ref<Object>(static_cast<Object*>(v));
  } else if constexpr (is_optional<D>::value) {
    if (v) {
      // The content is stored directly: an optional holding 5 becomes kInt 5, with no trace of the
      // optional.
      assign(*std::forward<T>(v));
    } else {
      kind_ = Kind::kNone;
    }
  } else if constexpr (is_vector<D>::value) {
    kind_ = Kind::kList;
    // Each item becomes a Value of its own, so a vector of vectors turns into a list of lists.
    for (auto& item : v) list_.emplace_back(item);
  } else {
    kind_ = Kind::kOther;
    other_ = std::forward<T>(v);
  }
}

template <typename T>
std::optional<T> Value::as() const {
  using D = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<D, Value>) {
    return *this;
  } else if constexpr (std::is_same_v<D, bool>) {
    // Numbers do not convert to bool: a stored 1 gives nullopt.
    if (kind_ == Kind::kBool) return bool_;
    return std::nullopt;
  } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
    if (kind_ == Kind::kInt) return static_cast<D>(int_);
    // Drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (kind_ == Kind::kFloat) return static_cast<D>(static_cast<int64_t>(float_));
    return std::nullopt;
  } else if constexpr (std::is_floating_point_v<D>) {
    if (kind_ == Kind::kFloat) return static_cast<D>(float_);
    if (kind_ == Kind::kInt) return static_cast<D>(int_);
    return std::nullopt;
  } else if constexpr (std::is_same_v<D, std::string>) {
    if (kind_ == Kind::kString) return string_;
    return std::nullopt;
  } else if constexpr (is_ref<D>::value) {
    using Target = typename std::pointer_traits<decltype(std::declval<D>().get())>::element_type;
    // None is a successful conversion to a null reference, unlike nullopt, which means the kind or
    // type did not fit.
    if (kind_ == Kind::kNone) return D();
    if (kind_ != Kind::kObject) return std::nullopt;
    Object* o = object_.get();
    if (!o) return D();  // a reference that died reads as null, like a destroyed object
    auto* cast = dynamic_cast<Target*>(o);
    if (!cast) return std::nullopt;
    return D(cast);
  } else if constexpr (is_optional<D>::value) {
    // None converts to an empty optional; anything else must convert to the inner type.
    if (kind_ == Kind::kNone) return std::optional<D>(D());
    // Two layers result: the outer optional says whether the conversion worked, the inner one is
    // the value. Asked for an optional int, a stored 3 gives a filled inner optional, while a
    // string gives an empty outer one.
    auto inner = as<typename D::value_type>();
    if (!inner) return std::nullopt;
    return std::optional<D>(D(std::move(*inner)));
  } else if constexpr (is_vector<D>::value) {
    if (kind_ == Kind::kNone) return D();
    if (kind_ != Kind::kList) return std::nullopt;
    D out;
    for (auto& item : list_) {
      auto converted = item.as<typename D::value_type>();
      // One item that does not convert fails the whole list; no partial result is returned.
      if (!converted) return std::nullopt;
      out.push_back(std::move(*converted));
    }
    return out;
  } else {
    if (kind_ != Kind::kOther) return std::nullopt;
    // The pointer form of any_cast returns null on a mismatch instead of throwing. It needs the
    // exact stored type; a base class does not match.
    if (auto* p = std::any_cast<D>(&other_)) return *p;
    return std::nullopt;
  }
}

}  // namespace eng
