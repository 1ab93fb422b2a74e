// What the untyped views of the serializable collections pass around: values that carry their
// run-time type (an empty `std::any` is "absent"), untyped map entries, and arrays of a named
// element type that may have several dimensions or another first index.
#pragma once

#include <any>
#include <typeindex>
#include <vector>

namespace vennix::collections {

struct DictionaryEntry {
  std::any Key;
  std::any Value;
};

// Marks an array whose elements are untyped objects.
struct AnyObject {};

struct UntypedArray {
  std::type_index elementType = typeid(AnyObject);
  int rank = 1;
  int lowerBound = 0;
  std::vector<std::any> items;

  template <typename E>
  static UntypedArray of(size_t length) {
    return UntypedArray{typeid(E), 1, 0, std::vector<std::any>(length)};
  }
  int length() const { return static_cast<int>(items.size()); }
};

}  // namespace vennix::collections
