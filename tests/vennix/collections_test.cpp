// The serializable dictionary, lookup and tuples: map behaviour, growth, enumeration order and
// change detection, the untyped view, round trips through scene data and damaged stored arrays.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"
#include "engine/scene/scene_loader.h"
#include "tests/support/engine_fixture.h"
#include "vennix/collections/debug_views.h"
#include "vennix/collections/serializable_tuple.h"
#include "vennix/collections/test_collections.h"

namespace vennix::collections {
namespace {

// A named type is needed because describe_fields is bound to the concrete struct. Its stored
// members are called item1 and item2 in scene data, and the larger tuples below continue that
// numbering.
struct Pair2 : SerializableTuple2<std::string, int32_t> {
  using SerializableTuple2::SerializableTuple2;
  static void describe_fields(eng::StructFields<Pair2>& f) { bind_stored_fields(f); }
};
struct Triple : SerializableTuple3<int32_t, int32_t, int32_t> {
  using SerializableTuple3::SerializableTuple3;
  static void describe_fields(eng::StructFields<Triple>& f) { bind_stored_fields(f); }
};
struct Quad : SerializableTuple4<int32_t, int32_t, int32_t, int32_t> {
  using SerializableTuple4::SerializableTuple4;
  static void describe_fields(eng::StructFields<Quad>& f) { bind_stored_fields(f); }
};

// A scene behaviour that holds one of each, as scene data stores them.
class CollectionHolder : public eng::Behaviour {
  // Scene data finds this class by its name, so the "class" text in scene_with must match it, and
  // the fixture must register it before a scene is checked or loaded.
  ENGINE_CLASS(CollectionHolder, eng::Behaviour)
 public:
  static void describe(eng::ClassBuilder<CollectionHolder>& c) {
    // These names are the keys under "fields" in the scene text. Renaming one here without
    // changing the tests' JSON would break the link between the stored value and its member.
    c.field("dictionary", &CollectionHolder::dictionary)
        .field("lookup", &CollectionHolder::lookup)
        .field("pair", &CollectionHolder::pair)
        .field("triple", &CollectionHolder::triple);
  }
  TestDictionary dictionary;
  TestLookup lookup;
  Pair2 pair;
  Triple triple;
};

// Walks the enumerator, which follows the slots of the table rather than the order of insertion,
// so the result also shows where a reused slot lies. MoveNext must succeed before Current names a
// real entry.
std::vector<std::string> keys_in_order(TestDictionary& d) {
  std::vector<std::string> out;
  auto e = d.GetEnumerator();
  while (e.MoveNext()) out.push_back(e.Current().Key);
  return out;
}

template <typename F>
std::string failure_of(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "<none>";
}

TEST(SerializableDictionaryTest, GrowsThroughTheTablePrimes) {
  TestDictionary d;
  EXPECT_EQ(d.capacity(), 3);
  std::vector<int32_t> capacities;
  for (int i = 0; i < 40; ++i) {
    d.Add("k" + std::to_string(i), i);
    // Notes a capacity only when it differs from the last one. The table grows when an Add finds
    // it full: the 4th entry takes it from 3 to 7, the 8th to 17, the 18th to 37 and the 38th to
    // 89, so 40 entries are enough to see all five sizes.
    if (capacities.empty() || capacities.back() != d.capacity()) capacities.push_back(d.capacity());
  }
  EXPECT_EQ(capacities, (std::vector<int32_t>{3, 7, 17, 37, 89}));
  EXPECT_EQ(HashHelpers::GetPrime(0), 3);
  // Twice 1100000000 is 2200000000, beyond the int32_t range, so the result is held at the largest
  // permitted length. Starting from that length no growth is left, and the next check expects a
  // failure.
  EXPECT_EQ(HashHelpers::ExpandPrime(1100000000), HashHelpers::MaxPrimeArrayLength);
  EXPECT_EQ(failure_of([] { HashHelpers::ExpandPrime(HashHelpers::MaxPrimeArrayLength); }),
            "Arg_HTCapacityOverflow");
  EXPECT_EQ(failure_of([] { HashHelpers::GetPrime(-1); }), "Arg_HTCapacityOverflow");
}

TEST(SerializableDictionaryTest, MapOperationsAndTheVersionStamp) {
  TestDictionary d;
  d.Add("a", 1);
  // The stamp tells enumerators that the contents changed. A refused duplicate Add must leave it
  // alone, while overwriting a value through Set raises it by one.
  const int32_t v = d.getVersion();
  EXPECT_EQ(failure_of([&] { d.Add("a", 2); }), "Argument_AddingDuplicate");
  EXPECT_EQ(d.Get("a"), 1);
  EXPECT_EQ(d.getVersion(), v);
  d.Set("a", 5);
  EXPECT_EQ(d.Get("a"), 5);
  EXPECT_EQ(d.getVersion(), v + 1);
  EXPECT_THROW(d.Get("missing"), KeyNotFoundError);
  // Starts at 9 so that the reset to 0 on a missing key can be seen.
  int32_t out = 9;
  EXPECT_FALSE(d.TryGetValue("missing", out));
  EXPECT_EQ(out, 0);
  EXPECT_TRUE(d.ContainsValue(5));
  EXPECT_TRUE(d.ContainsPair({"a", 5}));
  // The key exists but its value is 5, not 4, so the pair does not match and the entry must stay.
  EXPECT_FALSE(d.RemovePair({"a", 4}));
  EXPECT_TRUE(d.RemovePair({"a", 5}));
  EXPECT_EQ(d.Count(), 0);
}

TEST(SerializableDictionaryTest, FreedSlotIsReusedAtItsPlaceInTheOrder) {
  TestDictionary d;
  for (const char* k : {"a", "b", "c"}) d.Add(k, 1);
  // Frees slot 0. The next Add takes that slot instead of the end of the table, so "d" is
  // enumerated before "b" although it was added last.
  EXPECT_TRUE(d.Remove("a"));
  d.Add("d", 2);
  EXPECT_EQ(keys_in_order(d), (std::vector<std::string>{"d", "b", "c"}));
}

TEST(SerializableDictionaryTest, EnumeratorsNoticeChanges) {
  TestDictionary d;
  d.Add("a", 1);
  d.Add("b", 2);
  auto e = d.GetEnumerator();
  // Before the first MoveNext the untyped view refuses to answer, while the typed Current gives a
  // default pair with an empty key.
  EXPECT_EQ(failure_of([&] { e.CurrentUntyped(); }), "InvalidOperation_EnumOpCantHappen");
  EXPECT_EQ(e.Current().Key, "");
  ASSERT_TRUE(e.MoveNext());
  // Overwriting the value of an existing key counts as a change too, so the running enumerator
  // fails at its next step even though no entry came or went.
  d.Set("a", 3);
  EXPECT_EQ(failure_of([&] { e.MoveNext(); }), "InvalidOperation_EnumFailedVersion");

  TestDictionary empty;
  auto quiet = empty.GetEnumerator();
  empty.Clear();  // nothing to clear: no change
  EXPECT_FALSE(quiet.MoveNext());
}

TEST(SerializableDictionaryTest, TrimExcessCompactsToTheExactCount) {
  TestDictionary d;
  // Eight entries bring the capacity to 17; removing three leaves five live ones with a gap at the
  // front. Trimming closes the gap, keeps the order and sets the capacity to exactly 5.
  for (int i = 0; i < 8; ++i) d.Add("k" + std::to_string(i), i);
  for (int i = 0; i < 3; ++i) d.Remove("k" + std::to_string(i));
  d.TrimExcess();
  EXPECT_EQ(d.capacity(), 5);
  EXPECT_EQ(keys_in_order(d), (std::vector<std::string>{"k3", "k4", "k5", "k6", "k7"}));
  d.Add("new", 1);
  // The trimmed table is full, so one more entry doubles 5 to 10 and takes the next prime, 11.
  EXPECT_EQ(d.capacity(), 11);

  TestDictionary e;
  // An empty dictionary trims to capacity 0. Lookups and removals must then answer without
  // choosing a bucket, since a remainder by 0 is undefined, and the first Add must build a table
  // of 3 again.
  e.TrimExcess();
  EXPECT_EQ(e.capacity(), 0);
  EXPECT_FALSE(e.ContainsKey("x"));
  EXPECT_FALSE(e.Remove("x"));
  e.Add("x", 1);
  EXPECT_EQ(e.capacity(), 3);
}

TEST(SerializableDictionaryTest, CopiesCheckTheTarget) {
  TestDictionary d;
  std::vector<KeyValuePair<std::string, int32_t>> pairs(2);
  d.CopyTo(pairs, 2);  // empty: an index at the end is fine
  d.Add("a", 1);
  // With one pair to copy, index 2 is still a legal position in an array of two but leaves no
  // room. Index 3 lies past the end and -1 before the start, which is a different error.
  EXPECT_EQ(failure_of([&] { d.CopyTo(pairs, 2); }), "Arg_ArrayPlusOffTooSmall");
  EXPECT_EQ(failure_of([&] { d.CopyTo(pairs, 3); }), "ArgumentOutOfRange_Index");
  EXPECT_EQ(failure_of([&] { d.CopyTo(pairs, -1); }), "ArgumentOutOfRange_Index");
  d.CopyTo(pairs, 1);
  EXPECT_EQ(pairs[1].Key, "a");

  // Each entry breaks one condition on the target: a rank other than 1, a lower bound other than
  // 0, too few elements, and an element type that cannot hold a pair.
  const std::pair<UntypedArray, const char*> untyped[] = {
      {UntypedArray{typeid(AnyObject), 2, 0, std::vector<std::any>(3)},
       "Arg_RankMultiDimNotSupported"},
      {UntypedArray{typeid(AnyObject), 1, 1, std::vector<std::any>(3)}, "Arg_NonZeroLowerBound"},
      {UntypedArray::of<AnyObject>(0), "Arg_ArrayPlusOffTooSmall"},
      {UntypedArray::of<int>(3), "Argument_InvalidArrayType"},
  };
  // Copies each entry out of the const table, because CopyToUntyped writes into the array it
  // receives.
  for (auto [array, error] : untyped) {
    EXPECT_EQ(failure_of([&] { d.CopyToUntyped(array, 0); }), error);
  }
  UntypedArray entries = UntypedArray::of<DictionaryEntry>(1);
  d.CopyToUntyped(entries, 0);
  // Two casts are needed: the array element is an any holding a DictionaryEntry, and its Key is an
  // any again.
  EXPECT_EQ(std::any_cast<std::string>(std::any_cast<DictionaryEntry>(entries.items[0]).Key), "a");
  std::vector<std::string> keys(1);
  d.Keys().CopyTo(keys, 0);
  EXPECT_EQ(keys[0], "a");
  EXPECT_EQ(d.Keys().DebuggerDisplay(), "Count = 1");
  DictionaryKeyCollectionDebugView<std::string, int32_t, TestDictionary> view(&d.Keys());
  EXPECT_EQ(view.Items(), keys);
}

TEST(SerializableDictionaryTest, ViewsAreLiveAndReadOnly) {
  TestDictionary d;
  // Taken while the dictionary is empty. The same view must report the entry added afterwards,
  // which shows that it reads the dictionary instead of holding a copy.
  auto& keys = d.Keys();
  d.Add("a", 1);
  EXPECT_EQ(&keys, &d.Keys());
  EXPECT_EQ(keys.Count(), 1);
  EXPECT_TRUE(d.Values().Contains(1));
  EXPECT_EQ(failure_of([&] { keys.Add("b"); }), "NotSupported_KeyCollectionSet");
  EXPECT_EQ(failure_of([&] { d.Values().Clear(); }), "NotSupported_ValueCollectionSet");
  // The view hands out the dictionary's own lock object, so code locking either one excludes the
  // other.
  EXPECT_EQ(d.SyncRoot(), d.Keys().SyncRoot());
}

TEST(SerializableDictionaryTest, UntypedView) {
  TestDictionary d;
  d.AddUntyped(std::string("a"), int32_t{1});
  EXPECT_EQ(std::any_cast<int32_t>(d.GetUntyped(std::string("a"))), 1);
  EXPECT_FALSE(d.GetUntyped(42).has_value());  // another key type: absent, no failure
  EXPECT_FALSE(d.GetUntyped(std::string("b")).has_value());
  EXPECT_THROW(d.GetUntyped(std::any()), ArgumentNullError);
  // An absent value is refused for a value type before the key's type is looked at.
  try {
    d.SetUntyped(42, std::any());
    FAIL();
  } catch (const ArgumentNullError& e) {
    EXPECT_EQ(e.paramName(), "value");
  }
  try {
    // The value is acceptable this time, so the check moves on to the key and names it as the
    // parameter at fault.
    d.SetUntyped(42, int32_t{1});
    FAIL();
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "Arg_WrongType");
    EXPECT_EQ(e.paramName(), "key");
  }
  EXPECT_FALSE(d.ContainsUntyped(42));
  // A key of a foreign type cannot be present, so removal does nothing and the entry "a" remains.
  d.RemoveUntyped(42);
  EXPECT_EQ(d.Count(), 1);
}

TEST(SerializableLookupTest, KeysToManyInTheirOrder) {
  TestLookup l;
  l.Add("a", 1);
  l.Add("b", 2);
  l.Add("a", 3);
  EXPECT_EQ(l.Count(), 3);
  int32_t last = 0;
  // With several values under one key, the single-value form gives the one added last, here 3,
  // while Get lists them all in the order they were added.
  EXPECT_TRUE(l.TryGetValue("a", last));
  EXPECT_EQ(last, 3);
  EXPECT_EQ(l.Get("a").ToVector(), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(l.Get("never").Count(), 0);
  std::vector<std::string> groups;
  for (auto& g : l.GetEnumerator()) groups.push_back(g.Key());
  EXPECT_EQ(groups, (std::vector<std::string>{"a", "b"}));

  auto taken = l.Get("a");
  // The change concerns another key, yet the group taken before it is no longer valid: Count still
  // answers, but walking or copying it fails.
  l.Add("b", 5);
  EXPECT_EQ(taken.Count(), 2);
  EXPECT_EQ(failure_of([&] { taken.MoveNext(); }), "InvalidOperation_EnumFailedVersion");
  std::vector<int32_t> target(5);
  EXPECT_EQ(failure_of([&] { taken.CopyTo(target, 0); }), "InvalidOperation_EnumFailedVersion");
  auto fresh = l.Get("a");
  // Two values do not fit into the single place left from index 4 of a five-element target.
  EXPECT_EQ(failure_of([&] { fresh.CopyTo(target, 4); }), "Arg_ArrayPlusOffTooSmall");
  l.Add("a", 7);
  auto three = l.Get("a");
  // The three values fill indices 2 to 4, and the first two elements keep their zeros.
  three.CopyTo(target, 2);
  EXPECT_EQ(target, (std::vector<int32_t>{0, 0, 1, 3, 7}));
}

TEST(SerializableLookupTest, GrowthClearAndTrim) {
  TestLookup l;
  // Repeated keys take a slot each, so the fourth value under "k" already forces growth from 3 to
  // 7.
  for (int i = 0; i < 4; ++i) l.Add("k", i);
  EXPECT_EQ(l.capacity(), 7);
  // Kept for the Clear near the end of the test: clearing a filled lookup raises the stamp once
  // but keeps the capacity of 7, while clearing an empty one changes nothing.
  const int32_t v = l.getVersion();
  TestLookup empty;
  empty.Clear();
  EXPECT_EQ(empty.getVersion(), 0);

  TestLookup t;
  t.Add("a", 1);
  t.Add("b", 2);
  t.Add("a", 3);
  // Trimming rewrites the slots group by group. The values were added as a, b, a and are stored as
  // a, a, b, with the order inside each group preserved.
  t.TrimExcess();
  EXPECT_EQ(t.capacity(), 3);
  EXPECT_EQ(nlohmann::json(t.StoredFields()["entriesKey"]), nlohmann::json({"a", "a", "b"}));
  EXPECT_EQ(nlohmann::json(t.StoredFields()["entriesValue"]), nlohmann::json({1, 3, 2}));
  l.Clear();
  EXPECT_EQ(l.getVersion(), v + 1);
  EXPECT_EQ(l.capacity(), 7);
  EXPECT_FALSE(l.Contains("k"));
}

TEST(SerializableTupleTest, HashesTextAndEquality) {
  // The hash arithmetic on item hashes 1, 2, 3, 4 (the stable hash replaced by identities).
  auto h = [](int32_t a, int32_t b) { return tuple_detail::times33(a) ^ b; };
  // 1 times 33 is 33, and 33 xor 2 is 35. The triple goes on from there: 35 times 33 is 1155, and
  // 1155 xor 3 is 1152.
  EXPECT_EQ(h(1, 2), 35);
  EXPECT_EQ(tuple_detail::times33(h(1, 2)) ^ 3, 1152);
  // Four items are hashed as two pairs. The second pair gives 99 xor 4, which is 103, and 1155 xor
  // 103 is 1252.
  EXPECT_EQ(tuple_detail::times33(h(1, 2)) ^ tuple_detail::times33(3) ^ 4, 1252);
  // The product must wrap at 32 bits. The expected value is computed unsigned because signed
  // overflow is undefined in C++; it comes to 2147483615.
  EXPECT_EQ(tuple_detail::times33(INT32_MAX), static_cast<int32_t>(0x7FFFFFFFu * 33u));

  Quad q(1, 2, 3, 4);
  EXPECT_EQ(q.ToString(), "(1, 2, 3, 4)");
  EXPECT_EQ(Pair2("帐篷", 2).ToString(), "(帐篷, 2)");
  EXPECT_TRUE(Triple(1, 2, 3).Equals(Triple(1, 2, 3)));
  EXPECT_FALSE(Triple(1, 2, 3).Equals(Triple(1, 2, 4)));
  EXPECT_EQ(Quad(1, 2, 3, 4).GetHashCode(), q.GetHashCode());
}

TEST(StableHashTest, IsFixedFnv1a) {
  // FNV-1a of "a" and of the empty text: the same in every run and build.
  EXPECT_EQ(static_cast<uint32_t>(StableHash<std::string>()("a")), 0xE40C292Cu);
  // No byte is mixed in for the empty text, so the result is the FNV offset basis itself. Hash
  // codes are stored in scene data, so a changed hash function would no longer fit the saved
  // tables.
  EXPECT_EQ(static_cast<uint32_t>(StableHash<std::string>()("")), 2166136261u);
}

class CollectionSceneTest : public testsupport::EngineTest {
 protected:
  CollectionSceneTest() { engine.registry().add<CollectionHolder>(); }
  // Wraps the given fields in the smallest useful scene: one object with one CollectionHolder.
  std::string scene_with(const nlohmann::json& fields) {
    return nlohmann::json{
        {"objects",
         {{{"name", "Holder"},
           {"components", {{{"class", "CollectionHolder"}, {"fields", fields}}}}}}}}
        .dump();
  }
  // Loads the fields through the real scene path and returns the component. The step comes before
  // the search so that the requested load can take place, and a holder that is not found becomes
  // an exception instead of a null dereference.
  CollectionHolder& load(const nlohmann::json& fields) {
    auto& loader = engine.service<eng::SceneLoader>();
    loader.add_scene("Stored", "Stored.scene.json", scene_with(fields));
    engine.load_scene("Stored");
    engine.step();
    CollectionHolder* holder = engine.find_component<CollectionHolder>(true);
    if (!holder) throw std::runtime_error("not loaded");
    return *holder;
  }
  // Checks the scene text without loading it, so damaged data never becomes a live component; an
  // empty list means that it was accepted.
  std::vector<std::string> errors_of(const nlohmann::json& fields) {
    return engine.service<eng::SceneLoader>().check_scene("Damaged.scene.json", scene_with(fields));
  }
};

TEST_F(CollectionSceneTest, RoundTripsThroughSceneData) {
  TestDictionary d;
  for (int i = 0; i < 6; ++i) d.Add("k" + std::to_string(i), i * 10);
  // Leaves a free slot in the middle, so the stored arrays carry a free list as well as live
  // entries.
  d.Remove("k2");
  TestLookup l;
  l.Add("a", 1);
  l.Add("b", 2);
  l.Add("a", 3);
  Pair2 p("营火", 7);
  Triple t(1, 2, 3);
  CollectionHolder& back = load({{"dictionary", d.StoredFields()},
                                 {"lookup", l.StoredFields()},
                                 {"pair", {{"item1", p.Item1()}, {"item2", p.Item2()}}},
                                 {"triple", {{"item1", 1}, {"item2", 2}, {"item3", 3}}}});
  EXPECT_EQ(back.dictionary.StoredFields(), d.StoredFields());
  // The stamp is not restored from the data: a loaded dictionary starts at 0 whatever changes the
  // saved one went through.
  EXPECT_EQ(back.dictionary.getVersion(), 0);
  EXPECT_EQ(back.dictionary.Get("k5"), 50);
  EXPECT_FALSE(back.dictionary.ContainsKey("k2"));
  back.dictionary.Add("again", 1);  // reuses the freed slot
  // Five entries were left after the removal, and the new one makes six.
  EXPECT_EQ(back.dictionary.Count(), 6);
  EXPECT_EQ(back.lookup.Get("a").ToVector(), (std::vector<int32_t>{1, 3}));
  EXPECT_TRUE(back.pair.Equals(p));
  EXPECT_TRUE(back.triple.Equals(t));
}

TEST_F(CollectionSceneTest, DamagedStoredArraysAreRefused) {
  TestDictionary sample;
  sample.Add("a", 1);
  sample.Add("b", 2);
  sample.Remove("a");
  const nlohmann::json good = sample.StoredFields();  // capacity 3, count 2, slot 0 free
  // Applies one change to a fresh copy, so each case starts from the same good data and the cases
  // cannot influence each other.
  auto with = [&](auto change) {
    nlohmann::json f = good;
    change(f);
    return f;
  };
  const int32_t b_slot_chain = StableHash<std::string>()("b") % 3;
  struct Case {
    const char* name;
    nlohmann::json fields;
    const char* error;
  };
  const Case cases[] = {
      {"short array", with([](auto& f) {
         f["entriesNext"] = {0, 0};
       }),
       "differ in length"},
      {"count too big", with([](auto& f) { f["count"] = 4; }), "count 4 lies outside 0..3"},
      {"head out of range",
       with([&](auto& f) { f["buckets"][static_cast<size_t>(b_slot_chain)] = 7; }),
       "lies outside 0..count-1"},
      {"cycle", with([](auto& f) {
         // Slot 0 is the free one and is made its own successor. Following the free list would not
         // end, so the check has to notice the repeated visit.
         f["freeList"] = 0;
         f["entriesNext"][0] = 0;
       }),
       "linked twice (a cycle)"},
      {"free count", with([](auto& f) { f["freeCount"] = 2; }), "the free list holds 1 slots"},
      {"live slot in free list", with([](auto& f) { f["entriesHashCode"][0] = 5; }),
       "in the free list is live"},
      {"hash of another chain",
       with([&](auto& f) { f["entriesHashCode"][1] = (b_slot_chain + 1) % 3; }),
       "but stands in chain"},
      {"zero capacity",
       {{"buckets", nlohmann::json::array()},
        {"count", 1},
        {"entriesHashCode", nlohmann::json::array()},
        {"entriesNext", nlohmann::json::array()},
        {"entriesKey", nlohmann::json::array()},
        {"entriesValue", nlohmann::json::array()}},
       "capacity 0 with count 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> errors = errors_of({{"dictionary", c.fields}});
    // One damaged spot must give one message, not a trail of errors that follow from it. The
    // message must also name the scene file.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Damaged.scene.json"), std::string::npos) << errors[0];
  }
  // The unchanged arrays pass, so the errors above come from the changes and not from the sample.
  EXPECT_TRUE(errors_of({{"dictionary", good}}).empty());

  TestLookup lookup;
  lookup.Add("a", 1);
  lookup.Add("a", 2);
  nlohmann::json looped = lookup.StoredFields();
  looped["entriesNext"][0] = 1;  // slot 1 → 0 → 1 …
  std::vector<std::string> errors = errors_of({{"lookup", looped}});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("a cycle"), std::string::npos) << errors[0];
  nlohmann::json lost = lookup.StoredFields();
  // Capacity 3 allows a count of 3, but just two slots are linked. The third is counted and
  // belongs to no chain, which has to be reported too.
  lost["count"] = 3;
  EXPECT_EQ(errors_of({{"lookup", lost}}).size(), 1u);
}

}  // namespace
}  // namespace vennix::collections
