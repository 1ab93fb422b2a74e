// The pick-ups of areas A to C on the shipped stage scene: what each destroys with its item
// (`DeleteObjects`), and the extra steps of the machine parts and the hammer.
#include <gtest/gtest.h>

#include "areas/items/tarp/get_item_hammer.h"
#include "engine/reflect/dispatch.h"
#include "stages/area_a/a_pickups.h"
#include "stages/area_c/c_pickups.h"
#include "tests/stages/area/area_scripts_fixture.h"

namespace areatest {
namespace {

class PickupsTest : public AreaScriptTest {
 protected:
  // The names in the object's `DeleteObjects`, read by name as the area screen reads it.
  std::vector<std::string> delete_list(const std::string& path) {
    std::vector<std::string> names;
    auto value = eng::read_property_last(*find(path), "DeleteObjects");
    if (!value) return {"<none>"};
    for (const auto& entry : value->as<std::vector<eng::Ref<eng::SceneObject>>>().value_or(
             std::vector<eng::Ref<eng::SceneObject>>{})) {
      names.push_back(entry ? entry->name() : "<gone>");
    }
    return names;
  }
  using Names = std::vector<std::string>;
};

TEST_F(PickupsTest, EachPickupListsWhatGoesWithIt) {
  start(1);
  frames(5);
  // Scripts on hidden objects start once shown.
  open_window("C", "w_c_table");
  find(std::string(kPageB) + "b_log/cuttree")->set_active(true);
  find(std::string(kPageA) + "a_trunk_open")->set_active(true);
  frame();
  struct Case {
    std::string path;
    Names list;
  };
  const Case cases[] = {
      {std::string(kShow) + "w_c_table/item_car_key", {"item_car_key", "carkey_obj"}},
      {std::string(kPageB) + "b_log/cuttree/item_cuttree", {"cuttree"}},
      {std::string(kPageA) + "a_trunk_open/item_tarp_box", {"item_tarp_box"}},
      {std::string(kPageA) + "a_briefcase/item_coffe_body", {"item_coffe_body"}},
  };
  for (const Case& c : cases) EXPECT_EQ(delete_list(c.path), c.list) << c.path;
}

TEST_F(PickupsTest, TheCoffeePickupsTakeTheirSecondPictureAlong) {
  start(9);
  frames(5);
  eng::SceneObject& a = *find("UI/Screen/Content/A");
  auto& bean_picture = engine.create_object("coffee_bean_obj", &a);
  auto& bean = engine.create_object("item_coffee_bean", &a);
  bean.add_component<game::get_item_coffee_bean>().CoffeeBeenObj = &bean_picture;
  auto& filter_picture = engine.create_object("filter_obj", &a);
  auto& filter = engine.create_object("item_filter", &a);
  filter.add_component<game::get_item_filter>().FilterObj = &filter_picture;
  frame();
  EXPECT_EQ(delete_list("UI/Screen/Content/A/item_coffee_bean"),
            (Names{"coffee_bean_obj", "item_coffee_bean"}));
  EXPECT_EQ(delete_list("UI/Screen/Content/A/item_filter"), (Names{"filter_obj", "item_filter"}));
  // Read by name by the item scripts that restore them.
  auto read = eng::read_property_last(bean, "CoffeeBeenObj");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->as<eng::Ref<eng::SceneObject>>().value_or(nullptr).get(), &bean_picture);
}

TEST_F(PickupsTest, TheMachinePartsHideTheirPictureOnTheTableAndTheHammerUsesTheToolbox) {
  start(4);
  frames(5);
  eng::SceneObject& c = *find("UI/Screen/Content/C");
  // The front area's second table, as its content brings it.
  eng::SceneObject* shipped = c.find_child("c_table2");
  auto& table2 = shipped ? *shipped : engine.create_object("c_table2", &c);
  eng::SceneObject* shipped_picture = table2.find_child("machine_parts_obj");
  auto& picture = shipped_picture ? *shipped_picture : engine.create_object("machine_parts_obj", &table2);
  picture.set_active(true);
  auto& parts = engine.create_object("item_machine_parts", &c);
  auto& script = parts.add_component<game::get_item_machine_parts>();
  frame();
  engine.log().clear_capture();
  script.OptionalTask();
  EXPECT_FALSE(picture.active_self());
  EXPECT_TRUE(logged("OptionalTask"));

  carry("item_toolbox_open", false);
  auto& hammer = engine.create_object("item_hammer", &c);
  hammer.add_component<game::get_item_hammer>().OptionalTask();
  EXPECT_EQ(state("item_toolbox_open"), "USED");
  frame();
  EXPECT_EQ(carried("item_toolbox_open"), nullptr);
}

}  // namespace
}  // namespace areatest
