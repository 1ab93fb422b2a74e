// The close-up combinations: the pairs with their icons removed and states written in order,
// the washing sponge on the memo, the firewood bundle from stage 4, and the sleeping bag.
#include <gtest/gtest.h>

#include "tests/areas/items/script_factory.h"

namespace itemscripts {
namespace {

// Checks what a tap on an item's close-up does, depending on the item selected at that moment. A
// test puts the script on its view, opens the view with a set of carried items and one selection,
// taps it, and runs a frame before it compares the states written, the icon boxes and the
// messages. The pairs run as one table through two parameterised tests, one with the partner
// selected and one with something else. The remaining tests cover effects beyond a plain pair:
// sounds, views that are destroyed, a stage condition, and a bag with two faces.
struct PairCase {
  const char* label;
  const char* view;
  const char* partner;
  Lines writes;
  const char* result;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of PairCase;
// failures then show the label and not the raw bytes.
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.label; }

class PairsTest : public ItemScriptsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairsTest, ThePartnerSelectedCombinesBoth) {
  const PairCase& c = GetParam();
  factories().at(c.view)(*this);
  open_with(c.view, {c.view, c.partner}, c.partner);
  tap_view(c.view);
  frame();
  EXPECT_EQ(writes(), c.writes);
  // Both icons are gone and the result has moved into the first box, with the other boxes empty.
  EXPECT_EQ(boxes(), std::string(c.result) + " - - - - - - - - -");
  EXPECT_EQ(director->take(), Lines{"SerifShow get_" + std::string(c.result)});
}

TEST_P(PairsTest, AnotherSelectionDoesNothing) {
  const PairCase& c = GetParam();
  factories().at(c.view)(*this);
  // The partner is carried here too, but the rebar is the selected item: carrying the partner is
  // not enough to combine.
  open_with(c.view, {c.view, c.partner, "item_rebar"}, "item_rebar");
  tap_view(c.view);
  frame();
  EXPECT_TRUE(writes().empty());
  EXPECT_NE(carried(c.partner), nullptr);
}

// Each pair appears twice, once from either view, with the same writes in the same order. From
// both gas burner views the body is written as USED before the parts. The coffee mill rows expect
// one write, for the mill itself, and no USED for its two parts.
const PairCase kPairs[] = {
    {"BurnerPartsGasBody", "item_burner_parts", "item_gas_body",
     {"item_gas_body=USED", "item_burner_parts=USED", "item_gas_burner=AVAILABLE"}, "item_gas_burner"},
    {"GasBodyBurnerParts", "item_gas_body", "item_burner_parts",
     {"item_gas_body=USED", "item_burner_parts=USED", "item_gas_burner=AVAILABLE"}, "item_gas_burner"},
    {"CoffeeBodyHandle", "item_coffe_body", "item_totte", {"item_coffemill=AVAILABLE"}, "item_coffemill"},
    {"HandleCoffeeBody", "item_totte", "item_coffe_body", {"item_coffemill=AVAILABLE"}, "item_coffemill"},
    {"DetergentSponge", "item_detergent", "item_sponge",
     {"item_sponge=USED", "item_detergent=USED", "item_sponge2=AVAILABLE"}, "item_sponge2"},
    {"SpongeDetergent", "item_sponge", "item_detergent",
     {"item_sponge=USED", "item_detergent=USED", "item_sponge2=AVAILABLE"}, "item_sponge2"},
};

// The label becomes the end of the test's name, so labels must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Views, PairsTest, ::testing::ValuesIn(kPairs),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ItemScriptsTest, TheBurnerPartsGoWithTheirSoundTheGasBodySilently) {
  factories().at("item_burner_parts")(*this);
  open_with("item_burner_parts", {"item_burner_parts", "item_gas_body"}, "item_gas_body");
  tap_view("item_burner_parts");
  EXPECT_EQ(game::SoundManager::Instance(engine).countDic.count("decision28"), 1u);
}

TEST_F(ItemScriptsTest, TheMillFromTheHandlesViewTakesThatView) {
  factories().at("item_totte")(*this);
  // The reference turns false when its object is destroyed, so it can be tested after the tap,
  // where a plain pointer would dangle. It is taken by path before the view is opened.
  eng::Ref<eng::SceneObject> handle_view(up_item->find("Hiddens/item_totte"));
  open_with("item_totte", {"item_totte", "item_coffe_body"}, "item_coffe_body");
  tap_view("item_totte");
  frame();
  EXPECT_FALSE(handle_view);
}

TEST_F(ItemScriptsTest, TheWashingSpongeWipesTheMemoAndLosesItsView) {
  auto& sponge = view<game::item_sponge2>("item_sponge2");
  eng::Ref<eng::SceneObject> atari(&engine.create_object("atari", &sponge.object()));
  eng::Ref<eng::SceneObject> sponge_view(&sponge.object());
  open_with("item_sponge2", {"item_sponge2", "item_point_memo"}, "item_point_memo");
  tap_view("item_sponge2");
  frame();
  // Only the memo is used up. The sponge keeps its box and gets no write, although its view is
  // destroyed together with the tap area inside it.
  EXPECT_EQ(writes(), Lines{"item_point_memo=USED"});
  EXPECT_EQ(boxes(), "item_sponge2 - - - - - - - - -");
  EXPECT_FALSE(sponge_view);
  EXPECT_FALSE(atari);
}

TEST_F(ItemScriptsTest, TheFirewoodBundleWaitsForStageFour) {
  auto& bundle = view<game::item_firewood2>("item_firewood2");
  eng::Ref<eng::SceneObject> chopsticks(&engine.create_object("hashi", &bundle.object()));
  bundle.ohashi = chopsticks;
  at("WinB/w_b_black_plate");
  frame();
  // In stage 3 neither call may have an effect on the chopsticks: they stay in the view and are
  // not carried.
  at_stage(3);
  bundle.Check();
  bundle.Check2();
  frame();
  EXPECT_TRUE(chopsticks);
  EXPECT_EQ(carried("item_hashi"), nullptr);
  at_stage(4);
  // From here the chopsticks leave the view and become a carried item, with their line logged and
  // the fire pit's isHasiGet flag set.
  bundle.Check2();
  frame();
  EXPECT_FALSE(chopsticks);
  EXPECT_NE(carried("item_hashi"), nullptr);
  EXPECT_TRUE(logged("STAGE4_お箸入手"));
  EXPECT_TRUE(at("WinC/w_c_fire_pit").get_component<w_c_fire_pit>()->isHasiGet);
  bundle.Check();
  frame();
  EXPECT_TRUE(logged("w_b_black_plate"));
}

class SleepingBagTest : public ItemScriptsTest {
 protected:
  SleepingBagTest() {
    bag = &view<game::item_sleepingbag>("item_sleepingbag");
    // Both faces get the same two children, a button for the spot and an opened picture, so the
    // tests can treat either side alike.
    for (const char* face : {"Front", "Back"}) {
      auto& f = engine.create_object(face, &bag->object());
      engine.create_object("event", &f).add_component<eng::Button>();
      engine.create_object("opened", &f);
    }
    bag->Front = bag->object().find_child("Front");
    bag->Back = bag->object().find_child("Back");
    at("WinG/w_g_sleepingbag_inputbox");
  }
  // Clicks the spot's own button and not the view, so the bag does not turn over as it does with
  // tap_view.
  void tap_spot(const char* face) {
    bag->object().find(std::string(face) + "/event")->get_component<eng::Button>()->click();
  }
  game::item_sleepingbag* bag = nullptr;
};

TEST_F(SleepingBagTest, TapsTurnItOverAndItsSpotOpensTheLockUntilOpen) {
  open_with("item_sleepingbag", {"item_sleepingbag"}, "");
  EXPECT_FALSE(bag->Front->find_child("opened")->active_self());
  tap_view("item_sleepingbag");
  EXPECT_TRUE(bag->Back->active_self());
  EXPECT_FALSE(bag->Front->active_self());
  tap_view("item_sleepingbag");
  EXPECT_TRUE(bag->Front->active_self());
  // While the lock is closed the spot leads to the lock's window and the bag stays carried; once
  // it is open, the same spot turns the bag into item_sleepmain.
  tap_spot("Front");
  frame();
  EXPECT_TRUE(logged("w_g_sleepingbag_inputbox"));
  EXPECT_NE(carried("item_sleepingbag"), nullptr);

  set("g_sleepingbag_inputbox", "OPEN");
  // The state has to be saved before this call, which then shows the opened picture on both faces,
  // including the one turned away.
  bag->OpenBag();
  EXPECT_TRUE(bag->Front->find_child("opened")->active_self());
  EXPECT_TRUE(bag->Back->find_child("opened")->active_self());
  // Empties the capture so that entries from the first half, such as the lock's window, do not mix
  // with those of the next tap.
  engine.log().clear_capture();
  tap_spot("Front");
  frame();
  EXPECT_EQ(writes(), (Lines{"item_sleepingbag=USED", "item_sleepmain=AVAILABLE"}));
  EXPECT_EQ(boxes(), "item_sleepmain - - - - - - - - -");
}

}  // namespace
}  // namespace itemscripts
