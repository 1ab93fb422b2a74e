// The state-restore base and the shared object-script helpers: the deferred restore through the
// global routine runner, the delete list, renaming, state keys by class name, consuming a
// dependent item, the lookups by area letter, and running other objects' restores.
#include <gtest/gtest.h>

#include "runtime/objects/object_script_helpers.h"
#include "tests/runtime/items_fixture.h"

namespace itemstest {
namespace {

namespace scripts = game::object_scripts;
using WinType = game::item_common::WinType;

// An `Init` that fails, and one that takes no text: `ExecObjectInit` passes over both.
class FailingInit : public eng::Behaviour {
  ENGINE_CLASS(FailingInit, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<FailingInit>& c) { c.op("Init", &FailingInit::Init); }
  void Init(const std::string& stat) {
    RecordingRestore::log_of(engine()).push_back("FailingInit [" + stat + "]");
    throw std::runtime_error("no");
  }
};
class NumberInit : public eng::Behaviour {
  ENGINE_CLASS(NumberInit, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<NumberInit>& c) {
    c.op("Init", &NumberInit::Init).op("InitTask", &NumberInit::InitTask);
  }
  void Init(int) { RecordingRestore::log_of(engine()).push_back("NumberInit"); }
  void InitTask(int) { RecordingRestore::log_of(engine()).push_back("NumberInit InitTask"); }
};

class RestoreTest : public ItemsTest {
 protected:
  // The scene after its first frame, with both ready flags cleared again.
  void set_up() {
    start_bar();
    items->isCompleteInit = false;
    upwin->windowOK = false;
  }
  eng::SceneObject& page(const char* letter) {
    return *engine.find(std::string("UI/Screen/Content/") + letter, true);
  }
  eng::SceneObject& group(const char* name) {
    return *engine.find(std::string("UPWindow/UpWindow/Hiddens/") + name, true);
  }
  RecordingRestore& restore_on(eng::SceneObject& object) {
    return object.add_component<RecordingRestore>();
  }
  Lines& record() { return RecordingRestore::log_of(engine); }
  Lines take() { return std::exchange(record(), {}); }
  bool runner_alive() const { return engine.find("GlobalCoroutine", true) != nullptr; }
};

TEST_F(RestoreTest, InitBeforeTheControllersAreReadyRestoresAtTheFirstCheckFindingBoth) {
  set_up();
  auto& lamp = engine.create_object("lamp", &page("A"));
  restore_on(lamp).Init("OPEN");
  EXPECT_TRUE(take().empty());
  EXPECT_TRUE(runner_alive());
  frame();
  upwin->windowOK = true;
  frames(3);
  EXPECT_TRUE(take().empty());
  // The routine's object may go inactive meanwhile: the restore runs on its own host.
  lamp.set_active(false);
  items->isCompleteInit = true;
  frame();
  EXPECT_EQ(take(), (Lines{"lamp InitTask [OPEN]"}));
  EXPECT_FALSE(runner_alive());
  frames(3);
  EXPECT_TRUE(take().empty());
}

TEST_F(RestoreTest, InitWhenReadyRestoresBeforeItReturns) {
  start_bar();
  auto& lamp = engine.create_object("lamp", &page("A"));
  RecordingRestore& script = restore_on(lamp);
  script.Init("USED");
  EXPECT_EQ(take(), (Lines{"lamp InitTask [USED]"}));
  // The host goes at the end of the frame.
  EXPECT_TRUE(runner_alive());
  frame();
  EXPECT_FALSE(runner_alive());

  // No text restores nothing; the empty text is a state like any other; each call restores.
  EXPECT_TRUE(eng::call(script, "Init", {eng::Value()}).done());
  EXPECT_TRUE(eng::call(script, "Init", {std::string()}).done());
  script.Init("OPEN");
  EXPECT_EQ(take(), (Lines{"lamp InitTask []", "lamp InitTask [OPEN]"}));
}

TEST_F(RestoreTest, ARestoreWhoseScriptIsGoneDoesNothing) {
  set_up();
  auto& lamp = engine.create_object("lamp", &page("A"));
  restore_on(lamp).Init("OPEN");
  lamp.destroy();
  frame();
  upwin->windowOK = true;
  items->isCompleteInit = true;
  frames(2);
  EXPECT_TRUE(take().empty());
  EXPECT_FALSE(runner_alive());
}

TEST_F(RestoreTest, AFailingRestoreIsLoggedAndEndsItsRunner) {
  start_bar();
  auto& lamp = engine.create_object("lamp", &page("A"));
  RecordingRestore& script = restore_on(lamp);
  script.fail = true;
  script.Init("OPEN");
  EXPECT_TRUE(logged("restore failed"));
  frame();
  EXPECT_FALSE(runner_alive());
}

TEST_F(RestoreTest, DisposeAndReplaceObjWorkOnTheDeleteList) {
  start_bar();
  auto& holder = engine.create_object("holder");
  RecordingRestore& script = restore_on(holder);
  auto& window = engine.create_object("w_box", &group("WinA"));
  auto& copy = engine.create_object("w_box", &page("A"));
  auto& other = engine.create_object("other");
  auto& opened = engine.create_object("w_box_open", &group("WinA"));
  auto& gone = engine.create_object("gone");
  script.Delobjctes = {window, copy, other, gone};
  gone.destroy();
  frame();

  script.replaceObj("w_box", "w_box_close", &opened);
  EXPECT_EQ(window.name(), "w_box_close");
  EXPECT_EQ(copy.name(), "w_box_close");
  EXPECT_EQ(other.name(), "other");
  EXPECT_EQ(opened.name(), "w_box");
  // A name no entry bears still renames the opened object.
  script.replaceObj("w_none", "w_none_close", &other);
  EXPECT_EQ(other.name(), "w_none");
  script.replaceObj("w_none", "x", nullptr);

  script.dispose();
  EXPECT_TRUE(window.destroy_pending());
  EXPECT_TRUE(copy.destroy_pending());
  EXPECT_TRUE(other.destroy_pending());
  EXPECT_FALSE(opened.destroy_pending());
  EXPECT_EQ(script.Delobjctes.size(), 4u);
}

TEST_F(RestoreTest, WindowStateKeysDropEveryWindowMark) {
  struct Case {
    const char* class_name;
    const char* key;
  };
  for (const Case& c : {Case{"w_b_car_keyhole", "b_car_keyhole"},
                        Case{"w_c_cooler_box_inputbox", "c_cooler_box_inputbox"},
                        Case{"w_a_w_x", "a_x"}, Case{"a_lamp", "a_lamp"}, Case{"ww__w", "w_w"}}) {
    EXPECT_EQ(scripts::window_state_key(c.class_name), c.key) << c.class_name;
  }
}

TEST_F(RestoreTest, LookupsByAreaLetter) {
  start_bar();
  auto& holder = engine.create_object("holder");
  RecordingRestore& script = restore_on(holder);
  eng::SceneObject* page_g = engine.find("UI/Screen/Evacuation/G");
  auto& in_g = engine.create_object("g_obj", page_g);
  auto& screen_item = engine.create_object("RecordingRestore", &page("A"));
  auto& window = engine.create_object("w_b_box", &group("WinB"));
  auto& window_item = engine.create_object("RecordingRestore", &window);

  // Pages are found wherever the pager has parked them, by its settings or by its view.
  EXPECT_EQ(script.ReferenceScreen(WinType::G).get(), page_g);
  EXPECT_EQ(scripts::screen_from_content(script.Screens, WinType::G), page_g);
  EXPECT_EQ(scripts::screen_from_content(script.Screens, WinType::D), &page("D"));
  EXPECT_EQ(scripts::screen_object(script.Screens, WinType::G, "g_obj"), &in_g);
  EXPECT_EQ(script.ReferenceScreenItem(WinType::A).get(), &screen_item);
  EXPECT_EQ(script.ReferenceScreenItem(WinType::B).get(), nullptr);
  EXPECT_EQ(script.ReferenceWindow(WinType::B, "w_b_box").get(), &window);
  EXPECT_EQ(script.ReferenceWindow(WinType::C, "w_b_box").get(), nullptr);

  script.AddDependenceScreen(WinType::A);
  script.AddDependenceScreen(WinType::C);  // nothing found: nothing added
  script.AddDependence(WinType::B, "w_b_box");
  script.AddDependence(WinType::B, "w_missing");
  ASSERT_EQ(script.Delobjctes.size(), 2u);
  EXPECT_EQ(script.Delobjctes[0].get(), &screen_item);
  EXPECT_EQ(script.Delobjctes[1].get(), &window_item);

  // The close-up's views: an object named like both the class and the given name.
  auto& view = add_view("RecordingRestore");
  script.AddDependenceItem("other");
  script.AddDependenceItem("RecordingRestore");
  ASSERT_EQ(script.Delobjctes.size(), 3u);
  EXPECT_EQ(script.Delobjctes[2].get(), &view);
}

TEST_F(RestoreTest, ExecObjectInitGivesTheStateToTheFirstScriptWhoseInitWorks) {
  start_bar();
  auto& box = engine.create_object("c_box", &engine.create_object("lid", &page("C")));
  box.add_component<FakeDirector>();  // no Init
  box.add_component<NumberInit>();    // an Init that takes no text
  box.add_component<FailingInit>();
  restore_on(box);
  restore_on(box);
  scripts::exec_object_init({view}, WinType::C, "lid/c_box", "OPEN");
  EXPECT_EQ(take(), (Lines{"FailingInit [OPEN]", "c_box InitTask [OPEN]"}));

  // A page parked while its section is not on show is found there; a missing object: nothing.
  restore_on(engine.create_object("e_box", engine.find("UI/Screen/Evacuation/E")));
  scripts::exec_object_init({view}, WinType::E, "e_box", "OPEN");
  EXPECT_EQ(take(), (Lines{"e_box InitTask [OPEN]"}));
  scripts::exec_object_init({view}, WinType::C, "c_none", "OPEN");
  EXPECT_TRUE(take().empty());
}

TEST_F(RestoreTest, ExecInitAfterUnlockRunsInitTaskAtOnceWithTheEmptyText) {
  set_up();  // not ready: this restore does not wait
  auto& window = engine.create_object("w_b_box", &group("WinB"));
  window.add_component<NumberInit>();
  restore_on(window);
  restore_on(window);
  restore_on(engine.create_object("b_box", &page("B")));
  scripts::exec_init_after_unlock({"w_missing", "w_b_box"}, WinType::B, true, upwin, {view});
  EXPECT_EQ(take(), (Lines{"w_b_box InitTask []", "w_b_box InitTask []"}));
  scripts::exec_init_after_unlock({"b_box"}, WinType::B, false, upwin, {view});
  EXPECT_EQ(take(), (Lines{"b_box InitTask []"}));

  // A failing restore is not caught here: it ends the caller's step.
  window.get_component<RecordingRestore>()->fail = true;
  EXPECT_THROW(scripts::exec_init_after_unlock({"w_b_box"}, WinType::B, true, upwin, {view}),
               std::runtime_error);
  EXPECT_EQ(take(), (Lines{"w_b_box InitTask []"}));
}

TEST_F(RestoreTest, DependentItemsAreConsumedFromTheFirstBoxHoldingThem) {
  start_bar();
  items->ItemGet("item_axe", {}, false);
  items->ItemGet("item_key", {}, false);
  scripts::safety_item_use(items, "item_used");  // not carried: nothing
  EXPECT_EQ(boxes(), "item_axe item_key - - - - - - - -");
  scripts::use_depend_item(query, items, "item_key", "USED");
  EXPECT_EQ(boxes(), "item_axe - - - - - - - - -");
  EXPECT_TRUE(sound("decision28"));
  EXPECT_EQ(state("item_key"), "USED");

  auto& holder = engine.create_object("holder");
  RecordingRestore& script = restore_on(holder);
  EXPECT_TRUE(script.IsCompleteUsed("item_key"));
  EXPECT_TRUE(script.IsCompleteUsed("item_axe"));
  EXPECT_FALSE(script.IsCompleteUsed("item_used2"));
}

}  // namespace
}  // namespace itemstest
