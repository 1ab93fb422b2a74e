// The pick-up base: its delete list from the first frame, the carry limit, and the order of the
// pick-up hooks as the area screen runs them.
#include <gtest/gtest.h>

#include "runtime/objects/get_item_common.h"
#include "runtime/stage/controllers/game_controller.h"
#include "tests/runtime/items_fixture.h"

namespace itemstest {
namespace {

// A pick-up that refuses at the carry limit and adds a second object to destroy.
class get_item_probe : public game::get_item_common {
  ENGINE_CLASS(get_item_probe, game::get_item_common)

 public:
  eng::Ref<eng::SceneObject> extra;
  bool ShouldTask() override { return TemochiCheck(); }
  void OptionalTask() override {
    get_item_common::OptionalTask();
    if (extra) DeleteObjects.push_back(extra);
  }
  using get_item_common::GetScreenObject;
};

// A pick-up with the base behaviour only.
class get_item_axe : public game::get_item_common {
  ENGINE_CLASS(get_item_axe, game::get_item_common)
};

class PickupTest : public ItemsTest {
 protected:
  eng::SceneObject& page(const char* letter) {
    return *engine.find(std::string("UI/Screen/Content/") + letter);
  }

  // The pick-up as the area screen runs it: each script's `ShouldTask` (the first false cancels),
  // its `DeleteObjects`, its `OptionalTask`; then the item bar takes the object and the list.
  bool pick_up(eng::SceneObject& obj) {
    if (!eng::ask_each_until_false(obj, "ShouldTask").value.as<bool>().value_or(false))
      return false;
    auto* script = obj.get_component<game::get_item_common>();
    eng::send_to_all(obj, "OptionalTask");
    items->ItemGet(&obj, script->DeleteObjects, true);
    return true;
  }
  // Fills the first `n` boxes with icons "i0" ...
  void fill(int n) {
    for (int i = 0; i < n; ++i) items->ItemGet("i" + std::to_string(i), {}, false);
  }
};

TEST_F(PickupTest, ABasePickUpTakesTheItemAndDestroysItsObject) {
  start_bar();
  auto& axe = engine.create_object("item_axe", &page("A"));
  auto& script = axe.add_component<get_item_axe>();
  EXPECT_TRUE(script.DeleteObjects.empty());
  frame();
  ASSERT_EQ(script.DeleteObjects.size(), 1u);
  EXPECT_EQ(script.DeleteObjects[0].get(), &axe);
  EXPECT_TRUE(eng::read_property_last(axe, "DeleteObjects").has_value());

  EXPECT_TRUE(pick_up(axe));
  EXPECT_TRUE(logged("OptionalTask"));
  EXPECT_EQ(boxes(), "item_axe - - - - - - - - -");
  EXPECT_TRUE(axe.destroy_pending());
  EXPECT_EQ(state("item_axe"), "AVAILABLE");
}

class CarryLimitTest : public PickupTest {
 protected:
  void SetUp() override {
    std::vector<std::string> icons = {"item_key"};
    for (int i = 0; i < 10; ++i) icons.push_back("i" + std::to_string(i));
    build(icons);
    frame();
    director->take();
    key = &engine.create_object("item_key", &page("B"));
    extra = &engine.create_object("key_shadow", &page("B"));
    script = &key->add_component<get_item_probe>();
    script->extra = extra;
    frame();
  }
  eng::SceneObject* key = nullptr;
  eng::SceneObject* extra = nullptr;
  get_item_probe* script = nullptr;
};

TEST_F(CarryLimitTest, NineCarriedTheItemIsTaken) {
  fill(9);
  EXPECT_TRUE(pick_up(*key));
  EXPECT_EQ(boxes(), "i0 i1 i2 i3 i4 i5 i6 i7 i8 item_key");
  // What `OptionalTask` added after the list was read is destroyed too: it is the same list.
  EXPECT_TRUE(key->destroy_pending());
  EXPECT_TRUE(extra->destroy_pending());
}

TEST_F(CarryLimitTest, TenCarriedThePickUpIsRefusedWithTheHandLimitDialogue) {
  fill(10);
  auto& director_object = engine.create_object("director");
  auto& real_director = director_object.add_component<game::GameController>();
  script->gameController = &real_director;
  EXPECT_FALSE(pick_up(*key));
  EXPECT_TRUE(logged("STAGE6_手持ちMAX"));
  EXPECT_FALSE(key->destroy_pending());
  EXPECT_EQ(state("item_key"), "");
  EXPECT_FALSE(logged("OptionalTask"));

  // Without a director the refusal is silent.
  script->gameController = nullptr;
  EXPECT_FALSE(pick_up(*key));
}

TEST_F(PickupTest, ScreenObjectsAreFoundWhicheverSectionIsOnShow) {
  start_bar();
  auto& holder = engine.create_object("holder", &page("A"));
  auto& script = holder.add_component<get_item_probe>();
  auto& in_g = engine.create_object("g_bag", engine.find("UI/Screen/Evacuation/G"));
  EXPECT_EQ(script.GetScreenObject(game::item_common::WinType::G, "g_bag").get(), &in_g);
  EXPECT_EQ(script.GetScreenObject(game::item_common::WinType::A, "holder").get(), &holder);
  EXPECT_EQ(script.GetScreenObject(game::item_common::WinType::B, "holder"), nullptr);
}

}  // namespace
}  // namespace itemstest
