// `SerializableLookup<TKey, TElement>`: a table from a key to any number of elements, kept in the
// same flat parallel arrays as `SerializableDictionary` so the engine's field serializer stores
// and restores it as it is (after the same kind of check). Append-only: elements are added,
// never removed one by one; the whole table can be cleared or compacted. A key's elements come
// out in the order they were added; enumeration gives one group per key, in the order of the
// keys' first additions. Constructors are protected: a stored lookup is a concrete subclass
// (`TestLookup`). One thread at a time.
#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/field_codec.h"
#include "vennix/collections/collection_errors.h"
#include "vennix/collections/hash_helpers.h"
#include "vennix/collections/key_equality.h"
#include "vennix/collections/serializable_dictionary.h"

namespace vennix::collections {

// Chains pairs through parallel arrays: a bucket holds the slot added last, and each slot links to
// an older one in the same bucket. Insert fills the next free slot and makes it the head of its
// chain, so a walk meets newer slots first. slots_of is that walk; FindEntry takes its first
// result, and LookupCollection reverses the whole list. Insert and a Clear that removes something
// change version, which tells a LookupCollection that its slot list is out of date.
// after_fields_loaded tests restored arrays against the same chain rules.
template <typename TKey, typename TElement>
class SerializableLookup {
 public:
  class LookupCollection;
  class Grouping;

  virtual ~SerializableLookup() = default;
  SerializableLookup(const SerializableLookup&) = delete;
  SerializableLookup& operator=(const SerializableLookup&) = delete;

  // An override must give a key the same hash for as long as its entry is kept: the hash is stored
  // with the slot and reused on growth instead of being computed again.
  virtual const KeyEquality<TKey>& Comparer() const { return KeyEquality<TKey>::Default(); }
  // Stored pairs, not keys.
  int32_t Count() const { return count; }
  LookupCollection Get(const TKey& key) const { return LookupCollection(this, key); }
  void Add(const TKey& key, TElement element) { Insert(key, std::move(element)); }
  bool Contains(const TKey& key) const { return FindEntry(key) >= 0; }
  // The element added last under the key.
  bool TryGetValue(const TKey& key, TElement& element) const {
    const int32_t i = FindEntry(key);
    // Overwrites the output on a miss too, with a default element. After adding 1 and then 3 under
    // one key, the walk from the head finds the slot of 3.
    element = i >= 0 ? entriesValue[idx(i)] : TElement{};
    return i >= 0;
  }
  void Clear();
  // One group per key, in the order of the keys' first additions.
  std::vector<Grouping> GetEnumerator() const;
  void TrimExcess();
  int32_t capacity() const { return static_cast<int32_t>(buckets.size()); }
  int32_t getVersion() const { return version; }

  // The slots of one key, oldest first, taken when it is made; refuses to enumerate or copy
  // once the lookup has changed.
  class LookupCollection {
   public:
    LookupCollection(const SerializableLookup* lookup, const TKey& key)
        : lookup_(lookup), version_(lookup->version), indexes_(lookup->slots_of(key)) {
      // For pairs a:1, b:2, a:3 slots_of("a") gives slots 2, 0; reversed to 0, 2 they yield 1 and
      // then 3.
      std::reverse(indexes_.begin(), indexes_.end());
    }
    int32_t Count() const { return static_cast<int32_t>(indexes_.size()); }
    bool IsReadOnly() const { return true; }
    void Add(const TElement&) { throw NotSupportedError(); }
    void Clear() { throw NotSupportedError(); }
    bool Remove(const TElement&) { throw NotSupportedError(); }
    bool Contains(const TElement& element) const {
      for (int32_t slot : indexes_) {
        check_version();
        if (default_equals(lookup_->entriesValue[idx(slot)], element)) return true;
      }
      return false;
    }
    // The array must have room for every element from `position` on.
    void CopyTo(std::vector<TElement>& array, int32_t position) const {
      check_version();
      if (position < 0 || position > static_cast<int32_t>(array.size())) {
        throw ArgumentOutOfRangeError("index", position, SR::ArgumentOutOfRange_Index);
      }
      // Tested before any write, so a failed call leaves the array as it was. An array of 5 with
      // position 3 has room for 2, so 3 elements are refused.
      if (static_cast<int32_t>(array.size()) - position < Count()) {
        throw ArgumentError(SR::Arg_ArrayPlusOffTooSmall);
      }
      for (int32_t slot : indexes_) array[idx(position++)] = lookup_->entriesValue[idx(slot)];
    }
    // Enumeration: each step past the last element ends without a check; any other step after
    // a change of the lookup fails.
    bool MoveNext() {
      if (++position_ >= Count()) return false;
      check_version();
      return true;
    }
    const TElement& Current() const { return lookup_->entriesValue[idx(indexes_[idx(position_)])]; }
    std::vector<TElement> ToVector() {
      // Collects from the present position, not from the start, and leaves the enumeration used
      // up: a second call returns an empty vector.
      std::vector<TElement> out;
      while (MoveNext()) out.push_back(Current());
      return out;
    }

   private:
    void check_version() const {
      if (version_ != lookup_->version) {
        throw InvalidOperationError(SR::InvalidOperation_EnumFailedVersion);
      }
    }
    const SerializableLookup* lookup_;
    int32_t version_;
    std::vector<int32_t> indexes_;
    int32_t position_ = -1;
  };

  // One key of a lookup; its elements are read anew at every enumeration.
  class Grouping {
   public:
    Grouping(const SerializableLookup* lookup, TKey key) : lookup_(lookup), key_(std::move(key)) {}
    const TKey& Key() const { return key_; }
    LookupCollection GetEnumerator() const { return LookupCollection(lookup_, key_); }

   private:
    // Not owned; the lookup must outlive its groups and collections.
    const SerializableLookup* lookup_;
    TKey key_;
  };

  nlohmann::json StoredFields() const {
    return {{"buckets", buckets},
            {"count", count},
            {"entriesHashCode", entriesHashCode},
            {"entriesNext", entriesNext},
            {"entriesKey", stored_array(entriesKey)},
            {"entriesValue", stored_array(entriesValue)}};
  }
  // Empty when the restored fields form a lookup; otherwise why they do not.
  std::string after_fields_loaded() const;

 protected:
  SerializableLookup() : SerializableLookup(0) {}
  explicit SerializableLookup(int32_t capacity) {
    if (capacity < 0) throw ArgumentError(SR::Arg_HTCapacityOverflow);
    Initialize(capacity, false);
  }
  SerializableLookup(int32_t capacity, bool forceSize) { Initialize(capacity, forceSize); }

  // Newest slot of each chain, or -1 for an empty one.
  std::vector<int32_t> buckets;
  // Also the next free slot: pairs fill slots 0 to count - 1 without gaps.
  int32_t count = 0;
  std::vector<int32_t> entriesHashCode;
  // The next older slot in the same bucket, possibly of another key; -1 ends the chain.
  std::vector<int32_t> entriesNext;
  std::vector<TKey> entriesKey;
  std::vector<TElement> entriesValue;
  // Not among the stored fields; it serves to detect changes during enumeration.
  int32_t version = 0;

  template <typename Self>
  static void bind_stored_fields(eng::StructFields<Self>& f) {
    f.template field<std::vector<int32_t>>("buckets", &Self::buckets)
        .template field<int32_t>("count", &Self::count)
        .template field<std::vector<int32_t>>("entriesHashCode", &Self::entriesHashCode)
        .template field<std::vector<int32_t>>("entriesNext", &Self::entriesNext)
        .template field<std::vector<TKey>>("entriesKey", &Self::entriesKey)
        .template field<std::vector<TElement>>("entriesValue", &Self::entriesValue);
  }

 private:
  static size_t idx(int32_t i) { return static_cast<size_t>(i); }
  // Clearing the sign bit keeps h % capacity() from being negative and giving a bad bucket index;
  // a hash of -1 becomes 2147483647.
  int32_t hash_of(const TKey& key) const { return Comparer().hash(key) & 0x7FFFFFFF; }
  static void require_key(const TKey& key) {
    if (Absence<TKey>::is_absent(key)) throw ArgumentNullError("key");
  }
  void Initialize(int32_t capacity, bool forceSize) {
    // A forced size is taken exactly, even 0, which leaves every array empty.
    const int32_t size = forceSize ? capacity : HashHelpers::GetPrime(capacity);
    buckets.assign(idx(size), -1);
    entriesHashCode.assign(idx(size), 0);
    entriesKey.assign(idx(size), TKey{});
    entriesNext.assign(idx(size), -1);
    entriesValue.assign(idx(size), TElement{});
  }
  int32_t FindEntry(const TKey& key) const {
    const std::vector<int32_t> slots = slots_of(key, true);
    return slots.empty() ? -1 : slots.front();
  }
  // The key's slots, newest first (only the newest when `first_only`).
  std::vector<int32_t> slots_of(const TKey& key, bool first_only = false) const {
    require_key(key);
    std::vector<int32_t> out;
    if (buckets.empty()) return out;
    const int32_t h = hash_of(key);
    for (int32_t i = buckets[idx(h % capacity())]; i >= 0; i = entriesNext[idx(i)]) {
      if (entriesHashCode[idx(i)] == h && Comparer().equals(entriesKey[idx(i)], key)) {
        out.push_back(i);
        if (first_only) break;
      }
    }
    return out;
  }
  void Insert(const TKey& key, TElement element);
};

template <typename K, typename E>
void SerializableLookup<K, E>::Insert(const K& key, E element) {
  require_key(key);
  // TrimExcess on an empty lookup leaves no buckets, and restored fields may have none either; the
  // arrays must exist before a bucket is computed.
  if (buckets.empty()) Initialize(0, false);
  const int32_t h = hash_of(key);
  if (count == static_cast<int32_t>(entriesHashCode.size())) {
    const int32_t size = HashHelpers::ExpandPrime(count);
    std::vector<int32_t> newBuckets(idx(size), -1);
    entriesHashCode.resize(idx(size), 0);
    entriesNext.resize(idx(size), -1);
    entriesKey.resize(idx(size), K{});
    entriesValue.resize(idx(size), E{});
    // Going upward and putting each slot at the head keeps newer slots first: slots 0, 1, 2 in one
    // bucket become 2, 1, 0. A downward loop would make TryGetValue return the oldest element.
    for (int32_t i = 0; i < count; ++i) {
      const int32_t b = entriesHashCode[idx(i)] % size;
      entriesNext[idx(i)] = newBuckets[idx(b)];
      newBuckets[idx(b)] = i;
    }
    buckets = std::move(newBuckets);
  }
  const int32_t slot = count++;
  entriesHashCode[idx(slot)] = h;
  entriesKey[idx(slot)] = key;
  entriesValue[idx(slot)] = std::move(element);
  const int32_t b = h % capacity();
  // The old head must be read before it is replaced, or the slot would link to itself and the walk
  // would not end.
  entriesNext[idx(slot)] = buckets[idx(b)];
  buckets[idx(b)] = slot;
  version = next_version(version);
}

template <typename K, typename E>
void SerializableLookup<K, E>::Clear() {
  // An already empty lookup keeps its version, so collections taken from it stay valid.
  if (count <= 0) return;
  std::fill(buckets.begin(), buckets.end(), -1);
  for (int32_t i = 0; i < count; ++i) {
    entriesHashCode[idx(i)] = 0;
    // This 0 is not followed as a link: no bucket leads here, and Insert sets the link before the
    // slot can be reached again.
    entriesNext[idx(i)] = 0;
    entriesKey[idx(i)] = K{};
    entriesValue[idx(i)] = E{};
  }
  count = 0;
  version = next_version(version);
}

template <typename K, typename E>
std::vector<typename SerializableLookup<K, E>::Grouping> SerializableLookup<K, E>::GetEnumerator()
    const {
  std::vector<Grouping> groups;
  std::vector<K> met;
  for (int32_t i = 0; i < count; ++i) {
    const K& key = entriesKey[idx(i)];
    // Compares with the keys met so far, so the cost grows with pairs times distinct keys. Keys a,
    // b, a, c give groups a, b, c.
    const bool seen = std::any_of(met.begin(), met.end(),
                                  [&](const K& other) { return Comparer().equals(other, key); });
    if (seen) continue;
    met.push_back(key);
    groups.emplace_back(this, key);
  }
  return groups;
}

template <typename K, typename E>
void SerializableLookup<K, E>::TrimExcess() {
  struct Exact : SerializableLookup {
    explicit Exact(int32_t n) : SerializableLookup(n, true) {}
  };
  Exact trimmed(Count());
  // Copying group by group changes the slot order but not the order within a key: a:1, b:2, a:3 is
  // laid out as a:1, a:3, b:2.
  for (const Grouping& group : GetEnumerator()) {
    LookupCollection elements = group.GetEnumerator();
    while (elements.MoveNext()) trimmed.Add(group.Key(), elements.Current());
  }
  // Buckets and links hold slot numbers of the new layout, so all arrays must be taken over
  // together.
  buckets = std::move(trimmed.buckets);
  count = trimmed.count;
  entriesKey = std::move(trimmed.entriesKey);
  entriesHashCode = std::move(trimmed.entriesHashCode);
  entriesNext = std::move(trimmed.entriesNext);
  entriesValue = std::move(trimmed.entriesValue);
}

template <typename K, typename E>
std::string SerializableLookup<K, E>::after_fields_loaded() const {
  const size_t cap = buckets.size();
  const auto n = [](size_t v) { return std::to_string(v); };
  if (entriesHashCode.size() != cap || entriesNext.size() != cap || entriesKey.size() != cap ||
      entriesValue.size() != cap) {
    return "the stored arrays differ in length (buckets " + n(cap) + ", entriesHashCode " +
           n(entriesHashCode.size()) + ", entriesNext " + n(entriesNext.size()) + ", entriesKey " +
           n(entriesKey.size()) + ", entriesValue " + n(entriesValue.size()) + ")";
  }
  if (cap == 0) return count == 0 ? "" : "capacity 0 with count " + std::to_string(count);
  if (count < 0 || static_cast<size_t>(count) > cap) {
    return "count " + std::to_string(count) + " lies outside 0.." + n(cap);
  }
  std::vector<char> seen(idx(count), 0);
  int32_t reached = 0;
  for (size_t b = 0; b < cap; ++b) {
    for (int32_t i = buckets[b]; i != -1; i = entriesNext[idx(i)]) {
      if (i < -1 || i >= count) {
        return "a link to slot " + std::to_string(i) + " lies outside 0..count-1 (chain " + n(b) +
               ")";
      }
      // Marking slots also bounds the walk, because a looped chain stops at its first repeated
      // slot.
      if (seen[idx(i)]) return "slot " + std::to_string(i) + " is linked twice (a cycle)";
      seen[idx(i)] = 1;
      const int32_t h = entriesHashCode[idx(i)];
      // With 7 buckets a hash of 12 belongs to chain 5; in any other chain slots_of would not find
      // it. The hash is read from the array, not recomputed from the key.
      if (h < 0 || static_cast<size_t>(h) % cap != b) {
        return "slot " + std::to_string(i) + " has a hash that does not belong to chain " + n(b);
      }
      ++reached;
    }
  }
  // No slot was counted twice, so a difference means that some slot below count is in no chain: a
  // search by key would miss that pair, while GetEnumerator would still read its key.
  if (reached != count) {
    return "the chains hold " + std::to_string(reached) + " pairs, count says " +
           std::to_string(count);
  }
  return "";
}

}  // namespace vennix::collections
