// Every item script's stage-start rule, by saved state and stage: what goes back into the bar,
// which objects that stand for the item are destroyed, which are shown or hidden.
#include <gtest/gtest.h>

#include "tests/areas/items/script_factory.h"

namespace itemscripts {
namespace {

// Checks what item scripts do with a saved state at the start of a stage, mostly through a table
// with one row per situation. For a row the test sets the stage, writes the other saved states,
// builds the item's script on its close-up view, runs a frame and then hands the item's state over
// through Init. The order matters, since a script may consult the stage and the other states
// during the hand-over. Effects that the table's columns cannot express have tests of their own
// after it.
struct RestoreCase {
  const char* label;
  const char* item;
  int stage;
  // Reaches the script only as the argument of Init. The test does not write it to the saved
  // states, so a row whose script also reads a stored state has to list that under `states`.
  const char* stat;
  std::vector<std::pair<const char*, const char*>> states;  // other saved states first
  bool carried;
  // World paths such as "page G/item_book" or "WinG/w_g_bag/item_book". A path that the fixture
  // never registered makes the lookup throw, so a misspelt path fails the case instead of passing
  // as gone.
  std::vector<const char*> gone;
  std::vector<const char*> kept = {};
  // Tests the object's own active switch, not its parents', so an object inside a closed window
  // can still count as shown.
  std::vector<const char*> shown = {};
  // Holds for an inactive object and equally for a destroyed one; `kept` is the column that tells
  // the two apart.
  std::vector<const char*> hidden = {};
  // "view": the close-up view destroyed (true) or kept (false); unchecked when absent.
  std::optional<bool> view_gone = std::nullopt;
};

// GoogleTest finds this function by argument lookup and prints the label with a failing case
// instead of the raw bytes of the struct.
void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.label; }

class RestoreRulesTest : public ItemScriptsTest,
                         public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreRulesTest, StateAndStageDecide) {
  const RestoreCase& c = GetParam();
  at_stage(c.stage);
  for (const auto& [key, value] : c.states) set(key, value);
  eng::Component& script = factories().at(c.item)(*this);
  // Taken before the hand-over because the script may destroy its own view there. This reference
  // then turns empty and can still be tested, whereas `script` must not be used after that point.
  eng::Ref<eng::SceneObject> view_object(&script.object());
  frame();
  // An ASSERT inside this helper leaves only the helper, not the test, so with a missing view the
  // expectations below still run and may fail as well.
  hand_over(c.item, c.stat);
  frame();
  EXPECT_EQ(carried(c.item) != nullptr, c.carried) << boxes();
  for (const char* path : c.gone) EXPECT_TRUE(gone(path)) << path;
  for (const char* path : c.kept) EXPECT_FALSE(gone(path)) << path;
  for (const char* path : c.shown) EXPECT_TRUE(shown(path)) << path;
  for (const char* path : c.hidden) EXPECT_FALSE(shown(path)) << path;
  // Asks whether the row states an expectation at all, not what it is: a row that says false still
  // gets here and requires the view to survive.
  if (c.view_gone) {
    EXPECT_EQ(!view_object, *c.view_gone);
  }
  // Restores are silent.
  EXPECT_TRUE(director->take().empty());
  EXPECT_FALSE(sound("getitem"));
}

// Rows are filled by position, so an empty {} holds the place of an unused column before a later
// one. In AxeFirstUse, stage 4 with "USED" expects the axe in the bar, its pick-up and "atari"
// destroyed and both "open" objects shown. In AxeCarried, "AVAILABLE" at the same stage expects no
// axe in the bar, the pick-up kept and the window's "open" object not shown. The net rows differ
// by stage alone: with an empty state it is gone at 5 and kept at 6.
const RestoreCase kRestores[] = {
    // the standard rule, told on the book
    {"BookCarried", "item_book", 6, "AVAILABLE", {}, true,
     {"page G/item_book", "WinG/w_g_bag/item_book"}},
    {"BookUsed", "item_book", 6, "USED", {}, false, {"page G/item_book", "WinG/w_g_bag/item_book"}},
    {"BookUntouched", "item_book", 6, "", {}, false, {}, {"page G/item_book", "WinG/w_g_bag/item_book"}},
    {"BookOtherState", "item_book", 6, "OPEN", {}, false, {}, {"page G/item_book"}},
    {"LighterCarried", "item_lighter", 12, "AVAILABLE", {}, true, {"page G/item_lighter"}},
    {"FullMoonUsed", "item_mangetsu_obj", 12, "USED", {}, false,
     {"page G/item_mangetsu_obj", "WinG/w_g_mangetsu_obj_box/item_mangetsu_obj"}},
    {"LanternCaseCarried", "item_rantancase", 5, "AVAILABLE", {}, true, {"WinE/w_e_tana/item_rantancase"}},
    {"ToolboxCarried", "item_toolbox", 2, "AVAILABLE", {}, true,
     {"page B/item_toolbox", "page B/toolbox_pic"}},
    {"CarKeyCarried", "item_car_key", 2, "AVAILABLE", {}, true,
     {"page C/c_table/carkey_obj", "WinC/w_c_table/item_car_key"}},
    // the net is cleared away before stage 6 whatever its state
    {"NetStage5Untouched", "item_net", 5, "", {}, false, {"page D/item_net", "page D/net_pic"}},
    {"NetStage6Untouched", "item_net", 6, "", {}, false, {}, {"page D/item_net", "page D/net_pic"}},
    {"NetStage7Carried", "item_net", 7, "AVAILABLE", {}, true, {"page D/item_net", "page D/net_pic"}},
    // the axe's reversed rule
    {"AxeFirstUse", "item_axe", 4, "USED", {}, true, {"WinD/w_d_axe/open/item_axe", "WinD/w_d_axe/atari"},
     {}, {"WinD/w_d_axe/open", "page D/d_axe/open"}},
    {"AxeCarried", "item_axe", 4, "AVAILABLE", {}, false, {}, {"WinD/w_d_axe/open/item_axe"},
     {}, {"WinD/w_d_axe/open"}},
    {"AxeSecondUse", "item_axe", 4, "USED2", {}, false, {}, {"WinD/w_d_axe/open/item_axe"}},
    {"FirewoodUsed", "item_firewood", 4, "USED", {}, false, {"page D/item_firewood"}},
    {"FirewoodCarriedIsLost", "item_firewood", 4, "AVAILABLE", {}, false, {}, {"page D/item_firewood"}},
    {"PointMemoCarriedIsLost", "item_point_memo", 7, "AVAILABLE", {}, false,
     {"WinD/w_d_outdoor_wagon/open/item_point_memo"}},
    // the car keys
    {"EngineKeyAppears", "item_car_key2", 2, "", {{"item_car_key", "USED"}}, true, {}},
    {"EngineKeyNotYet", "item_car_key2", 2, "", {{"item_car_key", "AVAILABLE"}}, false, {}},
    {"EngineKeyUsed", "item_car_key2", 3, "USED", {{"item_car_key", "USED"}}, false, {}},
    {"CarKeyThreeUsedStillCarried", "item_car_key3", 10, "USED", {}, true, {}},
    {"CarKeyThreeSecondUse", "item_car_key3", 12, "USED2", {}, false, {}},
    {"TabletCarriedIsLost", "item_tablet", 12, "AVAILABLE", {}, false, {"WinB/w_b_car_door/item_tablet"}},
    // the management building
    {"RebarUsed", "item_rebar", 10, "USED", {}, false,
     {"WinF/w_f1_room/rebar_obj", "WinF/w_f1_room/item_rebar", "WinF/w_f_car_obj/item_rebar"}},
    {"RucksackCarried", "item_rucksack", 9, "AVAILABLE", {}, true, {"WinF/w_f1_room/item_rucksack"}},
    {"BirdBoxUsed", "item_2f_hako", 11, "USED", {}, false, {"WinF/w_f2_room/item_2f_hako"}},
    {"BirdBoxCarriedIsLost", "item_2f_hako", 11, "AVAILABLE", {}, false, {}, {"WinF/w_f2_room/item_2f_hako"}},
    {"CableCarriedIsLost", "item_cable", 12, "AVAILABLE", {}, false, {}, {"WinF/w_f2_room/item_cable"}},
    {"CableUsed", "item_cable", 12, "USED", {}, false, {"WinF/w_f2_room/item_cable"}},
    {"OfficeKeyUsed", "item_kanri_key", 10, "USED", {}, false,
     {"WinF/w_f_iriguchi_case_open/kanri_key_obj", "WinF/w_f_iriguchi_case_open/item_kanri_key"}},
    {"OfficeKeyCarriedIsLost", "item_kanri_key", 10, "AVAILABLE", {}, false, {},
     {"WinF/w_f_iriguchi_case_open/item_kanri_key"}},
    {"UpstairsKeyStage10", "item_2f_key", 10, "", {}, false, {}, {}, {"WinF/w_f1_room/item_2f_key"}},
    {"UpstairsKeyStage9", "item_2f_key", 9, "AVAILABLE", {}, false, {}, {}, {}, {"WinF/w_f1_room/item_2f_key"}},
    {"CableShownStage11", "item_cuttree", 11, "USED", {}, false, {}, {}, {"WinF/w_f2_room/item_cable"}},
    {"CableHiddenStage12", "item_cuttree", 12, "USED", {}, false, {}, {}, {}, {"WinF/w_f2_room/item_cable"}},
    {"SinkMemoHidden", "item_memo_shink", 9, "AVAILABLE", {}, false, {}, {}, {},
     {"WinE/w_e_shink/open/item_memo_shink"}},
    {"CatalogueStage13", "item_catarog", 13, "", {}, false, {}, {}, {"page G/item_catarog"}},
    {"CatalogueStage12", "item_catarog", 12, "AVAILABLE", {}, false, {}, {}, {}, {"page G/item_catarog"}},
    // use scripts: the view is in the list
    {"BaconCarried", "item_bacon", 6, "AVAILABLE", {}, true,
     {"WinC/w_c_table/item_bacon", "WinC/w_c_table_open/item_bacon"}, {}, {}, {}, true},
    {"MeatUntouched", "item_meat", 6, "", {}, false, {}, {"WinC/w_c_table/item_meat"}, {}, {}, false},
    {"FryPanStage5", "item_fry_pan", 5, "", {}, false, {"page D/item_fry_pan", "page D/pan_pic"},
     {}, {}, {}, true},
    {"FryPanStage6", "item_fry_pan", 6, "", {}, false, {}, {"page D/item_fry_pan", "page D/pan_pic"},
     {}, {}, false},
    {"SandMakerUsed", "item_sandmaker", 7, "USED", {}, false, {"page D/item_sandmaker", "page D/sand_pic"},
     {}, {}, {}, true},
    {"MessTinUsedStaysWithItsView", "item_hangou", 7, "USED", {}, true, {"page D/item_hangou"}, {},
     {}, {}, false},
    {"MessTinColdWater", "item_hangou", 7, "USED2", {}, false, {"page D/item_hangou"}, {}, {}, {}, true},
    {"MessTinStage5", "item_hangou", 5, "", {}, false, {"page D/item_hangou"}, {}, {}, {}, true},
    {"WaterBottleCarried", "item_water_bottle", 7, "AVAILABLE", {}, true,
     {"page D/d_waterproof_bag_inputbox/open/atari",
      "page D/d_waterproof_bag_inputbox/open/item_water_bottle"}, {}, {}, {}, true},
    {"BurnerTwoStage6", "item_gas_burner2", 6, "", {{"item_gas_burner", "USED"}}, false, {}, {}, {},
     {}, false},
    {"BurnerTwoStage7", "item_gas_burner2", 7, "", {{"item_gas_burner", "USED"}}, false, {}, {}, {},
     {}, true},
    {"BurnerTwoNotYet", "item_gas_burner2", 6, "", {}, false, {}, {}, {}, {}, false},
    {"MillCarriedKeepsItsView", "item_coffemill", 9, "AVAILABLE", {}, true, {}, {}, {}, {}, false},
    {"GroundBeansUsed", "item_coffee_bean_coffemill", 9, "USED", {}, false, {}, {}, {}, {}, true},
    {"BeansCarried", "item_coffee_bean", 9, "AVAILABLE", {}, true,
     {"page A/item_coffee_bean", "page A/bean_pic", "WinA/w_a_trank_open/coffee_bean_obj",
      "WinA/w_a_trank_open/item_coffee_bean"}, {}, {}, {}, true},
    {"FuelUsed", "item_fuel", 6, "USED", {}, false,
     {"WinE/w_e_hard_case/item_fuel", "WinE/w_e_hard_case_open/item_fuel"}, {}, {}, {}, true},
    {"MatchCarried", "item_match", 5, "AVAILABLE", {}, true,
     {"WinE/w_e_tana/item_match", "page E/match_pic"}, {}, {}, {}, true},
    {"ColdWaterStart", "item_cold_water", 7, "START", {}, false, {}, {}, {}, {}, true},
    {"ColdWaterCarriedIsLost", "item_cold_water", 7, "AVAILABLE", {}, false, {}, {}, {}, {}, false},
    // combination scripts
    {"BurnerPartsCarriedIsLost", "item_burner_parts", 5, "AVAILABLE", {}, false,
     {"WinD/w_d_outdoor_wagon/open/item_burner_parts"}},
    {"GasBodyUsed", "item_gas_body", 5, "USED", {}, false, {"WinD/w_d_wood_box/open/item_gas_body"}},
    {"HandleHidden", "item_totte", 9, "AVAILABLE", {}, false, {}, {}, {},
     {"WinE/w_e_shink/open/item_totte"}},
    {"DetergentStage6", "item_detergent", 6, "", {}, false, {}, {}, {"page E/item_detergent"}},
    {"DetergentCarriedIntoStage7", "item_detergent", 7, "AVAILABLE", {}, true, {"page E/item_detergent"}},
    {"SpongeStage7", "item_sponge", 7, "", {}, false, {}, {}, {"page E/item_sponge"}},
    {"SpongeStage6", "item_sponge", 6, "", {}, false, {}, {}, {}, {"page E/item_sponge"}},
    {"CleanSink", "item_sponge2", 8, "USED", {}, false, {}, {}, {},
     {"page E/e_abura/yogore", "WinE/w_e_abura/yogore"}},
    // the decision: the chainsaw's pick-up is looked for in the management building's group
    {"ChainsawCarried", "item_chainsaw", 12, "AVAILABLE", {}, false,
     {"WinF/w_f2_room/f_chainsaw_open/item_chainsaw"}},
    {"ChainsawUsed", "item_chainsaw", 12, "USED", {}, false,
     {"WinF/w_f2_room/f_chainsaw_open/item_chainsaw"}},
    {"FirewoodBundleCarried", "item_firewood2", 4, "AVAILABLE", {}, true, {}},
};

// The labels become part of the test names, so they must be unique and consist of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Items, RestoreRulesTest, ::testing::ValuesIn(kRestores),
                         [](const auto& info) { return std::string(info.param.label); });

// Not a case of the table: the written state and the raycast switch.
TEST_F(ItemScriptsTest, TheEngineKeyWritesItsOwnStateWhenItAppears) {
  set("item_car_key", "USED");
  view<game::item_car_key2>("item_car_key2");
  frame();
  hand_over("item_car_key2", "");
  // The test stores a state for item_car_key only and hands over an empty one, so this value can
  // only have been written by the script. The EngineKeyAppears row covers the same start but looks
  // only at the bar.
  EXPECT_EQ(state("item_car_key2"), "AVAILABLE");
}

TEST_F(ItemScriptsTest, TheCleanSinkIgnoresTaps) {
  view<game::item_sponge2>("item_sponge2");
  frame();
  hand_over("item_sponge2", "USED");
  // No tap is simulated; the test reads the switch on the window's own image. The image is there
  // because at() gives one to the objects it creates.
  EXPECT_FALSE(at("WinE/w_e_abura").get_component<eng::Image>()->raycast_target);
}

TEST_F(ItemScriptsTest, TheRucksackShowsItsOpenedLookOnceItsLockIsOpen) {
  auto& rucksack = view<game::item_rucksack>("item_rucksack");
  // These two references are filled by hand, and before the first frame, because view() creates a
  // bare object with only an image, a button and the script.
  rucksack.Opened = &engine.create_object("opened", &rucksack.object());
  rucksack.CarKey = &engine.create_object("item_car_key3", &rucksack.object());
  frame();
  hand_over("item_rucksack", "");
  EXPECT_FALSE(rucksack.Opened->active_self());
  set("f_rucksack_inputbox", "OPEN");
  // Called directly with the same empty state as before, so the changed look can come only from
  // the lock's saved state, which was set to "OPEN" in between.
  rucksack.InitTask("");
  EXPECT_TRUE(rucksack.Opened->active_self());
  EXPECT_TRUE(rucksack.CarKey->active_self());
}

TEST_F(ItemScriptsTest, TheCatalogueTurnsBetweenItsTwoPages) {
  auto& catalogue = view<game::item_catarog>("item_catarog");
  catalogue.Sprites = {itemstest::named_sprite("page1"), itemstest::named_sprite("page2")};
  frame();
  hand_over("item_catarog", "");
  auto* image = catalogue.get_component<eng::Image>();
  // The view was never opened, so the helper finds it among the hidden views and clicks it there.
  // With two sprites the first tap moves from page1 to page2, and the second wraps round to page1.
  tap_view("item_catarog");
  EXPECT_EQ(image->sprite->name, "page2");
  tap_view("item_catarog");
  EXPECT_EQ(image->sprite->name, "page1");
}

}  // namespace
}  // namespace itemscripts
