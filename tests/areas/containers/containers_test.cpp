// The containers' looks from their lock and content states, the tent gate, the hard case's
// opener, and the tent light.
#include <gtest/gtest.h>

#include "areas/containers/container.h"
#include "areas/containers/tent_light.h"
#include "engine/reflect/dispatch.h"
#include "runtime/stage/controllers/game_controller.h"
#include "tests/areas/locks/locks_fixture.h"

namespace lockstest {
namespace {

// Checks the container and candle scripts on small objects built by hand, with saved states
// written directly. A container test writes the lock and content states, calls InitTask or
// CheckExec, and then reads which pictures are active or whether the tap may go on. The candle
// tests follow the light outwards: a click with the lighter saves the state, changes the candle's
// picture and passes the change on to the tent and the moon picture. States have to be written
// before the script call that reads them, since the looks are worked out during that call.
class ContainerTest : public LocksTest {
 protected:
  // A container object with its two pictures, the content one second.
  eng::SceneObject& container(const std::string& name, const std::string& content) {
    // The script class carries the same name as the object, so one name serves for both. The child
    // order is fixed as well: looks reads child 0 as the opened picture and child 1 as the
    // content.
    eng::SceneObject* object = make(name, page_of(WinType::G));
    make("opened", object);
    make(content, object);
    object->add_component(name);
    return *object;
  }
  // Gives one character per picture, so "O-" means opened with the content gone. It reads the
  // children's own active flags.
  std::string looks(eng::SceneObject& object) {
    return std::string(object.child(0)->active_self() ? "O" : "-") +
           (object.child(1)->active_self() ? "C" : "-");
  }
};

TEST_F(ContainerTest, TwoStateAndLockOnlyLooksByState) {
  eng::SceneObject& bag = container("g_bag", "book_obj");
  eng::SceneObject& window = container("w_g_bag", "item_book");
  struct Row {
    const char* lock;
    const char* content;
    const char* two_state;
    const char* lock_only;
  };
  // The bag follows both states: with the lock open, a content state of AVAILABLE or USED hides
  // the content, and USED2 hides both pictures. The window follows the lock alone and shows "OC"
  // in each of the four open rows.
  const Row rows[] = {
      {"", "", "--", "--"},         {"", "AVAILABLE", "--", "--"},
      {"OPEN", "", "OC", "OC"},     {"OPEN", "AVAILABLE", "O-", "OC"},
      {"OPEN", "USED", "O-", "OC"}, {"OPEN", "USED2", "--", "OC"},
  };
  for (const Row& row : rows) {
    query->UpdObjectData("g_bag_inputbox", row.lock);
    query->UpdObjectData("item_book", row.content);
    // The argument is the same for each row, so the differing looks can come only from the two
    // states saved just above.
    eng::call_first(bag, "InitTask", {std::string()});
    eng::call_first(window, "InitTask", {std::string()});
    EXPECT_EQ(looks(bag), row.two_state) << row.lock << "/" << row.content;
    EXPECT_EQ(looks(window), row.lock_only) << row.lock << "/" << row.content;
  }
}

TEST_F(ContainerTest, TentContainersRefuseUntilTheCandleIsLit) {
  for (const char* name : {"g_bag", "g_duralumin", "g_mangetsu_obj_box", "g_sleepingbag_case"}) {
    eng::SceneObject& object = container(name, "content");
    query->UpdObjectData("g_rousoku", "");
    eng::CallResult dark = eng::call_first(object, "CheckExec");
    // Comparing with a filled optional also fails when CheckExec gives no bool at all, which a
    // plain test for false could miss.
    EXPECT_EQ(dark.value.as<bool>(), std::optional<bool>(false)) << name;
    query->UpdObjectData("g_rousoku", "TORCH");
    eng::CallResult lit = eng::call_first(object, "CheckExec");
    EXPECT_EQ(lit.value.as<bool>(), std::optional<bool>(true)) << name;
  }
}

TEST_F(ContainerTest, TheOpenHardCaseOpensTheOpenedWindowByItsCurrentName) {
  eng::SceneObject* hard = make("e_hard_case", page_of(WinType::E));
  hard->add_component("e_hard_case");
  eng::SceneObject* open = make("w_e_hard_case_open", group(WinType::E), false);
  upwin->currentScreen = "E";
  EXPECT_EQ(eng::call_first(*hard, "CheckExec").value.as<bool>(), std::optional<bool>(true));
  query->UpdObjectData("e_hard_case", "OPEN");
  // Once the case is open, CheckExec brings up the opened window itself and answers false, so the
  // usual opening does not follow.
  EXPECT_EQ(eng::call_first(*hard, "CheckExec").value.as<bool>(), std::optional<bool>(false));
  EXPECT_EQ(top(), "w_e_hard_case_open");
  // Without this pop the window would still be on top under its new name, and the last check could
  // pass with no second opening.
  upwin->pop();
  make("w_e_hard_case_close", group(WinType::E), false);
  // The opened window now has the name w_e_hard_case, next to a separate w_e_hard_case_close. The
  // script has to find it under that name, not under the one it had before.
  open->set_name("w_e_hard_case");
  eng::call_first(*hard, "CheckExec");
  EXPECT_EQ(top(), "w_e_hard_case");
}

TEST_F(ContainerTest, TheHardCaseShowsItsOpenedCaseWithoutTheFuelOnceTaken) {
  eng::SceneObject* hard = make("e_hard_case", page_of(WinType::E));
  eng::SceneObject* opened = make("opened_case", hard, false);
  // The fuel sits inside the opened case, so it has its own flag: the case can stay shown while
  // the fuel is hidden.
  eng::SceneObject* fuel = make("fuel", opened);
  auto& script = hard->add_component<game::e_hard_case>();
  script.OpenedCase = opened;
  script.InitTask("");
  EXPECT_FALSE(opened->active_self());
  script.InitTask("OPEN");
  EXPECT_TRUE(opened->active_self());
  EXPECT_TRUE(fuel->active_self());
  query->UpdObjectData("item_fuel", "AVAILABLE");
  // The argument carries the case's own state, while the fuel's comes from the saved item_fuel;
  // the same "OPEN" therefore gives a different look than before.
  script.InitTask("OPEN");
  EXPECT_FALSE(fuel->active_self());
}

// Records the calls it receives in order, one letter for each, so "TD" means Torch once and then
// Dark once. The two ops are described by name so that the candle can reach them without knowing
// this class.
class Lights : public eng::Behaviour {
  ENGINE_CLASS(Lights, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<Lights>& c) {
    c.op("Torch", &Lights::Torch).op("Dark", &Lights::Dark);
  }
  void Torch() { calls += "T"; }
  void Dark() { calls += "D"; }
  std::string calls;
};

TEST_F(ContainerTest, TheLighterLightsTheCandleTheTentAndTheFullMoonPicture) {
  engine.registry().add<Lights>();
  Lights& tent = page_of(WinType::G)->add_component<Lights>();
  eng::SceneObject* moon = make("w_g_mangetsu_image", group(WinType::G));
  moon->add_component<eng::Image>();
  auto& picture = moon->add_component<game::w_g_mangetsu_image>();
  picture.TorchSprite = itemstest::named_sprite("lit moon");
  add_icon("item_lighter");

  // The candle's references and sprites are filled in before end_build and the first step, so its
  // script finds them set when it begins to run.
  engine.begin_build();
  eng::SceneObject* candle = make("w_g_rousoku", group(WinType::G));
  candle->add_component<eng::Image>();
  candle->add_component<eng::Button>();
  eng::SceneObject* flame = make("flame", candle);
  flame->add_component<eng::Image>();
  auto& rousoku = candle->add_component<game::w_g_rousoku>();
  rousoku.Animation = flame;
  rousoku.w_g_mangetsu_image = moon;
  rousoku.TorchSprite = itemstest::named_sprite("lit candle");
  rousoku.AnimSprites = {itemstest::named_sprite("f0"), itemstest::named_sprite("f1")};
  engine.end_build();
  step(1);
  EXPECT_FALSE(flame->active_self());

  // A click with another item selected must leave the candle's state unwritten.
  carry_selected("item_key");
  candle->get_component<eng::Button>()->click();
  EXPECT_EQ(state("g_rousoku"), "");

  carry_selected("item_lighter");
  // Stops the test here if the lighter is not the selected item, since the checks after the click
  // would then say nothing about lighting.
  ASSERT_EQ(focus(), "item_lighter");
  candle->get_component<eng::Button>()->click();
  EXPECT_EQ(state("g_rousoku"), "TORCH");
  EXPECT_EQ(state("item_lighter"), "USED");
  EXPECT_EQ(carried("item_lighter"), nullptr);
  EXPECT_EQ(tent.calls, "T");
  EXPECT_TRUE(picture.IsTorch);
  EXPECT_EQ(moon->get_component<eng::Image>()->sprite->name, "lit moon");
  EXPECT_EQ(candle->get_component<eng::Image>()->sprite->name, "lit candle");
  step(10);
  EXPECT_TRUE(flame->active_self());
  // Which of the two flame pictures is up after ten steps is left open; it is enough that the
  // animation has set one.
  ASSERT_NE(flame->get_component<eng::Image>()->sprite, nullptr);

  // Starting again from a state other than lit puts the light out: the tent gets Dark after its
  // earlier Torch, and the flag is cleared.
  rousoku.InitTask("");
  EXPECT_EQ(tent.calls, "TD");
  EXPECT_FALSE(rousoku.IsTorch);
}

TEST_F(ContainerTest, TheColourCandleShowsInTheLastStageAndFlickersOnceLit) {
  eng::SceneObject* tappable = make("g_color_candle", page_of(WinType::G));
  eng::SceneObject* window = make("w_g_color_candle", group(WinType::G));
  window->add_component<eng::Image>();
  auto& candle = window->add_component<game::w_g_color_candle>();
  candle.CandleSprites = {itemstest::named_sprite("c0"), itemstest::named_sprite("c1")};
  step(1);
  eng::SceneObject* director_object = make("Director", nullptr);
  auto& director = director_object->add_component<game::GameController>();
  candle.gameController = &director;
  director.StageNo = 12;
  // The script sits on the window but switches the candle on the page: hidden in stage 12, shown
  // in stage 13.
  candle.InitTask("");
  EXPECT_FALSE(tappable->active_self());
  director.StageNo = 13;
  candle.InitTask("");
  EXPECT_TRUE(tappable->active_self());

  candle.Torch();
  engine.step_frames(13, kFrame);  // 0.203 s
  EXPECT_EQ(window->get_component<eng::Image>()->sprite->name, "c0");
  // With the 13 frames before, this makes 26 frames or about 0.406 s, by which time the second
  // picture has replaced the first.
  engine.step_frames(13, kFrame);
  EXPECT_EQ(window->get_component<eng::Image>()->sprite->name, "c1");
}

}  // namespace
}  // namespace lockstest
