// Prefab instances placed by scene and prefab files: what an instance builds, references into and
// inside it, nested instances, injection before wake, and the errors checking reports.
#include <gtest/gtest.h>

#include "engine/core/installer.h"
#include "engine/scene/scene_loader.h"
#include "tests/engine/scene_test_classes.h"
#include "tests/support/engine_fixture.h"

namespace {

using scenetest::TestLamp;
using scenetest::TestSwitch;

// Takes the object bound as "hub"; notes what it held when it woke.
class HubUser : public eng::Behaviour {
  ENGINE_CLASS(HubUser, eng::Behaviour)
 public:
  eng::Ref<eng::SceneObject> hub;
  // Three outcomes stay apart: this start value means awake never ran, "none" means it ran without
  // a hub, and a name means the hub was there in time.
  std::string hub_at_awake = "not awake";
  // The key must match the one HubInstaller binds. No scene or prefab text here sets this field,
  // so a filled hub can come from injection alone.
  static void describe(eng::ClassBuilder<HubUser>& c) { c.inject("hub", &HubUser::hub); }

 protected:
  void awake() override { hub_at_awake = hub ? hub->name() : "none"; }
};

// Binds the scene's own Hub object, found by name at the moment of binding. The scene's objects
// therefore have to be built before installers run.
class HubInstaller : public eng::Installer {
  ENGINE_CLASS(HubInstaller, eng::Installer)
 public:
  void install_bindings(eng::Injector& injector) override {
    injector.bind("hub", eng::Ref<eng::SceneObject>(engine().find("Hub")));
  }
};

// An area page: its switch points at its own lamp; the root is inactive in the prefab.
const char* kAreaPrefab = R"({"root":
  {"name": "A", "active": false, "rect": {"size": [10, 20], "position": [5, 5]},
   "components": [{"class": "TestSwitch", "fields": {"target": "A/obj1", "lamp": "A/obj1"}}],
   "children": [{"name": "obj1", "components": [{"class": "TestLamp", "fields": {"level": 7}}]}]}})";

// Registers the script classes and the areas/A prefab that most scenes here place. Files refer to
// a prefab by its resource path, "areas/A", while error texts name its file,
// "areas/A.prefab.json".
class PrefabInstanceTest : public testsupport::EngineTest {
 protected:
  PrefabInstanceTest() {
    scenetest::register_classes(engine.registry());
    engine.registry().add<HubUser>();
    engine.registry().add<HubInstaller>();
    loader().add_prefab("areas/A", "areas/A.prefab.json", kAreaPrefab);
  }

  eng::SceneLoader& loader() { return engine.service<eng::SceneLoader>(); }

  // Adds the text as a scene and loads it, then runs one frame. It does not report a scene that
  // fails to build: a test has to look for the objects or read the log. The file name made from
  // the scene's name is the prefix of logged errors.
  void load(const std::string& text, const std::string& name = "Room") {
    loader().add_scene(name, name + ".scene.json", text);
    engine.load_scene(name);
    frame();
  }
  // The true lets the search return inactive objects too. Without it A2 and Panel/Hidden could not
  // be looked up, since both are inactive.
  eng::SceneObject* find(const std::string& path) { return engine.find(path, true); }
};

TEST_F(PrefabInstanceTest, InstancesAreCopiesWithTheirOwnNameFlagAndRect) {
  // Two instances of one prefab under the same parent. The first overrides the active flag, the
  // second the name and the rect, so each shows what the other leaves to the prefab. Wiring refers
  // to both by the names they have in this scene.
  load(R"({"objects": [{"name": "UI", "children": [{"name": "Screen", "children": [
      {"name": "Content", "children": [
        {"prefab": "areas/A", "active": true},
        {"prefab": "areas/A", "name": "A2", "rect": {"position": [1, 2]}}]},
      {"name": "Wiring", "components": [{"class": "TestSwitch", "fields": {
         "target": "UI/Screen/Content/A/obj1",
         "lamp": "UI/Screen/Content/A2/obj1",
         "extras": ["UI/Screen/Content/A", "UI/Screen/Content/A2"]}}]}]}]}]})");
  eng::SceneObject* a = find("UI/Screen/Content/A");
  eng::SceneObject* a2 = find("UI/Screen/Content/A2");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a2, nullptr);
  // The root's own flag unless the entry overrides it.
  EXPECT_TRUE(a->active_self());
  // The entry for A2 gives no flag, so the prefab root's false stands.
  EXPECT_FALSE(a2->active_self());
  // The prefab's rect, or the entry's in its place (not merged with it).
  EXPECT_EQ(a->rect().size_delta, (eng::Vec2{10, 20}));
  EXPECT_EQ(a2->rect().anchored_position, (eng::Vec2{1, 2}));
  // The entry sets a position alone. Its size is then the default of a new rect, not the prefab's
  // 10 by 20.
  EXPECT_EQ(a2->rect().size_delta, eng::RectTransform{}.size_delta);

  // References inside each copy point into that copy.
  for (eng::SceneObject* copy : {a, a2}) {
    // The prefab writes its references as "A/obj1". In the second copy the root is called A2, yet
    // the same text must lead to A2's own obj1, so the prefab's root name stands for whichever
    // copy is being built.
    auto* sw = copy->get_component<TestSwitch>();
    ASSERT_NE(sw, nullptr) << copy->path();
    EXPECT_EQ(sw->target.get(), copy->find_child("obj1")) << copy->path();
    EXPECT_EQ(sw->lamp.get(), copy->find_child("obj1")->get_component<TestLamp>()) << copy->path();
  }
  // The path noted during awake shows that the reference was already filled when the script woke.
  // A2 is inactive, so the check is made on A.
  EXPECT_EQ(a->get_component<TestSwitch>()->target_at_awake, "UI/Screen/Content/A/obj1");

  // References from the outer file reach into the instances by their paths there.
  auto* wiring = find("UI/Screen/Wiring")->get_component<TestSwitch>();
  // One reference of each kind: an object, a component on an object, and a list of objects.
  EXPECT_EQ(wiring->target.get(), a->find_child("obj1"));
  EXPECT_EQ(wiring->lamp.get(), a2->find_child("obj1")->get_component<TestLamp>());
  ASSERT_EQ(wiring->extras.size(), 2u);
  EXPECT_EQ(wiring->extras[0].get(), a);
  EXPECT_EQ(wiring->extras[1].get(), a2);
  EXPECT_EQ(wiring->target_at_awake, "UI/Screen/Content/A/obj1");

  // A clone of an instance is built from the entry again: same rect, references into the clone.
  eng::SceneObject* clone = loader().instantiate(*a2, a2->parent());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->name(), "A2(Clone)");
  EXPECT_EQ(clone->rect().anchored_position, (eng::Vec2{1, 2}));
  // Had the clone copied A2's pointer, its target would be A2's obj1 instead of its own.
  EXPECT_EQ(clone->get_component<TestSwitch>()->target.get(), clone->find_child("obj1"));
}

TEST_F(PrefabInstanceTest, InstanceInsideAnInstancedPrefab) {
  // Inner refers to its knob as "Inner/Knob" although Outer places it under the name Slot.
  loader().add_prefab("Inner", "Inner.prefab.json", R"({"root": {"name": "Inner",
    "components": [{"class": "TestSwitch", "fields": {"target": "Inner/Knob"}}],
    "children": [{"name": "Knob", "components": [{"class": "TestLamp"}]}]}})");
  // Outer has to use the new name: from its side the knob is "Outer/Slot/Knob". The same path
  // serves as an object reference in target and as a component reference in lamp.
  loader().add_prefab("Outer", "Outer.prefab.json", R"({"root": {"name": "Outer",
    "components": [{"class": "TestSwitch", "fields": {"target": "Outer/Slot/Knob", "lamp": "Outer/Slot/Knob"}}],
    "children": [{"prefab": "Inner", "name": "Slot"}]}})");
  // The scene reaches through two levels, from its own file into Outer2 and from there into the
  // Inner instance called Slot.
  load(R"({"objects": [{"name": "Room", "children": [{"prefab": "Outer"}, {"prefab": "Outer", "name": "Outer2"}],
     "components": [{"class": "TestSwitch", "fields": {"target": "Room/Outer2/Slot", "lamp": "Room/Outer2/Slot/Knob"}}]}]})");

  for (const char* path : {"Room/Outer", "Room/Outer2"}) {
    eng::SceneObject* outer = find(path);
    ASSERT_NE(outer, nullptr) << path;
    eng::SceneObject* knob = find(std::string(path) + "/Slot/Knob");
    ASSERT_NE(knob, nullptr) << path;
    // For Outer2 this also shows that the two copies do not share a knob, as the expected one is
    // looked up under the copy's own path.
    EXPECT_EQ(outer->get_component<TestSwitch>()->target.get(), knob) << path;
    EXPECT_EQ(outer->get_component<TestSwitch>()->lamp.get(), knob->get_component<TestLamp>()) << path;
    EXPECT_EQ(find(std::string(path) + "/Slot")->get_component<TestSwitch>()->target.get(), knob) << path;
  }
  auto* room = find("Room")->get_component<TestSwitch>();
  EXPECT_EQ(room->target.get(), find("Room/Outer2/Slot"));
  EXPECT_EQ(room->lamp.get(), find("Room/Outer2/Slot/Knob")->get_component<TestLamp>());

  // Instantiating the outer prefab by code builds the inner instance the same way.
  eng::PrefabPtr outer = loader().load_prefab("Outer");
  ASSERT_TRUE(outer);
  // No parent is given here, and no scene file is involved. The references still have to resolve
  // by way of the prefab's own names, though the root is now "Outer(Clone)".
  eng::SceneObject* copy = loader().instantiate(*outer);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Outer(Clone)");
  eng::SceneObject* knob = copy->find_child("Slot")->find_child("Knob");
  EXPECT_EQ(copy->get_component<TestSwitch>()->target.get(), knob);
  EXPECT_EQ(copy->find_child("Slot")->get_component<TestSwitch>()->target.get(), knob);
}

TEST_F(PrefabInstanceTest, InstanceScriptsAreInjectedBeforeAnyScriptWakes) {
  loader().add_prefab("Panel", "Panel.prefab.json", R"({"root": {"name": "Panel",
    "components": [{"class": "HubUser"}],
    "children": [{"name": "Hidden", "active": false, "components": [{"class": "HubUser"}]}]}})");
  // The installer comes after the instance in the scene: it still binds first.
  load(R"({"objects": [{"name": "Hub"}, {"prefab": "Panel"},
                       {"name": "Installer", "components": [{"class": "HubInstaller"}]}]})");
  eng::SceneObject* hub = find("Hub");
  auto* user = find("Panel")->get_component<HubUser>();
  auto* hidden = find("Panel/Hidden")->get_component<HubUser>();
  EXPECT_EQ(user->hub_at_awake, "Hub");
  EXPECT_EQ(hidden->hub.get(), hub);  // filled although it never woke
  // Hidden sits under an active Panel but is inactive itself, so it was injected without being
  // woken.
  EXPECT_FALSE(hidden->awoken());
  find("Panel/Hidden")->set_active(true);
  // No frame runs in between: activating the object wakes its script at once, and the hub is
  // already in place.
  EXPECT_EQ(hidden->hub_at_awake, "Hub");
}

// One bad entry stops the whole scene, so the sound object Good must be absent as well. As the
// entry has no name of its own, the error calls it Gone, after the last part of the prefab's path.
TEST_F(PrefabInstanceTest, SceneWithABadInstanceBuildsNothing) {
  load(R"({"objects": [{"name": "Good"}, {"name": "UI", "children": [{"prefab": "areas/Gone"}]}]})", "Broken");
  EXPECT_EQ(find("Good"), nullptr);
  EXPECT_TRUE(logged("Broken.scene.json: UI/Gone: no prefab \"areas/Gone\""));
  EXPECT_TRUE(logged("scene \"Broken\" has errors: nothing built"));
}

struct BadInstance {
  // Also becomes the test's name, so it must be unique within the table.
  const char* what;
  const char* objects;  // the "objects" list of the scene file
  const char* error;    // a part of the one error expected
};

class InstanceCheckTest : public PrefabInstanceTest, public ::testing::WithParamInterface<BadInstance> {
 protected:
  // Adds prefabs that are faulty on purpose: an unknown component, two that place each other, and
  // one that places itself. LoopA is added before the LoopB it names, so that link can only be
  // followed later, when a scene is checked.
  InstanceCheckTest() {
    loader().add_prefab("Broken", "Broken.prefab.json",
                        R"({"root": {"name": "Broken", "children": [{"name": "Part", "components": [{"class": "Nope"}]}]}})");
    loader().add_prefab("LoopA", "LoopA.prefab.json", R"({"root": {"name": "LoopA", "children": [{"prefab": "LoopB"}]}})");
    loader().add_prefab("LoopB", "LoopB.prefab.json", R"({"root": {"name": "LoopB", "children": [{"prefab": "LoopA"}]}})");
    loader().add_prefab("Self", "Self.prefab.json", R"({"root": {"name": "Self", "children": [{"prefab": "Self", "name": "Again"}]}})");
  }
};

TEST_P(InstanceCheckTest, NamesTheOuterFileAndTheObjectPath) {
  // The row's text becomes the child list of an object named UI. A row may therefore hold several
  // entries separated by commas, as the reference cases do with an instance and a W that points
  // into it.
  std::string text = std::string(R"({"objects": [{"name": "UI", "children": [)") + GetParam().objects + "]}]}";
  std::vector<std::string> errors = loader().check_scene("Bad.scene.json", text);
  // Exactly one error: a single mistake must not bring follow-up errors with it.
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find(GetParam().error), std::string::npos) << errors[0];
  // rfind from position 0 can match only at the very start. The outer scene file and the object
  // path lead the message even when the mistake lies in a prefab's file.
  EXPECT_EQ(errors[0].rfind("Bad.scene.json: UI", 0), 0u) << errors[0];
}

// Each file passed on the way adds its name and path. For LoopA the check goes from UI/LoopA to
// its child LoopB, then to that one's child LoopA, which is already open, so it stops there and
// prints the chain LoopA -> LoopB -> LoopA. Entries whose "prefab" or "name" is unusable are
// reported at the parent, UI.
INSTANTIATE_TEST_SUITE_P(
    Errors, InstanceCheckTest,
    ::testing::Values(
        BadInstance{"missing prefab", R"({"prefab": "areas/Gone"})", "UI/Gone: no prefab \"areas/Gone\""},
        BadInstance{"prefab with errors", R"({"prefab": "Broken", "name": "Slot"})",
                    "UI/Slot: Broken.prefab.json: Broken/Part: unknown component \"Nope\""},
        BadInstance{"cycle through two prefabs", R"({"prefab": "LoopA"})",
                    "UI/LoopA: LoopA.prefab.json: LoopA/LoopB: LoopB.prefab.json: LoopB/LoopA: "
                    "prefab \"LoopA\" refers to itself: LoopA -> LoopB -> LoopA"},
        BadInstance{"prefab placing itself", R"({"prefab": "Self"})",
                    "UI/Self: Self.prefab.json: Self/Again: prefab \"Self\" refers to itself: Self -> Self"},
        BadInstance{"components beside prefab", R"({"prefab": "areas/A", "components": []})",
                    "UI/A: \"components\" cannot stand beside \"prefab\""},
        BadInstance{"children beside prefab", R"({"prefab": "areas/A", "name": "B", "children": []})",
                    "UI/B: \"children\" cannot stand beside \"prefab\""},
        BadInstance{"unknown key beside prefab", R"({"prefab": "areas/A", "fields": {}})", "UI/A: unknown key \"fields\""},
        BadInstance{"prefab not a text", R"({"prefab": 3})", "UI: \"prefab\" must be a resource path text"},
        BadInstance{"empty name", R"({"prefab": "areas/A", "name": ""})", "UI: an instance's \"name\" must be a text"},
        BadInstance{"active not a flag", R"({"prefab": "areas/A", "active": 1})",
                    "UI/A: \"active\" must be true or false"},
        BadInstance{"bad rect", R"({"prefab": "areas/A", "rect": {"size": [1]}})", "UI/A: rect.size: expected [x, y]"},
        BadInstance{"dangling reference into an instance",
                    R"({"prefab": "areas/A"}, {"name": "W", "components": [{"class": "TestSwitch", "fields": {"target": "UI/A/obj2"}}]})",
                    "UI/W: TestSwitch.target: dangling reference \"UI/A/obj2\""},
        BadInstance{"reference by the prefab's name after a rename",
                    R"({"prefab": "areas/A", "name": "B"}, {"name": "W", "components": [{"class": "TestSwitch", "fields": {"target": "UI/A/obj1"}}]})",
                    "UI/W: TestSwitch.target: dangling reference \"UI/A/obj1\""},
        BadInstance{"component the instance's object lacks",
                    R"({"prefab": "areas/A"}, {"name": "W", "components": [{"class": "TestSwitch", "fields": {"lamp": "UI/A"}}]})",
                    "UI/W: TestSwitch.lamp: \"UI/A\" has no TestLamp"}),
    [](const auto& info) {
      // Test names may hold letters, digits and underscores, so "missing prefab" becomes
      // "missing_prefab".
      std::string name = info.param.what;
      for (char& c : name) {
        // isalnum is undefined for negative values, which a plain char can have, hence the cast.
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

// The counterpart of the rename case in the table: the instance is called Page, and paths that
// start at UI/Page are accepted.
TEST_F(PrefabInstanceTest, ReferencesIntoAnInstanceCheckAgainstItsTree) {
  // The instance root and any path below it, component references included, check clean.
  EXPECT_EQ(loader().check_scene("Good.scene.json", R"({"objects": [{"name": "UI", "children": [
      {"prefab": "areas/A", "name": "Page"},
      {"name": "W", "components": [{"class": "TestSwitch", "fields": {
         "target": "UI/Page", "lamp": "UI/Page/obj1", "extras": ["UI/Page/obj1"]}}]}]}]})"),
            std::vector<std::string>{});
}

}  // namespace
