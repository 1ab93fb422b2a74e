// `SerializableTuple` of two, three or four items: small immutable records whose items the
// engine's field serializer stores ("item1" … "item4"), with typed equality, a hash and a text
// form. The classes are abstract (their destructor is pure): a stored tuple is always a concrete
// subclass that fixes the item types.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <type_traits>

#include "engine/reflect/field_codec.h"
#include "vennix/collections/key_equality.h"

namespace vennix::collections {

namespace tuple_detail {

// Builds tuples of two to four items from the same helpers, so that each size treats its items
// alike. Equals compares item by item through default_equals. GetHashCode mixes the item_hash
// values with times33 and xor, so the position of an item counts. ToString joins what format_item
// makes of each item. bind_stored_fields hands the serializer the protected items themselves,
// which callers read through const accessors.
template <typename T>
int32_t item_hash(const T& item) {
  // Const and volatile are dropped so that const T finds the same StableHash as T.
  return StableHash<std::remove_cv_t<T>>()(item);
}
// Signed 32-bit arithmetic that wraps instead of overflowing.
inline int32_t times33(int32_t h) {
  // The product is formed unsigned, where overflow is defined: 100000000 times 33 is 3300000000,
  // which comes back as -994967296.
  return static_cast<int32_t>(static_cast<uint32_t>(h) * 33u);
}
template <typename T>
std::string format_item(const T& item) {
  // The branches that do not fit T are discarded at compile time, so *item need not compile for a
  // plain type. An absent item prints as nothing; a present one is unwrapped and formatted by its
  // own type.
  if constexpr (Absence<T>::nullable) {
    if (Absence<T>::is_absent(item)) return "";
    return format_item(*item);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return item;
  } else if constexpr (std::is_same_v<T, bool>) {
    // Written out here because a stream would print 1 or 0 by default.
    return item ? "True" : "False";
  } else {
    std::ostringstream out;
    out << item;
    return out.str();
  }
}

}  // namespace tuple_detail

template <typename T1, typename T2>
class SerializableTuple2 {
 public:
  SerializableTuple2() = default;
  SerializableTuple2(T1 a, T2 b) : item1(std::move(a)), item2(std::move(b)) {}
  virtual ~SerializableTuple2() = 0;
  const T1& Item1() const { return item1; }
  const T2& Item2() const { return item2; }
  bool Equals(const SerializableTuple2& other) const {
    return default_equals(item1, other.item1) && default_equals(item2, other.item2);
  }
  int32_t GetHashCode() const {
    using namespace tuple_detail;
    // With item hashes 1 and 2 this gives 33 ^ 2 = 35, and swapped 66 ^ 1 = 67, so order matters.
    return times33(item_hash(item1)) ^ item_hash(item2);
  }
  std::string ToString() const {
    using tuple_detail::format_item;
    // An absent first item beside 5 gives "(, 5)"; the comma stays.
    return "(" + format_item(item1) + ", " + format_item(item2) + ")";
  }

 protected:
  template <typename Self>
  static void bind_stored_fields(eng::StructFields<Self>& f) {
    // The names are the stored keys, so renaming one cuts the tie to data already saved.
    f.template field<T1>("item1", &Self::item1).template field<T2>("item2", &Self::item2);
  }
  // The braces zero plain numbers, so a default-made tuple has defined items.
  T1 item1{};
  T2 item2{};
};
// A pure destructor still needs this body, because the destructor of each subclass calls it.
template <typename T1, typename T2>
SerializableTuple2<T1, T2>::~SerializableTuple2() = default;

template <typename T1, typename T2, typename T3>
class SerializableTuple3 {
 public:
  SerializableTuple3() = default;
  SerializableTuple3(T1 a, T2 b, T3 c)
      : item1(std::move(a)), item2(std::move(b)), item3(std::move(c)) {}
  virtual ~SerializableTuple3() = 0;
  const T1& Item1() const { return item1; }
  const T2& Item2() const { return item2; }
  const T3& Item3() const { return item3; }
  bool Equals(const SerializableTuple3& other) const {
    return default_equals(item1, other.item1) && default_equals(item2, other.item2) &&
           default_equals(item3, other.item3);
  }
  int32_t GetHashCode() const {
    using namespace tuple_detail;
    // Folds from the left: item hashes 1, 2, 3 give 35, then 35 * 33 = 1155, then 1155 ^ 3 = 1152.
    return times33(times33(item_hash(item1)) ^ item_hash(item2)) ^ item_hash(item3);
  }
  std::string ToString() const {
    using tuple_detail::format_item;
    return "(" + format_item(item1) + ", " + format_item(item2) + ", " + format_item(item3) + ")";
  }

 protected:
  template <typename Self>
  static void bind_stored_fields(eng::StructFields<Self>& f) {
    f.template field<T1>("item1", &Self::item1)
        .template field<T2>("item2", &Self::item2)
        .template field<T3>("item3", &Self::item3);
  }
  T1 item1{};
  T2 item2{};
  T3 item3{};
};
template <typename T1, typename T2, typename T3>
SerializableTuple3<T1, T2, T3>::~SerializableTuple3() = default;

template <typename T1, typename T2, typename T3, typename T4>
class SerializableTuple4 {
 public:
  SerializableTuple4() = default;
  SerializableTuple4(T1 a, T2 b, T3 c, T4 d)
      : item1(std::move(a)), item2(std::move(b)), item3(std::move(c)), item4(std::move(d)) {}
  virtual ~SerializableTuple4() = 0;
  const T1& Item1() const { return item1; }
  const T2& Item2() const { return item2; }
  const T3& Item3() const { return item3; }
  const T4& Item4() const { return item4; }
  bool Equals(const SerializableTuple4& other) const {
    return default_equals(item1, other.item1) && default_equals(item2, other.item2) &&
           default_equals(item3, other.item3) && default_equals(item4, other.item4);
  }
  // The third item's hash is multiplied on its own, not the running value.
  int32_t GetHashCode() const {
    using namespace tuple_detail;
    // Item hashes 1, 2, 3, 4 give 1155 ^ 99 ^ 4 = 1252. Going on from the three-item result would
    // give 38016 ^ 4 = 38020 instead.
    return (times33(times33(item_hash(item1)) ^ item_hash(item2))) ^ times33(item_hash(item3)) ^
           item_hash(item4);
  }
  std::string ToString() const {
    using tuple_detail::format_item;
    return "(" + format_item(item1) + ", " + format_item(item2) + ", " + format_item(item3) + ", " +
           format_item(item4) + ")";
  }

 protected:
  template <typename Self>
  static void bind_stored_fields(eng::StructFields<Self>& f) {
    f.template field<T1>("item1", &Self::item1)
        .template field<T2>("item2", &Self::item2)
        .template field<T3>("item3", &Self::item3)
        .template field<T4>("item4", &Self::item4);
  }
  T1 item1{};
  T2 item2{};
  T3 item3{};
  T4 item4{};
};
template <typename T1, typename T2, typename T3, typename T4>
SerializableTuple4<T1, T2, T3, T4>::~SerializableTuple4() = default;

}  // namespace vennix::collections
