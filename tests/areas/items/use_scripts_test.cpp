// The item use scripts on the close-up views: each view's accepted items with the writes in
// order and the dish received, and its refusal of any other selection.
#include <gtest/gtest.h>

#include "tests/areas/items/script_factory.h"

namespace itemscripts {
namespace {

// One row drives both parameterised tests below. The row's view name picks the factory, the opened
// close-up and the first carried item; the partner is selected in the first test and merely
// carried in the second, where "item_rebar" takes its place as the selection.
struct UseCase {
  const char* label;
  const char* view;
  const char* partner;  // the selected item
  // Compared as a whole list, so a missing, extra or reordered write fails the row.
  Lines writes;         // in order, the result's "AVAILABLE" last but for later writes
  const char* result;   // the dish received ("" for none)
};

// GoogleTest finds this by argument-dependent lookup and prints the label in failure output
// instead of the struct's raw bytes.
void PrintTo(const UseCase& c, std::ostream* os) { *os << c.label; }

// WithParamInterface is mixed in here rather than into ItemScriptsTest, so the plain TEST_F cases
// further down can use the base fixture without a parameter.
class UseScriptsTest : public ItemScriptsTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(UseScriptsTest, TheAcceptedItemMakesTheDish) {
  const UseCase& c = GetParam();
  at_stage(6);
  factories().at(c.view)(*this);
  // Three items are carried, but just the view's item and its partner take part. The rebar is a
  // bystander here and becomes the wrong selection in the next test.
  open_with(c.view, {c.view, c.partner, "item_rebar"}, c.partner);
  tap_view(c.view);
  frame();
  EXPECT_EQ(writes(), c.writes);
  // Both ingredients must leave the bar whichever state they were given. In the MessTinBottle row
  // item_hangou ends as "USED2", not "USED", and still may not be carried.
  EXPECT_EQ(carried(c.view), nullptr);
  EXPECT_EQ(carried(c.partner), nullptr);
  // Stops the test if the dish is missing, since the focus and close-up checks after it would add
  // no information; boxes() is streamed as the failure message.
  ASSERT_NE(carried(c.result), nullptr) << boxes();
  EXPECT_EQ(focus(), c.result);
  EXPECT_EQ(upitem->currentObjectName, c.result);
  EXPECT_TRUE(sound("getitem"));
  // Exactly one line is expected. In the clam rows a half-finished tin is also written "AVAILABLE"
  // on the way, so this shows that the final dish is announced and the intermediate one is not.
  EXPECT_EQ(director->take(), Lines{"SerifShow get_" + std::string(c.result)});
}

// Covers two refusals in one scene: first a carried item that the view does not accept, then no
// selection at all. The second part can reuse the scene because the first must have left it
// unchanged.
TEST_P(UseScriptsTest, AnyOtherSelectionOrNoneChangesNothing) {
  const UseCase& c = GetParam();
  at_stage(6);
  factories().at(c.view)(*this);
  open_with(c.view, {c.view, c.partner, "item_rebar"}, "item_rebar");
  tap_view(c.view);
  frame();
  EXPECT_TRUE(writes().empty());
  // The selected icon tapped twice: zoomed, then idle, so nothing is selected.
  tap(carried("item_rebar"));
  tap(carried("item_rebar"));
  // Without this stop, a rebar still selected would make the second half repeat the first and pass
  // without testing the empty selection.
  ASSERT_EQ(focus(), "none");
  // Empties the capture so that the tap with nothing selected is judged on its own output.
  engine.log().clear_capture();
  tap_view(c.view);
  frame();
  EXPECT_TRUE(writes().empty());
  // Refusal has to leave both ingredients in the bar as well as write nothing, and the dish must
  // not appear beside them.
  EXPECT_NE(carried(c.view), nullptr);
  EXPECT_NE(carried(c.partner), nullptr);
  EXPECT_EQ(carried(c.result), nullptr);
}

// Takes the left list by value, so it can be extended and returned without touching the caller's.
// The order is a, then b: {"x", "y"} and {"z"} give {"x", "y", "z"}, which the exact comparison of
// writes depends on.
Lines concat(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Each pairing is listed from both sides, because the order of writes depends on the open view:
// the partner first, then the view's own item, then the dish. BaconSandMaker thus starts with
// item_sandmaker, SandMakerBacon with item_bacon. The clam and water rows pass through an
// intermediate tin: in ClamsWaterInTin item_hamaguri_hangou goes "AVAILABLE", then "USED", before
// the final dish. MillBeans alone has writes after its dish, and the mess tin ends as "USED2" with
// the bottle.
const UseCase kUses[] = {
    {"BaconSandMaker", "item_bacon", "item_sandmaker",
     {"item_sandmaker=USED", "item_bacon=USED", "item_bacon_sandmaker=AVAILABLE"}, "item_bacon_sandmaker"},
    {"SandMakerBacon", "item_sandmaker", "item_bacon",
     {"item_bacon=USED", "item_sandmaker=USED", "item_bacon_sandmaker=AVAILABLE"}, "item_bacon_sandmaker"},
    {"MeatFryPan", "item_meat", "item_fry_pan",
     {"item_fry_pan=USED", "item_meat=USED", "item_meat_fry_pan=AVAILABLE"}, "item_meat_fry_pan"},
    {"FryPanMeat", "item_fry_pan", "item_meat",
     {"item_meat=USED", "item_fry_pan=USED", "item_meat_fry_pan=AVAILABLE"}, "item_meat_fry_pan"},
    {"SalmonBurner", "item_salmon", "item_gas_burner2",
     {"item_gas_burner2=USED", "item_salmon=USED", "item_salmon_gas_burner2=AVAILABLE"},
     "item_salmon_gas_burner2"},
    {"BurnerSalmon", "item_gas_burner2", "item_salmon",
     {"item_salmon=USED", "item_gas_burner2=USED", "item_salmon_gas_burner2=AVAILABLE"},
     "item_salmon_gas_burner2"},
    {"BeansMill", "item_coffee_bean", "item_coffemill",
     {"item_coffemill=USED", "item_coffee_bean=USED", "item_coffee_bean_coffemill=AVAILABLE"},
     "item_coffee_bean_coffemill"},
    {"MillBeans", "item_coffemill", "item_coffee_bean",
     {"item_coffee_bean=USED", "item_coffemill=USED", "item_coffee_bean_coffemill=AVAILABLE",
      "item_totte=USED", "item_coffe_body=USED"},
     "item_coffee_bean_coffemill"},
    {"FilterGround", "item_filter", "item_coffee_bean_coffemill",
     {"item_coffee_bean_coffemill=USED", "item_filter=USED",
      "item_coffee_bean_coffemill_filter=AVAILABLE"},
     "item_coffee_bean_coffemill_filter"},
    {"GroundFilter", "item_coffee_bean_coffemill", "item_filter",
     {"item_filter=USED", "item_coffee_bean_coffemill=USED",
      "item_coffee_bean_coffemill_filter=AVAILABLE"},
     "item_coffee_bean_coffemill_filter"},
    {"FilteredHotWater", "item_coffee_bean_coffemill_filter", "item_hot_water",
     {"item_hot_water=USED", "item_coffee_bean_coffemill_filter=USED", "item_coffee=AVAILABLE"},
     "item_coffee"},
    {"HotWaterFiltered", "item_hot_water", "item_coffee_bean_coffemill_filter",
     {"item_coffee_bean_coffemill_filter=USED", "item_hot_water=USED", "item_coffee=AVAILABLE"},
     "item_coffee"},
    {"ClamsMessTin", "item_hamaguri", "item_hangou",
     {"item_hangou=USED", "item_hamaguri=USED", "item_hamaguri_hangou=AVAILABLE"},
     "item_hamaguri_hangou"},
    {"ClamsWaterInTin", "item_hamaguri", "item_water_hangou",
     concat({"item_water_hangou=USED", "item_hamaguri=USED", "item_hamaguri_hangou=AVAILABLE",
             "item_hamaguri_hangou=USED"},
            {"item_hamaguri_water_hangou=AVAILABLE"}),
     "item_hamaguri_water_hangou"},
    {"WaterMessTin", "item_water", "item_hangou",
     {"item_hangou=USED", "item_water=USED", "item_water_hangou=AVAILABLE"}, "item_water_hangou"},
    {"WaterClamsInTin", "item_water", "item_hamaguri_hangou",
     concat({"item_hamaguri_hangou=USED", "item_water=USED", "item_water_hangou=AVAILABLE",
             "item_water_hangou=USED"},
            {"item_hamaguri_water_hangou=AVAILABLE"}),
     "item_hamaguri_water_hangou"},
    {"ClamsInTinWater", "item_hamaguri_hangou", "item_water",
     concat(concat({"item_water=USED", "item_hamaguri_hangou=USED"},
                   {"item_water_hangou=AVAILABLE", "item_water_hangou=USED"}),
            {"item_hamaguri_water_hangou=AVAILABLE"}),
     "item_hamaguri_water_hangou"},
    {"WaterInTinClams", "item_water_hangou", "item_hamaguri",
     concat(concat({"item_hamaguri=USED", "item_water_hangou=USED"},
                   {"item_hamaguri_hangou=AVAILABLE", "item_hamaguri_hangou=USED"}),
            {"item_hamaguri_water_hangou=AVAILABLE"}),
     "item_hamaguri_water_hangou"},
    {"MessTinClams", "item_hangou", "item_hamaguri",
     {"item_hamaguri=USED", "item_hangou=USED", "item_hamaguri_hangou=AVAILABLE"},
     "item_hamaguri_hangou"},
    {"MessTinWater", "item_hangou", "item_water",
     {"item_water=USED", "item_hangou=USED", "item_water_hangou=AVAILABLE"}, "item_water_hangou"},
    {"MessTinBottle", "item_hangou", "item_water_bottle",
     {"item_water_bottle=USED", "item_hangou=USED2", "item_cold_water=AVAILABLE"}, "item_cold_water"},
    {"BottleMessTin", "item_water_bottle", "item_hangou",
     {"item_hangou=USED2", "item_water_bottle=USED", "item_cold_water=AVAILABLE"}, "item_cold_water"},
};

// Tests are named by label, not by view, because a view can have several rows: item_hamaguri is
// listed with item_hangou and with item_water_hangou, and GoogleTest needs unique names within a
// suite.
INSTANTIATE_TEST_SUITE_P(Views, UseScriptsTest, ::testing::ValuesIn(kUses),
                         [](const auto& info) { return std::string(info.param.label); });

// Every route to the clam dish leaves both halves "USED", whichever was made.
TEST_F(ItemScriptsTest, TheClamDishLeavesBothHalvesUsed) {
  // item_water_hangou is never carried here. It still ends "USED" because the script writes it
  // "AVAILABLE" and then "USED" on the way, as the WaterClamsInTin row lists; item_hamaguri_hangou
  // gets there as the consumed partner.
  factories().at("item_water")(*this);
  open_with("item_water", {"item_water", "item_hamaguri_hangou"}, "item_hamaguri_hangou");
  tap_view("item_water");
  EXPECT_EQ(state("item_water_hangou"), "USED");
  EXPECT_EQ(state("item_hamaguri_hangou"), "USED");
}

// The mess tin makes a good probe, since the water and bottle views do accept it; a refusal here
// therefore belongs to the cold water's view and not to the item.
TEST_F(ItemScriptsTest, ColdWaterTakesNothing) {
  factories().at("item_cold_water")(*this);
  open_with("item_cold_water", {"item_cold_water", "item_hangou"}, "item_hangou");
  tap_view("item_cold_water");
  frame();
  EXPECT_TRUE(writes().empty());
  EXPECT_NE(carried("item_hangou"), nullptr);
}

// The lantern: the match before the fuel is refused with a line; fuel, then match lights it.
TEST_F(ItemScriptsTest, TheLanternTakesFuelThenAMatch) {
  auto& lantern = view<game::item_rantan>("item_rantan");
  // Both lists hold the unlit picture first and the lit one second: Sprites for the close-up,
  // ItemSprites for the bar icon. Distinct names let the checks at the end tell which picture is
  // shown.
  lantern.Sprites = {itemstest::named_sprite("off"), itemstest::named_sprite("on")};
  lantern.ItemSprites = {itemstest::named_sprite("icon_off"), itemstest::named_sprite("icon_on")};
  open_with("item_rantan", {"item_rantan", "item_fuel", "item_match"}, "item_match");
  tap_view("item_rantan");
  EXPECT_TRUE(logged("STAGE5_マッチ使用禁止"));
  EXPECT_NE(carried("item_match"), nullptr);
  tap(carried("item_match"));  // back to idle
  tap(carried("item_match"));
  // The match was tapped back to idle first, so this tap selects the fuel from an empty selection.
  tap(carried("item_fuel"));
  // The refusal's text begins with the same characters as the later success line for the match.
  // Emptying the capture keeps the earlier refusal from being taken for that success.
  engine.log().clear_capture();
  tap_view("item_rantan");
  EXPECT_TRUE(logged("STAGE5_オイル使用"));
  EXPECT_EQ(state("item_fuel"), "USED");
  // One tap is enough this time, because the fuel was used up and no longer holds the selection.
  tap(carried("item_match"));
  tap_view("item_rantan");
  EXPECT_TRUE(logged("STAGE5_マッチ使用"));
  EXPECT_EQ(state("item_match"), "USED");
  EXPECT_EQ(lantern.get_component<eng::Image>()->sprite->name, "on");
  // Guards the next line, which dereferences the icon. The lantern has to stay carried while the
  // fuel and the match go.
  ASSERT_NE(carried("item_rantan"), nullptr);
  EXPECT_EQ(carried("item_rantan")->get_component<eng::Image>()->sprite->name, "icon_on");
  EXPECT_EQ(carried("item_fuel"), nullptr);
  EXPECT_EQ(carried("item_match"), nullptr);
}

// The fuel's own view with the lantern selected: used up, and the close-up shows the lantern.
TEST_F(ItemScriptsTest, TheFuelsViewFillsTheSelectedLantern) {
  // The lantern's view is built too although the fuel's view is the one opened, since the end of
  // the test reads the lantern's own picture. Its icon pictures are left unset because nothing
  // lights it here.
  auto& lantern = view<game::item_rantan>("item_rantan");
  lantern.Sprites = {itemstest::named_sprite("off"), itemstest::named_sprite("on")};
  view<game::item_fuel>("item_fuel");
  open_with("item_fuel", {"item_rantan", "item_fuel"}, "item_rantan");
  tap_view("item_fuel");
  frame();
  // The fuel's state is the single write: filling the lantern changes no state of the lantern's
  // own item.
  EXPECT_EQ(writes(), Lines{"item_fuel=USED"});
  EXPECT_NE(carried("item_rantan"), nullptr);
  EXPECT_EQ(carried("item_fuel"), nullptr);
  EXPECT_EQ(upitem->currentObjectName, "item_rantan");
  // Fuel alone does not light the lantern, so the first, unlit picture must remain.
  EXPECT_EQ(lantern.get_component<eng::Image>()->sprite->name, "off");
}

}  // namespace
}  // namespace itemscripts
