// The preconditions of a code lock: object keys mapped to the saved state each must have, kept
// in the order the lock added them (the panel stops at the first one that fails).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

class ConditionMap {
 public:
  using Entry = std::pair<std::string, std::string>;

  // Adds the entry; a key already present takes the new state and keeps its place.
  void Add(const std::string& key, const std::string& state) {
    for (auto& entry : entries_) {
      if (entry.first == key) {
        entry.second = state;
        return;
      }
    }
    entries_.emplace_back(key, state);
  }

  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace game
