// `SerializableDictionary<TKey, TValue>`: the framework's hash map whose whole state lives in
// flat parallel arrays and plain whole numbers, so the engine's field serializer stores it in
// scene data and restores it as it is: nothing is flattened before saving or rebuilt after
// loading. A restored table keeps its stored chains and hash codes (hence the fixed key hash of
// `StableHash`) and is checked first: arrays that disagree with each other or with `count` are
// refused with an error that names the fault.
//
// Constructors are protected: a stored dictionary is always a concrete subclass that fixes both
// type arguments (`TestDictionary`). One thread at a time; enumerators notice changes by the
// `version` stamp.
#pragma once

#include <atomic>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/reflect/field_codec.h"
#include "vennix/collections/collection_errors.h"
#include "vennix/collections/hash_helpers.h"
#include "vennix/collections/key_equality.h"
#include "vennix/collections/untyped.h"

namespace vennix::collections {

// Both members are value-initialised, so a default pair holds zero, null or empty members; the
// enumerator shows such a pair when it stands on no entry.
template <typename K, typename V>
struct KeyValuePair {
  K Key{};
  V Value{};
};

// Whole-table fields as stored: how both collections write themselves out for scene data.
template <typename T>
nlohmann::json stored_array(const std::vector<T>& values) {
  // Starting from an explicit array makes an empty table come out as [] and not as null.
  nlohmann::json out = nlohmann::json::array();
  for (const T& v : values) {
    // Nullable types are written as the value they point to or contain, with null for an absent
    // one; other types go in directly.
    if constexpr (Absence<T>::nullable) {
      out.push_back(Absence<T>::is_absent(v) ? nlohmann::json(nullptr) : nlohmann::json(*v));
    } else {
      out.push_back(v);
    }
  }
  return out;
}

// A chained hash table in parallel arrays. A slot is one index into the four entries arrays; a
// bucket holds the first slot of its chain and entriesNext links the rest, with -1 as the end.
// Removed slots are linked through the same entriesNext into a free list starting at freeList. All
// five arrays keep the same length, which is the capacity, so a change to one must be made to the
// others.
template <typename TKey, typename TValue>
class SerializableDictionary {
 public:
  using Pair = KeyValuePair<TKey, TValue>;
  class KeyCollection;
  class ValueCollection;
  class Enumerator;

  // Chooses what CurrentUntyped wraps: a DictionaryEntry for the untyped map, a typed pair
  // otherwise.
  enum class RetType : int32_t { DictEntry = 1, KeyValuePair = 2 };

  // The sync root is a raw owned pointer, so it is freed here; it is null when nobody asked for
  // one.
  virtual ~SerializableDictionary() { delete syncRoot_.load(); }
  // Copying is off because the cached key and value views point back at this object and the sync
  // root belongs to it alone.
  SerializableDictionary(const SerializableDictionary&) = delete;
  SerializableDictionary& operator=(const SerializableDictionary&) = delete;

  // ---- typed map
  virtual const KeyEquality<TKey>& Comparer() const { return KeyEquality<TKey>::Default(); }
  // The field count is the number of slots handed out, freed ones included. After five adds and
  // two removes count is 5, freeCount is 2 and this returns 3.
  int32_t Count() const { return count - freeCount; }
  // Created on first use and then reused. The view holds a plain pointer to this dictionary, so it
  // shows later changes and must not be used after the dictionary is gone.
  KeyCollection& Keys() {
    if (!keys) keys = std::make_unique<KeyCollection>(this);
    return *keys;
  }
  ValueCollection& Values() {
    if (!values) values = std::make_unique<ValueCollection>(this);
    return *values;
  }
  const TValue& Get(const TKey& key) const {
    int32_t i = FindEntry(key);
    if (i < 0) throw KeyNotFoundError();
    return entriesValue[static_cast<size_t>(i)];
  }
  // Overwrites the value of an existing key, where Add throws Argument_AddingDuplicate.
  void Set(const TKey& key, TValue value) { Insert(key, std::move(value), false); }
  void Add(const TKey& key, TValue value) { Insert(key, std::move(value), true); }
  bool ContainsKey(const TKey& key) const { return FindEntry(key) >= 0; }
  bool ContainsValue(const TValue& value) const {
    for (int32_t i = 0; i < count; ++i) {
      // The hash test skips freed slots. Remove resets their value to V{}, so without the test a
      // search for 0 or an empty string could match a removed entry.
      if (entriesHashCode[idx(i)] >= 0 && default_equals(entriesValue[idx(i)], value)) return true;
    }
    return false;
  }
  bool TryGetValue(const TKey& key, TValue& value) const {
    int32_t i = FindEntry(key);
    // On a miss the caller's variable is overwritten with a default value and does not keep its
    // old content.
    value = i >= 0 ? entriesValue[idx(i)] : TValue{};
    return i >= 0;
  }
  bool Remove(const TKey& key);
  void Clear();
  void CopyTo(std::vector<Pair>& array, int32_t index) const;
  Enumerator GetEnumerator() { return Enumerator(this, RetType::KeyValuePair); }
  void TrimExcess();
  int32_t capacity() const { return static_cast<int32_t>(buckets.size()); }
  int32_t getVersion() const { return version; }

  // ---- the dictionary as a collection of pairs
  void AddPair(const Pair& pair) { Add(pair.Key, pair.Value); }
  bool ContainsPair(const Pair& pair) const {
    int32_t i = FindEntry(pair.Key);
    return i >= 0 && default_equals(entriesValue[idx(i)], pair.Value);
  }
  // Removes only when both key and value match; a key stored with another value is left alone and
  // gives false.
  bool RemovePair(const Pair& pair) {
    if (!ContainsPair(pair)) return false;
    Remove(pair.Key);
    return true;
  }
  bool IsReadOnly() const { return false; }

  // ---- untyped map (values carry their run-time type; an empty any is absent)
  static bool IsCompatibleKey(const std::any& key) {
    // An absent key is an error, while a key of another type only gives false, so lookups with a
    // foreign type behave like a miss. The type must match exactly: an any holding a long is not
    // compatible with an int key.
    if (!key.has_value()) throw ArgumentNullError("key");
    return key.type() == typeid(TKey);
  }
  // An empty result means that the key is missing or has another type; only an absent key throws.
  std::any GetUntyped(const std::any& key) const {
    if (!IsCompatibleKey(key)) return {};
    int32_t i = FindEntry(std::any_cast<const TKey&>(key));
    return i >= 0 ? std::any(entriesValue[idx(i)]) : std::any();
  }
  void SetUntyped(const std::any& key, const std::any& value) {
    // Unlike the untyped lookups, writing throws on a key of the wrong type, since there is no
    // entry it could refer to.
    auto [k, v] = checked_untyped(key, value);
    Set(k, std::move(v));
  }
  void AddUntyped(const std::any& key, const std::any& value) {
    auto [k, v] = checked_untyped(key, value);
    Add(k, std::move(v));
  }
  bool ContainsUntyped(const std::any& key) const {
    return IsCompatibleKey(key) && ContainsKey(std::any_cast<const TKey&>(key));
  }
  void RemoveUntyped(const std::any& key) {
    if (IsCompatibleKey(key)) Remove(std::any_cast<const TKey&>(key));
  }
  Enumerator GetUntypedEnumerator() { return Enumerator(this, RetType::DictEntry); }
  bool IsFixedSize() const { return false; }
  bool IsSynchronized() const { return false; }
  // Made on first request; two first requests that race both get the one installed.
  const void* SyncRoot() const {
    if (!syncRoot_.load()) {
      auto* made = new SyncRootObject;
      SyncRootObject* expected = nullptr;
      // The exchange succeeds only while the pointer is still null. The losing thread deletes its
      // own object, and the load below returns the winner's.
      if (!syncRoot_.compare_exchange_strong(expected, made)) delete made;
    }
    return syncRoot_.load();
  }
  void CopyToUntyped(UntypedArray& array, int32_t index) const;

  // ---- the field serializer's side
  // The eight stored fields, in order, as scene data.
  nlohmann::json StoredFields() const {
    // Keys and values go through stored_array because they may be nullable; the other fields are
    // plain integers. The version stamp is left out since it only serves enumerators of the
    // running program. The names must stay equal to those in bind_stored_fields.
    return {{"buckets", buckets},
            {"count", count},
            {"entriesHashCode", entriesHashCode},
            {"entriesNext", entriesNext},
            {"entriesKey", stored_array(entriesKey)},
            {"entriesValue", stored_array(entriesValue)},
            {"freeCount", freeCount},
            {"freeList", freeList}};
  }
  // Empty when the restored fields form a dictionary; otherwise why they do not.
  std::string after_fields_loaded() const;

  // ---- views
  class KeyCollection {
   public:
    // The view does not own the dictionary; it forwards its calls to it and keeps no entries of
    // its own.
    explicit KeyCollection(SerializableDictionary* dictionary) : dictionary_(dictionary) {
      if (!dictionary) throw ArgumentNullError("dictionary");
    }
    int32_t Count() const { return dictionary_->Count(); }
    bool IsReadOnly() const { return true; }
    bool Contains(const TKey& key) const { return dictionary_->ContainsKey(key); }
    // Keys change only through the dictionary, so the three mutators of the view refuse at once.
    void Add(const TKey&) { throw NotSupportedError(SR::NotSupported_KeyCollectionSet); }
    bool Remove(const TKey&) { throw NotSupportedError(SR::NotSupported_KeyCollectionSet); }
    void Clear() { throw NotSupportedError(SR::NotSupported_KeyCollectionSet); }
    typename SerializableDictionary::Enumerator GetEnumerator() const {
      // The enumerator yields whole pairs; callers of this view read CurrentKey from it.
      return typename SerializableDictionary::Enumerator(dictionary_, RetType::KeyValuePair);
    }
    void CopyTo(std::vector<TKey>& array, int32_t index) const {
      dictionary_->copy_items(
          array, index, [](const SerializableDictionary& d, size_t i) { return d.entriesKey[i]; });
    }
    void CopyToUntyped(UntypedArray& array, int32_t index) const {
      dictionary_->copy_untyped(
          array, index, typeid(TKey),
          [](const SerializableDictionary& d, size_t i) { return std::any(d.entriesKey[i]); });
    }
    bool IsSynchronized() const { return false; }
    const void* SyncRoot() const { return dictionary_->SyncRoot(); }
    std::string DebuggerDisplay() const { return "Count = " + std::to_string(Count()); }

   private:
    SerializableDictionary* dictionary_;
  };

  class ValueCollection {
   public:
    explicit ValueCollection(SerializableDictionary* dictionary) : dictionary_(dictionary) {
      if (!dictionary) throw ArgumentNullError("dictionary");
    }
    int32_t Count() const { return dictionary_->Count(); }
    bool IsReadOnly() const { return true; }
    bool Contains(const TValue& value) const { return dictionary_->ContainsValue(value); }
    void Add(const TValue&) { throw NotSupportedError(SR::NotSupported_ValueCollectionSet); }
    bool Remove(const TValue&) { throw NotSupportedError(SR::NotSupported_ValueCollectionSet); }
    void Clear() { throw NotSupportedError(SR::NotSupported_ValueCollectionSet); }
    typename SerializableDictionary::Enumerator GetEnumerator() const {
      // Same pair enumerator as for the keys; callers of this view read CurrentValue from it.
      return typename SerializableDictionary::Enumerator(dictionary_, RetType::KeyValuePair);
    }
    void CopyTo(std::vector<TValue>& array, int32_t index) const {
      dictionary_->copy_items(array, index, [](const SerializableDictionary& d, size_t i) {
        return d.entriesValue[i];
      });
    }
    void CopyToUntyped(UntypedArray& array, int32_t index) const {
      dictionary_->copy_untyped(
          array, index, typeid(TValue),
          [](const SerializableDictionary& d, size_t i) { return std::any(d.entriesValue[i]); });
    }
    bool IsSynchronized() const { return false; }
    const void* SyncRoot() const { return dictionary_->SyncRoot(); }
    std::string DebuggerDisplay() const { return "Count = " + std::to_string(Count()); }

   private:
    SerializableDictionary* dictionary_;
  };

  // Walks the live slots in slot order; fails once the dictionary has changed. `CurrentKey` and
  // `CurrentValue` serve the key and value collections' enumerations.
  class Enumerator {
   public:
    // Captures the version at creation, so a change made after this point, even an overwrite
    // through Set, makes the next MoveNext or Reset throw.
    Enumerator(SerializableDictionary* dictionary, RetType type)
        : dictionary_(dictionary), version_(dictionary->version), type_(type) {}
    bool MoveNext() {
      if (version_ != dictionary_->version) {
        throw InvalidOperationError(SR::InvalidOperation_EnumFailedVersion);
      }
      // Compared as unsigned, so the end position count + 1 fails the test and further calls keep
      // returning false.
      while (static_cast<uint32_t>(index_) < static_cast<uint32_t>(dictionary_->count)) {
        const size_t i = static_cast<size_t>(index_++);
        if (dictionary_->entriesHashCode[i] >= 0) {
          // The pair is copied out of the arrays, so Current stays readable after the dictionary
          // changes, until the next MoveNext.
          current_ = Pair{dictionary_->entriesKey[i], dictionary_->entriesValue[i]};
          return true;
        }
      }
      // count + 1 marks the end. Plain count would not do, because index_ equals count while
      // standing on a pair in the last slot.
      index_ = dictionary_->count + 1;
      current_ = Pair{};
      return false;
    }
    const Pair& Current() const { return current_; }
    const TKey& CurrentKey() const { return current_.Key; }
    const TValue& CurrentValue() const { return current_.Value; }
    // The untyped accessors throw before the first MoveNext and after the last, whereas Current
    // returns a default pair there.
    std::any CurrentUntyped() const {
      check_current();
      if (type_ == RetType::DictEntry) return DictionaryEntry{current_.Key, current_.Value};
      return current_;
    }
    DictionaryEntry Entry() const {
      check_current();
      return {current_.Key, current_.Value};
    }
    std::any EntryKey() const {
      check_current();
      return current_.Key;
    }
    std::any EntryValue() const {
      check_current();
      return current_.Value;
    }
    void Reset() {
      if (version_ != dictionary_->version) {
        throw InvalidOperationError(SR::InvalidOperation_EnumFailedVersion);
      }
      index_ = 0;
      current_ = Pair{};
    }
    void Dispose() {}

   private:
    void check_current() const {
      if (index_ == 0 || index_ == dictionary_->count + 1) {
        throw InvalidOperationError(SR::InvalidOperation_EnumOpCantHappen);
      }
    }
    SerializableDictionary* dictionary_;
    int32_t version_;
    // 0 before the start, slot + 1 while on a pair, and count + 1 past the end.
    int32_t index_ = 0;
    Pair current_{};
    RetType type_;
  };

 protected:
  SerializableDictionary() : SerializableDictionary(0) {}
  explicit SerializableDictionary(int32_t capacity) {
    // Checked before sizing so that a negative capacity is reported as an argument error. A
    // capacity of 10 gives 11 slots, and 0 gives 3.
    if (capacity < 0) throw ArgumentError(SR::Arg_HTCapacityOverflow);
    Initialize(capacity, false);
  }
  // With forceSize the capacity is taken exactly, without rounding to a prime; TrimExcess relies
  // on this.
  SerializableDictionary(int32_t capacity, bool forceSize) { Initialize(capacity, forceSize); }

  // Stored by the serializer (hidden in the editor), in this order.
  std::vector<int32_t> buckets;
  // Slots handed out so far, live and freed. Slots from count up to the capacity are unused.
  int32_t count = 0;
  // The key's hash, 0 or above, for a live slot and -1 for a freed one. Unused slots hold 0 and
  // would look live, so scans must stop at count.
  std::vector<int32_t> entriesHashCode;
  // The next slot in the same chain, or in the free list once the slot is freed; -1 ends either.
  std::vector<int32_t> entriesNext;
  std::vector<TKey> entriesKey;
  std::vector<TValue> entriesValue;
  int32_t freeCount = 0;
  // The most recently freed slot, or -1 when there is none.
  int32_t freeList = -1;
  // Not stored.
  int32_t version = 0;

  // Binds the stored fields for the serializer; a concrete subclass calls it from its own
  // `describe_fields`.
  template <typename Self>
  static void bind_stored_fields(eng::StructFields<Self>& f) {
    // Self is the concrete subclass, so the member pointers are named through the type that the
    // serializer sees.
    f.template field<std::vector<int32_t>>("buckets", &Self::buckets)
        .template field<int32_t>("count", &Self::count)
        .template field<std::vector<int32_t>>("entriesHashCode", &Self::entriesHashCode)
        .template field<std::vector<int32_t>>("entriesNext", &Self::entriesNext)
        .template field<std::vector<TKey>>("entriesKey", &Self::entriesKey)
        .template field<std::vector<TValue>>("entriesValue", &Self::entriesValue)
        .template field<int32_t>("freeCount", &Self::freeCount)
        .template field<int32_t>("freeList", &Self::freeList);
  }

 private:
  struct SyncRootObject {};
  static size_t idx(int32_t i) { return static_cast<size_t>(i); }
  // Clearing the sign bit keeps live hashes at 0 or above, which leaves -1 free to mark removed
  // slots and keeps the modulo result a valid bucket. A raw hash of -1 becomes 2147483647.
  int32_t hash_of(const TKey& key) const { return Comparer().hash(key) & 0x7FFFFFFF; }
  static void require_key(const TKey& key) {
    // For key types that cannot be absent the test is constantly false.
    if (Absence<TKey>::is_absent(key)) throw ArgumentNullError("key");
  }
  void Initialize(int32_t capacity, bool forceSize);
  int32_t FindEntry(const TKey& key) const;
  void Insert(const TKey& key, TValue value, bool add);
  void Resize();
  std::pair<TKey, TValue> checked_untyped(const std::any& key, const std::any& value) const;
  void check_copy(int32_t length, int32_t index) const {
    // An index equal to the length passes here and is accepted only if there is nothing to copy.
    if (index < 0 || index > length) {
      throw ArgumentOutOfRangeError("index", index, SR::ArgumentOutOfRange_Index);
    }
    // With length 5, index 3 and three pairs, 5 - 3 = 2 is less than 3, so the copy is refused
    // before anything is written.
    if (length - index < Count()) throw ArgumentError(SR::Arg_ArrayPlusOffTooSmall);
  }
  // Shared by the typed CopyTo methods. The target must already be large enough, as it is not
  // resized; live slots are packed together in slot order starting at index.
  template <typename T, typename Read>
  void copy_items(std::vector<T>& array, int32_t index, Read get) const {
    check_copy(static_cast<int32_t>(array.size()), index);
    for (int32_t i = 0; i < count; ++i) {
      if (entriesHashCode[idx(i)] >= 0) array[idx(index++)] = get(*this, idx(i));
    }
  }
  template <typename Read>
  void copy_untyped(UntypedArray& array, int32_t index, std::type_index item, Read get) const;

  std::unique_ptr<KeyCollection> keys;
  std::unique_ptr<ValueCollection> values;
  // Mutable because SyncRoot is const but installs the object on demand.
  mutable std::atomic<SyncRootObject*> syncRoot_{nullptr};
};

// ---------------------------------------------------------------------------------------------

template <typename K, typename V>
void SerializableDictionary<K, V>::Initialize(int32_t capacity, bool forceSize) {
  // Only an exact size of 0 leaves the arrays empty; the lookups and Insert test for that, since a
  // modulo by zero capacity would be undefined.
  const int32_t size = forceSize ? capacity : HashHelpers::GetPrime(capacity);
  // -1 marks an empty chain, because 0 is a real slot. count and freeCount are not reset here, so
  // this may only run on a dictionary without entries.
  buckets.assign(idx(size), -1);
  entriesHashCode.assign(idx(size), 0);
  entriesNext.assign(idx(size), 0);
  entriesKey.assign(idx(size), K{});
  entriesValue.assign(idx(size), V{});
  freeList = -1;
}

// Returns the slot of the key or -1. With capacity 7 and hash 10 the search starts at bucket 10 %
// 7 = 3 and follows entriesNext from there.
template <typename K, typename V>
int32_t SerializableDictionary<K, V>::FindEntry(const K& key) const {
  require_key(key);
  if (buckets.empty()) return -1;
  const int32_t h = hash_of(key);
  for (int32_t i = buckets[idx(h % capacity())]; i >= 0; i = entriesNext[idx(i)]) {
    // The stored hash is compared first, so the possibly costly key comparison runs only for equal
    // hashes.
    if (entriesHashCode[idx(i)] == h && Comparer().equals(entriesKey[idx(i)], key)) return i;
  }
  return -1;
}

// Shared by Add and Set. It first searches the chain for the key, then takes a slot from the free
// list or the end of the used range, and finally links that slot in at the head of its chain.
template <typename K, typename V>
void SerializableDictionary<K, V>::Insert(const K& key, V value, bool add) {
  require_key(key);
  // A trimmed empty dictionary has no buckets; this gives it the smallest table, 3 slots, before
  // the modulo below.
  if (buckets.empty()) Initialize(0, false);
  const int32_t h = hash_of(key);
  int32_t b = h % capacity();
  for (int32_t i = buckets[idx(b)]; i >= 0; i = entriesNext[idx(i)]) {
    if (entriesHashCode[idx(i)] == h && Comparer().equals(entriesKey[idx(i)], key)) {
      // Thrown before any field is touched, so a refused duplicate leaves the table and its
      // version as they were.
      if (add) throw ArgumentError(SR::Argument_AddingDuplicate);
      entriesValue[idx(i)] = std::move(value);
      version = next_version(version);
      return;
    }
  }
  int32_t slot;
  // Freed slots are reused first, last freed first, so the table grows only when no slot is left.
  // freeList must be advanced before entriesNext of the slot is overwritten below.
  if (freeCount > 0) {
    slot = freeList;
    freeList = entriesNext[idx(slot)];
    --freeCount;
  } else {
    if (count == static_cast<int32_t>(entriesHashCode.size())) {
      Resize();
      // The bucket depends on the capacity and must be computed again: hash 10 lies in bucket 1 of
      // 3, but in bucket 3 of 7.
      b = h % capacity();
    }
    slot = count++;
  }
  entriesHashCode[idx(slot)] = h;
  // The old head has to be saved as the successor before the bucket is pointed at the new slot, or
  // the rest of the chain would be lost.
  entriesNext[idx(slot)] = buckets[idx(b)];
  entriesKey[idx(slot)] = key;
  entriesValue[idx(slot)] = std::move(value);
  buckets[idx(b)] = slot;
  version = next_version(version);
}

// Grows the arrays and rebuilds the chains from the stored hashes, without hashing keys again.
// Entries keep their slots; only the buckets and links change. A full table of 3 doubles to 6 and
// is rounded up to 7.
template <typename K, typename V>
void SerializableDictionary<K, V>::Resize() {
  const int32_t size = HashHelpers::ExpandPrime(count);
  std::vector<int32_t> newBuckets(idx(size), -1);
  entriesHashCode.resize(idx(size), 0);
  entriesNext.resize(idx(size), 0);
  entriesKey.resize(idx(size), K{});
  entriesValue.resize(idx(size), V{});
  for (int32_t i = 0; i < count; ++i) {
    if (entriesHashCode[idx(i)] < 0) continue;
    const int32_t b = entriesHashCode[idx(i)] % size;
    // Old links can be overwritten during the walk because it goes by slot number and does not
    // follow chains.
    entriesNext[idx(i)] = newBuckets[idx(b)];
    newBuckets[idx(b)] = i;
  }
  buckets = std::move(newBuckets);
}

// Unlinks the slot from its chain and puts it at the front of the free list. Other entries do not
// move and count stays the same; only freeCount rises.
template <typename K, typename V>
bool SerializableDictionary<K, V>::Remove(const K& key) {
  require_key(key);
  if (buckets.empty()) return false;
  const int32_t h = hash_of(key);
  const int32_t b = h % capacity();
  for (int32_t last = -1, i = buckets[idx(b)]; i >= 0; last = i, i = entriesNext[idx(i)]) {
    if (entriesHashCode[idx(i)] != h || !Comparer().equals(entriesKey[idx(i)], key)) continue;
    // No predecessor means that the slot is the head of the chain, so the bucket itself must be
    // redirected.
    if (last < 0) {
      buckets[idx(b)] = entriesNext[idx(i)];
    } else {
      entriesNext[idx(last)] = entriesNext[idx(i)];
    }
    entriesHashCode[idx(i)] = -1;
    // Must come after the unlinking above, which still needs the old successor in this field.
    entriesNext[idx(i)] = freeList;
    // Resetting key and value releases what they hold, such as shared pointers, instead of keeping
    // it until the slot is reused.
    entriesKey[idx(i)] = K{};
    entriesValue[idx(i)] = V{};
    freeList = i;
    ++freeCount;
    version = next_version(version);
    return true;
  }
  return false;
}

template <typename K, typename V>
void SerializableDictionary<K, V>::Clear() {
  // With no slot handed out there is nothing to reset, and the version stays the same, so running
  // enumerators remain valid.
  if (count <= 0) return;
  std::fill(buckets.begin(), buckets.end(), -1);
  // Capacity is kept. Slots at or beyond count are already in their initial state, so only the
  // used range is reset.
  for (int32_t i = 0; i < count; ++i) {
    entriesHashCode[idx(i)] = 0;
    entriesNext[idx(i)] = 0;
    entriesKey[idx(i)] = K{};
    entriesValue[idx(i)] = V{};
  }
  count = 0;
  freeList = -1;
  freeCount = 0;
  version = next_version(version);
}

template <typename K, typename V>
void SerializableDictionary<K, V>::CopyTo(std::vector<Pair>& array, int32_t index) const {
  copy_items(array, index, [](const SerializableDictionary& d, size_t i) {
    return Pair{d.entriesKey[i], d.entriesValue[i]};
  });
}

template <typename K, typename V>
template <typename Read>
void SerializableDictionary<K, V>::copy_untyped(UntypedArray& array, int32_t index,
                                                std::type_index item, Read get) const {
  // All checks come before the first write, so a refused call leaves the target unchanged.
  if (array.rank != 1) throw ArgumentError(SR::Arg_RankMultiDimNotSupported, "array");
  if (array.lowerBound != 0) throw ArgumentError(SR::Arg_NonZeroLowerBound, "array");
  check_copy(array.length(), index);
  // An array of AnyObject accepts whatever the reader yields; otherwise the element type must
  // match exactly.
  if (array.elementType != item && array.elementType != typeid(AnyObject)) {
    throw ArgumentError(SR::Argument_InvalidArrayType, "array");
  }
  for (int32_t i = 0; i < count; ++i) {
    if (entriesHashCode[idx(i)] >= 0) array.items[idx(index++)] = get(*this, idx(i));
  }
}

template <typename K, typename V>
void SerializableDictionary<K, V>::CopyToUntyped(UntypedArray& array, int32_t index) const {
  // The target's element type decides the form: DictionaryEntry arrays receive entries, while pair
  // arrays and AnyObject arrays receive typed pairs.
  if (array.elementType == typeid(DictionaryEntry)) {
    copy_untyped(array, index, typeid(DictionaryEntry),
                 [](const SerializableDictionary& d, size_t i) {
                   return std::any(DictionaryEntry{d.entriesKey[i], d.entriesValue[i]});
                 });
    return;
  }
  copy_untyped(array, index, typeid(Pair), [](const SerializableDictionary& d, size_t i) {
    return std::any(Pair{d.entriesKey[i], d.entriesValue[i]});
  });
}

template <typename K, typename V>
std::pair<K, V> SerializableDictionary<K, V>::checked_untyped(const std::any& key,
                                                              const std::any& value) const {
  if (!key.has_value()) throw ArgumentNullError("key");
  // An absent value is allowed only where V itself can be absent; it is then stored as V{}, for
  // example a null shared pointer.
  if (!value.has_value() && !Absence<V>::nullable) throw ArgumentNullError("value");
  if (key.type() != typeid(K)) throw ArgumentError(SR::Arg_WrongType, "key");
  if (value.has_value() && value.type() != typeid(V))
    throw ArgumentError(SR::Arg_WrongType, "value");
  return {std::any_cast<const K&>(key), value.has_value() ? std::any_cast<const V&>(value) : V{}};
}

template <typename K, typename V>
void SerializableDictionary<K, V>::TrimExcess() {
  // The constructors are protected, so a local subclass is needed to create a table of exact size.
  struct Exact : SerializableDictionary {
    explicit Exact(int32_t n) : SerializableDictionary(n, true) {}
  };
  Exact trimmed(Count());
  // Copying in slot order drops the freed slots and keeps the order of the live ones. With count 5
  // and freeCount 2 the result has 3 slots, all in use.
  for (int32_t i = 0; i < count; ++i) {
    if (entriesHashCode[idx(i)] >= 0) trimmed.Add(entriesKey[idx(i)], entriesValue[idx(i)]);
  }
  buckets = std::move(trimmed.buckets);
  count = trimmed.count;
  entriesKey = std::move(trimmed.entriesKey);
  entriesHashCode = std::move(trimmed.entriesHashCode);
  entriesNext = std::move(trimmed.entriesNext);
  entriesValue = std::move(trimmed.entriesValue);
  // The new table has no gaps, so the free list starts out empty.
  freeCount = 0;
  freeList = -1;
}

// Checks array lengths first, then counter ranges, then every chain, then the free list, and
// finally the totals. Each stage relies on the earlier ones for its indexing, so their order
// matters. The first fault found is returned as text.
template <typename K, typename V>
std::string SerializableDictionary<K, V>::after_fields_loaded() const {
  const size_t cap = buckets.size();
  const auto n = [](size_t v) { return std::to_string(v); };
  if (entriesHashCode.size() != cap || entriesNext.size() != cap || entriesKey.size() != cap ||
      entriesValue.size() != cap) {
    return "the stored arrays differ in length (buckets " + n(cap) + ", entriesHashCode " +
           n(entriesHashCode.size()) + ", entriesNext " + n(entriesNext.size()) + ", entriesKey " +
           n(entriesKey.size()) + ", entriesValue " + n(entriesValue.size()) + ")";
  }
  // Empty arrays are a legal state, which TrimExcess leaves for a dictionary without entries. It
  // is settled here because the chain check below divides by the capacity.
  const bool empty_trimmed = cap == 0 && count == 0 && freeCount == 0 && freeList == -1;
  if (cap == 0 && !empty_trimmed) return "capacity 0 with count " + std::to_string(count);
  if (cap == 0) return "";
  if (count < 0 || static_cast<size_t>(count) > cap) {
    return "count " + std::to_string(count) + " lies outside 0.." + n(cap);
  }
  if (freeCount < 0 || freeCount > count) {
    return "freeCount " + std::to_string(freeCount) + " lies outside 0..count";
  }
  // 0 unseen, 1 in a chain, 2 in the free list.
  std::vector<char> seen(idx(count), 0);
  int32_t live = 0;
  for (size_t b = 0; b < cap; ++b) {
    for (int32_t i = buckets[b], steps = 0; i != -1; i = entriesNext[idx(i)], ++steps) {
      // -1 ended the loop already, so any other value must be a used slot; this is tested before
      // it serves as an index.
      if (i < -1 || i >= count) {
        return "a link to slot " + std::to_string(i) + " lies outside 0..count-1 (chain " + n(b) +
               ")";
      }
      // The marks are shared by all chains and the free list. Since a slot can be passed only
      // once, a circular link ends the walk instead of looping forever.
      if (seen[idx(i)]) return "slot " + std::to_string(i) + " is linked twice (a cycle)";
      seen[idx(i)] = 1;
      const int32_t h = entriesHashCode[idx(i)];
      if (h < 0) return "free slot " + std::to_string(i) + " stands in chain " + n(b);
      // Lookups search only the bucket given by the hash, so an entry in another chain could not
      // be found. With capacity 7, hash 10 must stand in chain 3.
      if (static_cast<size_t>(h) % cap != b) {
        return "slot " + std::to_string(i) + " has a hash of chain " +
               n(static_cast<size_t>(h) % cap) + " but stands in chain " + n(b);
      }
      ++live;
      (void)steps;
    }
  }
  int32_t freed = 0;
  for (int32_t i = freeList; i != -1; i = entriesNext[idx(i)]) {
    if (i < -1 || i >= count) {
      return "the free list links to slot " + std::to_string(i) + " outside 0..count-1";
    }
    if (seen[idx(i)]) return "slot " + std::to_string(i) + " is linked twice (a cycle)";
    seen[idx(i)] = 2;
    if (entriesHashCode[idx(i)] != -1)
      return "slot " + std::to_string(i) + " in the free list is live";
    ++freed;
  }
  // This also covers freeCount 0 with a list that is not empty, and the reverse, where Insert
  // would take -1 as a slot.
  if (freed != freeCount) {
    return "the free list holds " + std::to_string(freed) + " slots, freeCount says " +
           std::to_string(freeCount);
  }
  // Together with the previous check this accounts for every slot below count. With count 5 and
  // freeCount 2 the chains must hold 3; fewer would mean a slot that no link reaches.
  if (live != count - freeCount) {
    return "the chains hold " + std::to_string(live) + " pairs, count - freeCount says " +
           std::to_string(count - freeCount);
  }
  return "";
}

}  // namespace vennix::collections
