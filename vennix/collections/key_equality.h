// Key equality of the serializable collections, and the fixed key hash they store.
//
// Stored tables keep their hash codes, so the hash must be the same wherever and whenever the
// data is read: `StableHash` is FNV-1a (32 bits, offset basis 2166136261, prime 16777619) over a
// fixed byte form of the value: a text's UTF-8 bytes; a whole number or an enum as 8 bytes of
// its value (two's complement, least significant first); a flag as one byte. Other key types
// specialise `StableHash`.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace vennix::collections {

inline uint32_t fnv1a(const unsigned char* bytes, size_t size, uint32_t hash = 2166136261u) {
  for (size_t i = 0; i < size; ++i) {
    hash ^= bytes[i];
    hash *= 16777619u;
  }
  return hash;
}

template <typename T, typename Enable = void>
struct StableHash;

template <>
struct StableHash<std::string> {
  int32_t operator()(const std::string& s) const {
    return static_cast<int32_t>(fnv1a(reinterpret_cast<const unsigned char*>(s.data()), s.size()));
  }
};

template <typename T>
struct StableHash<T, std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>>> {
  int32_t operator()(T value) const {
    if constexpr (std::is_same_v<T, bool>) {
      const unsigned char byte = value ? 1 : 0;
      return static_cast<int32_t>(fnv1a(&byte, 1));
    } else {
      auto v = static_cast<uint64_t>(static_cast<int64_t>(value));
      unsigned char bytes[8];
      for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(v >> (8 * i));
      return static_cast<int32_t>(fnv1a(bytes, 8));
    }
  }
};

// Values that can be absent: pointers, shared pointers and optionals. Absent keys are refused.
template <typename T>
struct Absence {
  static constexpr bool nullable = false;
  static bool is_absent(const T&) { return false; }
};
template <typename T>
struct Absence<std::shared_ptr<T>> {
  static constexpr bool nullable = true;
  static bool is_absent(const std::shared_ptr<T>& v) { return !v; }
};
template <typename T>
struct Absence<std::optional<T>> {
  static constexpr bool nullable = true;
  static bool is_absent(const std::optional<T>& v) { return !v; }
};
template <typename T>
struct Absence<T*> {
  static constexpr bool nullable = true;
  static bool is_absent(T* v) { return !v; }
};

// A shared pointer hashes and compares by what it points to.
template <typename T>
struct StableHash<std::shared_ptr<T>> {
  int32_t operator()(const std::shared_ptr<T>& p) const { return p ? StableHash<T>()(*p) : 0; }
};

template <typename T>
bool default_equals(const T& a, const T& b) {
  if constexpr (requires { *a == *b; } && Absence<T>::nullable) {
    if (!a || !b) return !a && !b;
    return *a == *b;
  } else {
    return a == b;
  }
}

// The key equality a collection asks at every hash and comparison.
template <typename K>
class KeyEquality {
 public:
  virtual ~KeyEquality() = default;
  virtual int32_t hash(const K& key) const { return StableHash<K>()(key); }
  virtual bool equals(const K& a, const K& b) const { return default_equals(a, b); }
  static const KeyEquality& Default() {
    static const KeyEquality instance;
    return instance;
  }
};

}  // namespace vennix::collections
