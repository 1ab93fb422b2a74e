// The item close-up views of the shipped stage scene with their scripts: the tarp parts carried
// into a stage come back as themselves, the firewood bundle's chopsticks and black plate answer
// from stage 4, and the coffee body joins the handle.
#include <gtest/gtest.h>

#include "runtime/stage/controllers/upitem_controller.h"
#include "tests/areas/area_fixture.h"

namespace areastest {
namespace {

// Plays item views in the shipped stage scene instead of a hand-built world. A test starts a stage
// with chosen saved states, opens a view through its controller, taps objects below the Show node
// and reads the bar, the windows and the stored states. The helper advances time after opening, so
// the taps meet a view that is already on show.
class ShippedViewsTest : public AreaTest {
 protected:
  void open_view(const std::string& item) {
    component<game::UpitemController>("Controller/UpitemController")->open(item);
    engine.advance(0.6);
  }
  std::string view(const std::string& item) const { return "UpItem/UpItem/Show/" + item; }
};

TEST_F(ShippedViewsTest, CarriedTarpPartsComeBackAsThemselves) {
  struct Case {
    const char* part;
    const char* state;
    bool carried;
  };
  const Case cases[] = {{"item_pole", "AVAILABLE", true},
                        {"item_tarp_body", "AVAILABLE", true},
                        {"item_pole", "USED", false},
                        {"item_tarp_body", "USED", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.part) + " " + c.state);
    start(2, {{c.part, c.state}});
    EXPECT_EQ(carried(c.part), c.carried);
    // Guards against a part being restored under another item's id.
    EXPECT_FALSE(carried("item_taiko"));
    EXPECT_NE(find("UpItem/UpItem/Hiddens/" + std::string(c.part)), nullptr);
    EXPECT_FALSE(shown("UI/SerifArea"));
  }
}

TEST_F(ShippedViewsTest, TheFirewoodBundleShowsItsPlateAndGivesTheChopsticksFromStageFour) {
  start(3);
  select("item_firewood2");
  open_view("item_firewood2");
  // The tap must land for the check to mean anything: in stage 3 the chopsticks can be hit but
  // give nothing.
  ASSERT_TRUE(tap(view("item_firewood2/hashi")));
  EXPECT_FALSE(carried("item_hashi"));
  ASSERT_TRUE(tap(view("item_firewood2/black_plate")));
  EXPECT_FALSE(shown("UPWindow/UpWindow"));

  start(4, {{"item_firewood2", "AVAILABLE"}});
  ASSERT_TRUE(carried("item_firewood2"));
  open_view("item_firewood2");
  ASSERT_TRUE(tap(view("item_firewood2/black_plate")));
  EXPECT_TRUE(shown(std::string(kShown) + "/w_b_black_plate/code"));
  EXPECT_EQ(text(std::string(kShown) + "/w_b_black_plate/code"), "4  3");
  close_windows();
  ASSERT_TRUE(tap(view("item_firewood2/hashi")));
  EXPECT_TRUE(carried("item_hashi"));
  EXPECT_EQ(stat("item_hashi"), "AVAILABLE");
}

TEST_F(ShippedViewsTest, TheCoffeeBodyJoinsTheSelectedHandle) {
  start(8);
  select("item_coffe_body");
  open_view("item_coffe_body");
  // Selected after the body's view is open, so the tap on that view applies the handle to the
  // body. Both parts leave the bar and item_coffemill takes their place.
  select("item_totte");
  ASSERT_TRUE(tap(view("item_coffe_body")));
  EXPECT_TRUE(carried("item_coffemill"));
  EXPECT_FALSE(carried("item_totte"));
  EXPECT_FALSE(carried("item_coffe_body"));
}

}  // namespace
}  // namespace areastest
