// The item-use base: `Check`, `Checks` and `Check2` against the item bar's selection, the item
// consumed before `Select` runs, the start step's button, `Init` and `UpdateAnotherFlags`.
#include <gtest/gtest.h>

#include "runtime/objects/w_item_use_common.h"
#include "tests/runtime/items_fixture.h"

namespace itemstest {
namespace {

// A member that accepts `target` (or `targets` for `Checks`) and records its steps, with the
// selected item's id as `Select` sees it.
class w_use_probe : public game::w_item_use_common {
  ENGINE_CLASS(w_use_probe, game::w_item_use_common)

 public:
  // Also the key that `setItemState` writes to when it is given no item.
  std::string target = "item_axe";
  std::vector<std::string> targets;
  Lines steps;

  void InitTask(const std::string& stat) override { steps.push_back("InitTask [" + stat + "]"); }
  std::string TargetItemName() override { return target; }
  std::vector<std::string> TargetItemNames() override { return targets; }
  void Skip() override { steps.push_back("Skip"); }
  // Asks for the selected name from inside `Select`, which proves that it can still be read after
  // the item has left its box.
  void Select() override { steps.push_back("Select " + FocusItemName()); }
  void NotSelect() override { steps.push_back("NotSelect"); }
  void Exception() override { steps.push_back("Exception"); }
  // Records the size of the delete list, so a test can tell whether the script's own object was
  // added before this hook ran.
  void Dependencies() override {
    steps.push_back("Dependencies " + std::to_string(Delobjctes.size()));
  }
  // Hands over the steps and leaves the list empty, so each expectation covers just the calls made
  // since the last one.
  Lines take() { return std::exchange(steps, {}); }

  using w_item_use_common::box_item;
  using w_item_use_common::Check;
  using w_item_use_common::Check2;
  using w_item_use_common::Checks;
  using w_item_use_common::GetWin;
  using w_item_use_common::isSkip;
  using w_item_use_common::ReferenceScreen;
  using w_item_use_common::ReferenceWindow;
  using w_item_use_common::setItemState;
  using w_item_use_common::setSelfState;
  using w_item_use_common::setWinState;
  using w_item_use_common::UpdateAnotherFlags;
};

// A window script's class: its window key drops the "w_", its own key keeps it.
class w_q_keyhole : public w_use_probe {
  ENGINE_CLASS(w_q_keyhole, w_use_probe)
};

// Puts the script on a window object in group WinB, with the item bar running and the windows
// shown. The sheets are imported before the bar starts.
class ItemUseTest : public ItemsTest {
 protected:
  ItemUseTest() {
    // Extra steps, so that the number of writes of each key shows in its completed steps.
    game::SheetImporter::import(db(),
                                std::string(testsupport::kObjectHeader) +
                                    "鍵穴,q_keyhole,,B,Win,\n窓鍵穴,w_q_keyhole,,B,Win,\n",
                                "ObjectDataSource", engine.log());
    game::SheetImporter::import(db(),
                                std::string(testsupport::kProgressHeader) +
                                    "item_key,AVAILABLE,9,9,9,1,1\nitem_key,USED,9,9,9,1,1\n"
                                    "item_key,X,9,9,9,1,1\nitem_have,USED,9,9,9,1,1\n"
                                    "item_used,X,9,9,9,1,1\n",
                                "ProgressDataSource", engine.log());
    start_bar();
    // The stack hides its windows at its first frame; these tests use them shown.
    engine.find("UPWindow/UpWindow", true)->set_active(true);
    script = &engine.create_object("w_q_keyhole", &group("WinB")).add_component<w_q_keyhole>();
  }

  eng::SceneObject& group(const char* name) {
    return *engine.find(std::string("UPWindow/UpWindow/Hiddens/") + name);
  }
  // Carries the items silently, in box order.
  void carry(const std::vector<std::string>& ids) {
    for (auto& id : ids) items->ItemGet(id, {}, false);
  }
  // Selects a carried item as a tap on its box would (idle → selected).
  void select(const std::string& id) { tap(carried(id)); }
  // Counts the completed progress rows of one key and reads the table again at each call, so a
  // count before and one after show what the calls between them wrote.
  int done_steps(const std::string& key) {
    int n = 0;
    for (auto& row :
         db().query<game::ProgressDataSource>(R"(SELECT * FROM "ProgressDataSource")")) {
      n += row.object_name == key && row.isclear == 1;
    }
    return n;
  }

  w_use_probe* script = nullptr;
};

TEST_F(ItemUseTest, MatchingItemIsConsumedBeforeSelectRuns) {
  carry({"item_key", "item_used", "item_used2", "item_axe"});
  select("item_axe");
  // The axe is the fourth item carried, so the mark stands fourth among the ten boxes.
  EXPECT_EQ(sprites(), "...+......");
  clear_sounds();
  // Taken before `Check`, because the icon can no longer be found among the boxes once it is
  // consumed; `box_item` must still point at it.
  eng::SceneObject* icon = carried("item_axe");

  script->Check();
  EXPECT_EQ(script->take(), (Lines{"Select item_axe", "Skip"}));
  EXPECT_EQ(boxes(), "item_key item_used item_used2 - - - - - - -");
  EXPECT_EQ(sprites(), "..........");
  EXPECT_TRUE(sound("decision28"));
  EXPECT_EQ(script->box_item.get(), icon);

  // The next frame the consumed selection reads as none.
  frame();
  script->Check();
  EXPECT_EQ(script->take(), (Lines{"Exception"}));
  EXPECT_EQ(script->box_item, nullptr);
}

TEST_F(ItemUseTest, AnotherItemOrNoneConsumesNothing) {
  carry({"item_key", "item_axe"});
  // Three cases in a row: nothing selected gives `Exception`, the wrong item gives `NotSelect`,
  // and a selected key whose id differs from the target in one capital letter also gives
  // `NotSelect`.
  script->Check();
  select("item_key");
  script->Check();
  script->target = "Item_key";  // exact, case-sensitive
  script->Check();
  EXPECT_EQ(script->take(), (Lines{"Exception", "NotSelect", "NotSelect"}));
  EXPECT_EQ(boxes(), "item_key item_axe - - - - - - - -");
}

TEST_F(ItemUseTest, ChecksAcceptsAnyOfItsListAndTellsWhichWasUsed) {
  carry({"item_key", "item_axe"});
  select("item_key");
  // An item is selected here, so an empty list counts as a wrong item and not as a missing
  // selection.
  script->Checks();  // empty list
  script->targets = {"item_axe", "item_key"};
  script->Checks();
  EXPECT_EQ(script->take(), (Lines{"NotSelect", "Select item_key", "Skip"}));
  // The first box stays empty after its item is used; the axe does not move up.
  EXPECT_EQ(boxes(), "- item_axe - - - - - - - -");
}

TEST_F(ItemUseTest, Check2SelectsWithoutConsuming) {
  carry({"item_axe"});
  select("item_axe");
  script->Check2();
  EXPECT_EQ(script->take(), (Lines{"Select item_axe", "Skip"}));
  // The axe stays in its box and `box_item` stays null, although `Select` ran just as it does for
  // `Check`.
  EXPECT_EQ(boxes(), "item_axe - - - - - - - - -");
  EXPECT_EQ(script->box_item, nullptr);
}

TEST_F(ItemUseTest, WhileSkippingEveryCheckOnlySkips) {
  carry({"item_axe"});
  select("item_axe");
  // The skip flag is tested before the selection: the matching axe is selected, yet it is not
  // consumed and `Select` does not run.
  script->isSkip = true;
  script->Check();
  script->Checks();
  script->Check2();
  EXPECT_EQ(script->take(), (Lines{"Skip", "Skip", "Skip"}));
  EXPECT_EQ(boxes(), "item_axe - - - - - - - - -");
}

TEST_F(ItemUseTest, ASelectionNoBoxHoldsOnlyPlaysTheUseSound) {
  // With the bar full a pick-up stays in the pool and still becomes the selection.
  items->ItemFocusObj = pool->find_child("item_axe");
  clear_sounds();
  script->Check();
  EXPECT_EQ(script->take(), Lines{});
  EXPECT_TRUE(sound("decision28"));
  EXPECT_NE(pool->find_child("item_axe"), nullptr);
}

TEST_F(ItemUseTest, TheStartStepBindsTheObjectsButtonToCheck) {
  auto& lever = engine.create_object("w_a_lever", &group("WinA"));
  auto& button = lever.add_component<eng::Button>();
  auto& probe = lever.add_component<w_use_probe>();
  // The button is bound in the script's first frame, so the click has to come after it. The button
  // and the script sit on the same object.
  frame();
  carry({"item_axe"});
  select("item_axe");
  button.click();
  EXPECT_EQ(probe.take(), (Lines{"Select item_axe", "Skip"}));
}

TEST_F(ItemUseTest, InitCollectsItsObjectAndDependenciesBeforeTheRestore) {
  items->isCompleteInit = false;
  script->Init(std::nullopt);
  EXPECT_EQ(script->take(), Lines{});
  // `Dependencies` runs within the call itself, with the script's own object already in the list,
  // hence the count of 1. `InitTask` waits for the item bar and arrives a frame after it is ready;
  // `nullopt` starts neither.
  script->Init("USED");
  EXPECT_EQ(script->take(), (Lines{"Dependencies 1"}));
  ASSERT_EQ(script->Delobjctes.size(), 1u);
  EXPECT_EQ(script->Delobjctes[0].get(), &script->object());
  frame();
  EXPECT_EQ(script->take(), Lines{});
  items->isCompleteInit = true;
  frame();
  EXPECT_EQ(script->take(), (Lines{"InitTask [USED]"}));
}

TEST_F(ItemUseTest, StateWritesAreKeyedByClassNameOrItem) {
  script->setWinState("OPEN");
  EXPECT_EQ(state("q_keyhole"), "OPEN");
  script->setSelfState("USED");
  EXPECT_EQ(state("w_q_keyhole"), "USED");
  // The two keys differ by the prefix alone, so the window's state is read again to show that
  // writing the script's own state left it as it was.
  EXPECT_EQ(state("q_keyhole"), "OPEN");
  script->setItemState("USED");
  EXPECT_EQ(state("item_axe"), "USED");
  script->setItemState("AVAILABLE", "item_key");
  EXPECT_EQ(state("item_key"), "AVAILABLE");
}

TEST_F(ItemUseTest, UpdateAnotherFlagsWritesUntilEachItemIsUsed) {
  query->UpdObjectData("item_have", "AVAILABLE");
  // The write just above may complete a step of its own, so the later check compares the
  // difference and not the total.
  const int have_before = done_steps("item_have");
  script->UpdateAnotherFlags({"item_key", "item_have", "item_used"});
  EXPECT_EQ(state("item_key"), "USED");
  EXPECT_EQ(state("item_have"), "USED");
  EXPECT_EQ(state("item_used"), "USED");
  // The item without a state takes two writes to reach `USED` and the available one takes one. The
  // third completes no step, so an item already at `USED` is not written again.
  EXPECT_EQ(done_steps("item_key"), 2);
  EXPECT_EQ(done_steps("item_have") - have_before, 1);
  EXPECT_EQ(done_steps("item_used"), 0);
}

TEST_F(ItemUseTest, LookupsGoOneLevelBelowTheWindow) {
  auto& window = group("WinB");
  auto& holder = engine.create_object("w_b_car", &window);
  // The script's own object has the same name and sits directly in WinB. `ReferenceWindow` must
  // return this one inside w_b_car, while `GetWin` returns the window itself.
  auto& own = engine.create_object("w_q_keyhole", &holder);
  EXPECT_EQ(script->GetWin(game::item_common::WinType::B, "w_b_car").get(), &holder);
  EXPECT_EQ(script->ReferenceWindow(game::item_common::WinType::B, "w_b_car").get(), &own);
  EXPECT_EQ(script->ReferenceScreen(game::item_common::WinType::G).get(),
            engine.find("UI/Screen/Evacuation/G"));
}

}  // namespace
}  // namespace itemstest
