// Views of the serializable collections for developer tools: the items as plain arrays.
#pragma once

#include <vector>

#include "vennix/collections/collection_errors.h"

namespace vennix::collections {

// Any typed map with `Count` and a pair copy `CopyTo(array, index)`.
template <typename Map, typename Pair>
class IDictionaryDebugView {
 public:
  explicit IDictionaryDebugView(const Map* dictionary) : dict_(dictionary) {
    if (!dictionary) throw ArgumentNullError("dictionary");
  }
  std::vector<Pair> Items() const {
    std::vector<Pair> items(static_cast<size_t>(dict_->Count()));
    dict_->CopyTo(items, 0);
    return items;
  }

 private:
  const Map* dict_;
};

// A key or value collection with `Count` and `CopyTo(array, index)`.
template <typename Collection, typename Item>
class DictionaryCollectionDebugView {
 public:
  explicit DictionaryCollectionDebugView(const Collection* collection) : collection_(collection) {
    if (!collection) throw ArgumentNullError("collection");
  }
  std::vector<Item> Items() const {
    std::vector<Item> items(static_cast<size_t>(collection_->Count()));
    collection_->CopyTo(items, 0);
    return items;
  }

 private:
  const Collection* collection_;
};

template <typename TKey, typename TValue, typename Dictionary>
using DictionaryKeyCollectionDebugView =
    DictionaryCollectionDebugView<typename Dictionary::KeyCollection, TKey>;
template <typename TKey, typename TValue, typename Dictionary>
using DictionaryValueCollectionDebugView =
    DictionaryCollectionDebugView<typename Dictionary::ValueCollection, TValue>;

}  // namespace vennix::collections
