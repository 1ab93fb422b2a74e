// The small static helpers: colours, texts, times, lists, JSON lists and keyed distinct.
#include "runtime/util/my_extention.h"

#include <gtest/gtest.h>

#include "runtime/util/ienumerable_extensions.h"
#include "runtime/util/json_helper.h"
#include "runtime/util/script.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::MyExtention;

// Pins the exact results of the static helpers, above all where two similar ones round differently
// or an input is empty. Only the child search builds an engine, with a small object tree; the rest
// are plain calls with fixed values. Item, with its JSON conversions, serves both the JSON list
// test and the distinct test.
TEST(MyExtentionTest, ColourCodesRoundHalfToEvenAndIgnoreAlpha) {
  EXPECT_EQ(MyExtention::ToColorCode({0.0f, 0.5f, 1.0f, 0.3f}), "0080FF");
  EXPECT_EQ(MyExtention::ToColorCode({2.0f, -1.0f, 0.0f, 1.0f}), "FF0000");
  // 0.5 * 255 = 127.5 becomes 7F here because the fraction is cut off, while ToColorCode rounds it
  // to the even 128, which is 80. The two are not interchangeable.
  EXPECT_EQ(MyExtention::ColorToUInt({1.0f, 0.5f, 0.0f, 1.0f}), "#FF7F00");
  eng::Color c = MyExtention::UIntToColor(0xFF8000);
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_FLOAT_EQ(c.g, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(c.a, 1.0f);
  EXPECT_EQ(MyExtention::Slice("1ABCDEF", 1), "ABCDEF");
  // Only five characters are left from index 2, and that must throw, not give a shorter text.
  EXPECT_THROW(MyExtention::Slice("1ABCDEF", 2), std::out_of_range);
}

TEST(MyExtentionTest, TextsTimesAndRanges) {
  EXPECT_TRUE(MyExtention::MultipleContains("item_car_key", {"door", "car"}));
  EXPECT_FALSE(MyExtention::MultipleContains("item_car_key", {"door"}));
  EXPECT_EQ(MyExtention::XMLReplace("a b\n\tc\u3000d\r"), "abcd\r");
  // 3725.6 s is 1 h 2 min 5.6 s and the seconds round up to 06; the minutes form below drops the
  // fraction, so 5.9 gives 05.
  EXPECT_EQ(MyExtention::CountToTime(3725.6), "01:02:06");
  EXPECT_EQ(MyExtention::CountToMinutesTime(125.9), "02:05");
  EXPECT_TRUE(MyExtention::RotationRange(5.0f, 0.0f, 10.0f));
  EXPECT_FALSE(MyExtention::RotationRange(-5.0f, 0.0f, 10.0f));  // the lower bound is clamped to 0
  EXPECT_EQ(MyExtention::GetForwardDiffPoint({0.0f, 1.0f}), 90.0f);
  EXPECT_EQ(MyExtention::GetForwardDiffPoint({1.0f, 0.0f}), 0.0f);
  EXPECT_TRUE(MyExtention::HasFlag(6, 2));
  EXPECT_FALSE(MyExtention::HasFlag(6, 1));
}

TEST(MyExtentionTest, Lists) {
  // Two empty lists count as unequal, so callers cannot use this as plain equality.
  EXPECT_FALSE(MyExtention::ListEqual(std::vector<int>{}, std::vector<int>{}));
  EXPECT_TRUE(MyExtention::ListEqual(std::vector<int>{1, 2}, std::vector<int>{1, 2}));
  EXPECT_FALSE(MyExtention::ListEqual(std::vector<int>{1, 2}, std::vector<int>{2, 1}));
  EXPECT_FALSE(MyExtention::ListEqual(std::vector<int>{1}, std::vector<int>{1, 1}));
  EXPECT_EQ(MyExtention::Join(std::vector<int>{1, 22, 3}), "1223");
  EXPECT_EQ(MyExtention::Join(std::vector<std::string>{"a", "b"}), "ab");
  std::vector<int> list{1, 2, 3, 4, 5};
  std::mt19937 random(7);
  MyExtention::RandomSort(list, 50, random);
  // The last element keeps its place; the order of the others depends on the generator and is not
  // checked.
  EXPECT_EQ(list.back(), 5);
}

TEST(MyExtentionTest, ChildrenInNameOrderAndPerDirectChild) {
  eng::Engine engine;
  auto& root = engine.create_object("root");
  auto& b = engine.create_object("b", &root);
  engine.create_object("plain", &root);
  auto& a = engine.create_object("a", &b);
  b.add_component<game::script>();
  a.add_component<game::script>();
  auto all = MyExtention::GetAllChildren<game::script>(root, false);
  ASSERT_EQ(all.size(), 2u);
  // Names are sorted across depths: a is a child of b and still comes first.
  EXPECT_EQ(all[0]->object().name(), "a");
  auto direct = MyExtention::GetChildrenWithoutGrandchildren<game::script>(root);
  ASSERT_EQ(direct.size(), 2u);
  EXPECT_NE(direct[0], nullptr);
  // Each direct child has an entry, null where it lacks the script, as for plain here, so callers
  // must test entries before use.
  EXPECT_EQ(direct[1], nullptr);
}

struct Item {
  std::string name;
  int count = 0;
  bool operator==(const Item&) const = default;
};
void to_json(nlohmann::json& j, const Item& i) {
  // nlohmann::json keeps object keys sorted, so count precedes name in the text expected below.
  j = {{"name", i.name}, {"count", i.count}};
}
void from_json(const nlohmann::json& j, Item& i) {
  j.at("name").get_to(i.name);
  j.at("count").get_to(i.count);
}

TEST(JsonHelperTest, ListsAsBareArrays) {
  std::vector<Item> items{{"a", 1}, {"b", 2}};
  const std::string text = game::JsonHelper::ToJsonFromList(items);
  EXPECT_EQ(text, R"([{"count":1,"name":"a"},{"count":2,"name":"b"}])");
  EXPECT_EQ(game::JsonHelper::ToListFromJson<Item>(text), items);
  // An object wrapping the list is not a bare array and yields an empty list without an exception.
  EXPECT_TRUE(game::JsonHelper::ToListFromJson<Item>(R"({"Items":[]})").empty());
}

TEST(DistinctTest, FirstElementOfEachKeyInOrder) {
  std::vector<Item> items{{"a", 1}, {"b", 2}, {"a", 3}};
  auto unique = game::IEnumerableExtensions::Distinct(items, [](const Item& i) { return i.name; });
  EXPECT_EQ(unique, (std::vector<Item>{{"a", 1}, {"b", 2}}));
}

}  // namespace
