// The stage and state rules that the plain object scripts of areas D to F apply at stage start:
// which window, picture and child each shows, by stage and saved state, including the order of
// the sink and the stainless box's lock.
#include <gtest/gtest.h>

#include "tests/areas/area_fixture.h"

namespace areastest {
namespace {

// One look to check after the stage start: the object is shown, hidden, gone, or shows a picture.
struct Look {
  enum Kind { kShown, kHidden, kGone, kPicture } kind;
  std::string path;
  std::string picture;
};
Look shown_(std::string path) { return {Look::kShown, std::move(path), ""}; }
Look hidden(std::string path) { return {Look::kHidden, std::move(path), ""}; }
Look gone(std::string path) { return {Look::kGone, std::move(path), ""}; }
Look picture(std::string path, std::string name) {
  return {Look::kPicture, std::move(path), std::move(name)};
}

struct Case {
  const char* what;
  int stage;
  States states;
  std::vector<Look> looks;
};

const std::string D = kPageD;
const std::string E = "UI/Screen/Evacuation/E";
const std::string WD = kWinD;
const std::string WE = kWinE;
const std::string WF = kWinF;

class AreaRestoresTest : public AreaTest {
 protected:
  void check(const Case& c) {
    SCOPED_TRACE(std::string(c.what) + ", stage " + std::to_string(c.stage));
    start(c.stage, c.states);
    for (const Look& look : c.looks) {
      eng::SceneObject* object = find(look.path);
      switch (look.kind) {
        case Look::kGone:
          EXPECT_EQ(object, nullptr) << look.path;
          break;
        case Look::kShown:
        case Look::kHidden:
          ASSERT_NE(object, nullptr) << look.path;
          EXPECT_EQ(object->active_self(), look.kind == Look::kShown) << look.path;
          break;
        case Look::kPicture:
          EXPECT_EQ(sprite(look.path), look.picture) << look.path;
          break;
      }
    }
  }
};

TEST_F(AreaRestoresTest, StageRules) {
  const Case cases[] = {
      {"tree box, day", 6, {},
       {picture(D + "/d_tree_box", "d_tree_box_day"),
        picture(WD + "/w_d_tree_box", "d_w_tree_box_day")}},
      {"tree box, night", 7, {},
       {picture(D + "/d_tree_box", "d_tree_box_night"),
        picture(WD + "/w_d_tree_box", "d_w_tree_box_night")}},
      {"dust box, day", 6, {}, {picture(WE + "/w_e_dust_box", "e_w_dust_box_day")}},
      {"dust box, night", 7, {}, {picture(WE + "/w_e_dust_box", "e_w_dust_box_night")}},
      {"notice board", 8, {}, {picture(WE + "/w_e_memo", "e_w_memo_1")}},
      {"notice board, second notice", 9, {}, {picture(WE + "/w_e_memo", "e_w_memo_2")}},
      {"notice board, after", 10, {}, {picture(WE + "/w_e_memo", "e_w_memo_1")}},
      {"waterproof bag hidden by day", 6, {}, {hidden(D + "/d_waterproof_bag_inputbox")}},
      {"waterproof bag at night", 7, {}, {shown_(D + "/d_waterproof_bag_inputbox")}},
      {"sink with plates", 7, {},
       {shown_(E + "/e_shink/osara"), shown_(WE + "/w_e_shink/osara"),
        hidden(WE + "/w_e_shink/key")}},
      {"sink, plates away, key offered", 8, {},
       {hidden(E + "/e_shink/osara"), hidden(WE + "/w_e_shink/osara"),
        shown_(WE + "/w_e_shink/key")}},
      // The lock's restore owns the sink once the box is open: the key is not offered again.
      {"sink after the stainless box opened", 8, {{"e_stainless_box_inputbox", "OPEN"}},
       {hidden(WE + "/w_e_shink/osara"), hidden(WE + "/w_e_shink/key")}},
      {"sink, later stage, box open", 11, {{"e_stainless_box_inputbox", "OPEN"}},
       {hidden(WE + "/w_e_shink/key")}},
      {"sink, later stage, box shut", 11, {{"e_stainless_box_inputbox", ""}},
       {shown_(WE + "/w_e_shink/key")}},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(AreaRestoresTest, StateRules) {
  const Case cases[] = {
      {"wagon's hard case shut", 3, {},
       {hidden(WD + "/w_d_outdoor_wagon/open"), shown_(WD + "/w_d_outdoor_wagon/input1"),
        shown_(WD + "/w_d_outdoor_wagon/input2")}},
      {"wagon's hard case open", 3, {{"d_outdoor_wagon", "OPEN"}},
       {shown_(WD + "/w_d_outdoor_wagon/open"), hidden(WD + "/w_d_outdoor_wagon/input1"),
        hidden(WD + "/w_d_outdoor_wagon/input2"), shown_(D + "/d_outdoor_wagon")}},
      // Stage 4 for the untouched looks: from stage 5 the replay pins the memo and opens the box.
      {"memo board untouched", 4, {},
       {hidden(D + "/d_memo/set_memo"), hidden(WD + "/w_d_memo/item_point_memo")}},
      {"memo pinned earlier", 5, {{"d_memo", "USED"}},
       {shown_(D + "/d_memo/set_memo"), shown_(WD + "/w_d_memo/item_point_memo")}},
      {"wood box open", 5, {{"d_wood_box", "OPEN"}},
       {shown_(WD + "/w_d_wood_box/open"), hidden(WD + "/w_d_wood_box/atari"),
        shown_(D + "/d_wood_box/open")}},
      {"wood box, another state", 4, {{"d_wood_box", "USED"}},
       {hidden(WD + "/w_d_wood_box/open"), shown_(WD + "/w_d_wood_box/atari"),
        hidden(D + "/d_wood_box/open")}},
      {"building door open", 10, {{"f_door", "OPEN"}},
       {hidden(WF + "/w_f_door/atari"), shown_(WF + "/w_f_door/open")}},
      {"building door shut", 9, {},
       {shown_(WF + "/w_f_door/atari"), hidden(WF + "/w_f_door/open")}},
      {"second-floor door open", 11, {{"f2_door", "OPEN"}},
       {hidden(WF + "/w_f2_door/atari"), shown_(WF + "/w_f2_door/open")}},
      {"second-floor door, another state", 11, {{"f2_door", "AVAILABLE"}},
       {shown_(WF + "/w_f2_door/atari"), hidden(WF + "/w_f2_door/open")}},
      {"firewood taken earlier", 6, {{"d_outdoor_wagon", "AVAILABLE"}},
       {gone(D + "/d_outdoor_wagon"), gone(D + "/d_outdoor_wagon/taparea")}},
      // The nest box placed in an earlier stage is not shown again.
      {"nest box placed earlier", 11, {{"item_2f_hako", "USED"}},
       {hidden(D + "/d_tree_box/add"), hidden(WD + "/w_d_tree_box/add")}},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(AreaRestoresTest, TheWagonGivesItsFirewoodBackQuietlyAndGoes) {
  start(6, {{"d_outdoor_wagon", "AVAILABLE"}});
  EXPECT_TRUE(carried("item_firewood2"));
  EXPECT_EQ(find(D + "/d_outdoor_wagon"), nullptr);
  EXPECT_FALSE(shown("UI/SerifArea"));
  EXPECT_FALSE(shown("UpItem/UpItem"));
}

TEST_F(AreaRestoresTest, TheOpenedWoodBoxKeepsItsNightPictureOnEveryFrame) {
  for (int stage : {6, 7}) {
    start(stage);
    const std::string open = D + "/d_wood_box/open";
    find(open)->set_active(true);  // as the opened lock shows it
    frame();
    auto* image = component<eng::Image>(open);
    ASSERT_NE(image, nullptr);
    image->sprite = nullptr;
    frame();
    EXPECT_EQ(sprite(open), stage == 7 ? "d_wood_box_open_night" : "<none>") << stage;
  }
}

TEST_F(AreaRestoresTest, AMissingChildIsLoggedAndSkipped) {
  // The door's "open" goes before the restore runs: the restore logs it and does the rest.
  engine.load_scene("Game");
  frame();
  eng::SceneObject* open = find(WF + "/w_f_door/open");
  ASSERT_NE(open, nullptr);
  engine.destroy(*open);
  frame();
  auto* query = component<game::QueryManager>("Utili/DB Manager");
  query->UpdObjectData("f_door", "OPEN");
  engine.advance(2.3);
  EXPECT_TRUE(logged("w_f_door: no object w_f_door/open"));
  EXPECT_FALSE(find(WF + "/w_f_door/atari")->active_self());
}

}  // namespace
}  // namespace areastest
