// Keyed distinct over a sequence.
#pragma once

#include <functional>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace game {

class IEnumerableExtensions {
 public:
  // The elements in order, keeping only the first element of each key (keys compared by their
  // own equality and hash).
  template <typename T, typename Selector>
  static std::vector<T> Distinct(const std::vector<T>& source, Selector selector) {
    using K = std::decay_t<std::invoke_result_t<Selector, const T&>>;
    std::unordered_set<K> seen;
    std::vector<T> out;
    for (const T& item : source) {
      if (seen.insert(std::invoke(selector, item)).second) out.push_back(item);
    }
    return out;
  }
};

}  // namespace game
