// The code-lock script base beside a real panel: the set-up message, the preconditions handed to
// the panel at the first frame and on every press, the success, the restore and the helpers.
#include <gtest/gtest.h>

#include "runtime/lockpanel/input_box.h"
#include "runtime/objects/w_input_box_common.h"
#include "tests/runtime/items_fixture.h"

namespace itemstest {
namespace {

using game::InputBox;
using WinType = game::item_common::WinType;

// A lock with the answer 1, 0 on two symbols, a precondition chosen by the test, and an opening
// that writes its state and swaps its window.
class w_q_box_inputbox : public game::w_input_box_common {
  ENGINE_CLASS(w_q_box_inputbox, game::w_input_box_common)

 public:
  std::vector<std::pair<std::string, std::string>> wanted = {{"none", ""}};
  Lines steps;

  void setConditions() override {
    for (auto& [key, state] : wanted) conditions.Add(key, state);
  }
  void _Inputbox_setup_complete() override {
    steps.push_back(std::string("setup") + (awoken() ? "" : " before awake"));
    auto* panel = get_component<InputBox>();
    panel->answers[0] = 1;
    panel->AddressSprites[0] = named_sprite("s0");
    panel->AddressSprites[1] = named_sprite("s1");
    panel->se_type = InputBox::SE_TYPE::PANEL;
  }
  void _Inputbox_success() override {
    steps.push_back("success");
    setState("OPEN");
    InitTask("OPEN");
  }
  void InitTask(const std::string& stat) override {
    steps.push_back("InitTask [" + stat + "]");
    if (stat == "OPEN") replaceObj("w_q_box_inputbox", "w_q_box_inputbox_close", w_open.get());
  }
  Lines take() { return std::exchange(steps, {}); }

  using w_input_box_common::ExecInitAfterUnlock;
  using w_input_box_common::ReferenceScreen;
  using w_input_box_common::ReferenceWindow;
  using w_input_box_common::replaceWinObj;
  using w_input_box_common::setState;
  using w_input_box_common::UseDependItem;
};

class LockTest : public ItemsTest {
 protected:
  static constexpr double kFrame = 1.0 / 64.0;

  LockTest() {
    game::SheetImporter::import(
        db(), std::string(testsupport::kObjectHeader) + "箱,q_box_inputbox,,A,Win,\n",
        "ObjectDataSource", engine.log());
    start_bar();
    // The stack hides its windows at its first frame; the lock window is used shown here.
    engine.find("UPWindow/UpWindow", true)->set_active(true);
    group_a = engine.find("UPWindow/UpWindow/Hiddens/WinA");
  }

  // The lock window in area A's group: panel first, then the lock script, woken together as a
  // scene load wakes them.
  void build_lock(std::vector<std::pair<std::string, std::string>> wanted) {
    engine.begin_build();
    window = &engine.create_object("w_q_box_inputbox", group_a);
    for (const char* child : {"input1", "input2"})
      engine.create_object(child, window).add_component<eng::Button>();
    engine.create_object("input_disp1", window).add_component<eng::Image>();
    panel = &window->add_component<InputBox>();
    lock = &window->add_component<w_q_box_inputbox>();
    lock->wanted = std::move(wanted);
    opened = &engine.create_object("w_q_box_inputbox_open", group_a);
    lock->Delobjctes = {eng::Ref<eng::SceneObject>(window)};
    lock->w_open = opened;
    engine.end_build();
  }
  void press(int k) {
    window->find_child("input" + std::to_string(k))->get_component<eng::Button>()->click();
  }
  void step(int n) { engine.step_frames(n, kFrame); }

  eng::SceneObject* group_a = nullptr;
  eng::SceneObject* window = nullptr;
  eng::SceneObject* opened = nullptr;
  InputBox* panel = nullptr;
  w_q_box_inputbox* lock = nullptr;
};

TEST_F(LockTest, ALockWithoutPreconditionOpensOnTheRightEntry) {
  build_lock({{"none", ""}});
  EXPECT_EQ(lock->take(), (Lines{"setup before awake"}));
  EXPECT_FALSE(panel->isClearconditions);
  step(1);  // the lock's first frame hands its conditions over
  EXPECT_TRUE(panel->isClearconditions);

  clear_sounds();
  press(1);
  EXPECT_TRUE(sound("pura_btn"));
  step(64);
  EXPECT_EQ(lock->take(), (Lines{"success", "InitTask [OPEN]"}));
  EXPECT_EQ(state("q_box_inputbox"), "OPEN");
  EXPECT_EQ(window->name(), "w_q_box_inputbox_close");
  EXPECT_EQ(opened->name(), "w_q_box_inputbox");
}

TEST_F(LockTest, APreconditionMetLaterNeedsTheEntryAgain) {
  build_lock({{"item_key", "USED"}});
  step(1);
  EXPECT_FALSE(panel->isClearconditions);
  press(1);
  step(200);
  EXPECT_EQ(lock->take(), (Lines{"setup before awake"}));

  query->UpdObjectData("item_key", "USED");
  step(200);
  EXPECT_EQ(lock->take(), Lines{});
  press(1);
  press(1);  // a full cycle: the right entry again, now with the precondition met
  step(64);
  EXPECT_EQ(lock->take(), (Lines{"success", "InitTask [OPEN]"}));
}

TEST_F(LockTest, TheWindowShownAgainReAsksByName) {
  build_lock({{"item_key", "USED"}});
  step(1);
  query->UpdObjectData("item_key", "USED");
  // The zoom-window stack's show hook reaches the lock by name.
  EXPECT_EQ(eng::call_first(*window, "getConditions").status, eng::CallStatus::kDone);
  EXPECT_TRUE(panel->isClearconditions);
}

TEST_F(LockTest, GetConditionsWithoutAPanelDoesNothing) {
  auto& bare = engine.create_object("w_bare", group_a);
  auto& script = bare.add_component<w_q_box_inputbox>();
  step(1);
  script.getConditions();
  EXPECT_EQ(script.conditions.size(), 1u);
}

TEST_F(LockTest, TheSavedStateIsRestoredOnceTheControllersAreReady) {
  build_lock({{"none", ""}});
  lock->take();
  items->isCompleteInit = false;
  lock->Init(std::nullopt);
  lock->Init("OPEN");
  step(3);
  EXPECT_EQ(lock->take(), Lines{});
  items->isCompleteInit = true;
  step(1);
  EXPECT_EQ(lock->take(), (Lines{"InitTask [OPEN]"}));
  EXPECT_EQ(opened->name(), "w_q_box_inputbox");
}

TEST_F(LockTest, HelpersWriteConsumeAndReinitialise) {
  build_lock({{"none", ""}});
  step(1);
  items->ItemGet("item_key", {}, false);
  lock->UseDependItem("item_key", "USED2");
  EXPECT_EQ(state("item_key"), "USED2");
  EXPECT_EQ(boxes(), "- - - - - - - - - -");
  items->ItemGet("item_axe", {}, false);
  lock->UseDependItem("item_axe");
  EXPECT_EQ(state("item_axe"), "USED");

  // Every script with `InitTask` on the named window objects, at once, with the empty text.
  lock->take();
  lock->ExecInitAfterUnlock({"w_missing", "w_q_box_inputbox"}, WinType::A, true);
  EXPECT_EQ(lock->take(), (Lines{"InitTask []"}));

  // Pages are found wherever the pager has parked them: restores run before the first section
  // is laid out.
  EXPECT_EQ(lock->ReferenceScreen(WinType::G).get(), engine.find("UI/Screen/Evacuation/G"));
  EXPECT_EQ(lock->ReferenceScreen(WinType::B).get(), engine.find("UI/Screen/Content/B"));
  EXPECT_EQ(lock->ReferenceWindow(WinType::A, "w_q_box_inputbox").get(), window);

  lock->queryManager = nullptr;
  lock->setState("OPEN");  // no query layer: no write
  EXPECT_EQ(state("q_box_inputbox"), "");
}

}  // namespace
}  // namespace itemstest
