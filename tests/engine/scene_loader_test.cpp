// Scene and prefab files through the loader: what is built, references, clones, and the errors
// that checking reports.
#include <gtest/gtest.h>

#include "engine/assets/sprite.h"
#include "engine/scene/scene_loader.h"
#include "tests/engine/scene_test_classes.h"
#include "tests/support/engine_fixture.h"

namespace {

using scenetest::TestLamp;
using scenetest::TestSwitch;

// The switch sits on Room and names Lamp, which comes later in the file, so references cannot be
// resolved while objects are still being read in order. Shelf is inactive and Book carries no flag
// of its own, which separates an object's own state from the state it inherits.
const char* kRoomScene = R"({
  "about": "a room with a switch wired to a lamp declared after it",
  "objects": [
    {"name": "Room", "rect": {"size": [640, 1136], "anchor_min": [0, 0], "anchor_max": [1, 1],
                             "pivot": [0, 1], "position": [3, -4], "rotation": 90, "scale": [2, 2]},
     "components": [
       {"class": "TestSwitch", "fields": {
          "target": "Room/Lamp",
          "lamp": "Room/Lamp",
          "extras": ["Room/Shelf", null, "Room/Lamp"],
          "bindings": [{"target": "Room/Shelf", "operation": "Open"}]}}
     ],
     "children": [
       {"name": "Shelf", "active": false,
        "children": [{"name": "Book"}]},
       {"name": "Lamp",
        "components": [
          {"class": "TestFancyLamp", "enabled": false, "fields": {
             "brightness": 0.75, "level": 3, "lit": true, "label": "desk",
             "tint": "#FF800040", "offset": [1.5, -2], "axis": [0, 0, 1],
             "picture": "lamp_on", "steps": [1, 2, 3]}}
        ]}
     ]}
  ]})";

class SceneLoaderTest : public testsupport::EngineTest {
 protected:
  // Components are looked up by class name in the registry of this test's engine, so registration
  // has to come before any scene or prefab is checked or loaded.
  SceneLoaderTest() { scenetest::register_classes(engine.registry()); }

  eng::SceneLoader& loader() { return engine.service<eng::SceneLoader>(); }

  // Loads a scene text by name and steps the frame that applies it.
  void load(const std::string& text, const std::string& name = "Room") {
    loader().add_scene(name, name + ".scene.json", text);
    engine.load_scene(name);
    // load_scene only queues the load, so the objects exist after this step. Success is not
    // checked here, which lets tests pass in broken scenes and look at the log.
    frame();
  }
};

TEST_F(SceneLoaderTest, SceneFileBuildsObjectsFieldsAndReferences) {
  load(kRoomScene);
  ASSERT_EQ(engine.active_scene_name(), "Room");
  eng::SceneObject* room = engine.find("Room");
  // A fatal check, because the lines below dereference the pointer. The same holds for the other
  // ASSERT lines on pointers.
  ASSERT_NE(room, nullptr);
  const eng::RectTransform& r = room->rect();
  EXPECT_EQ(r.size_delta, (eng::Vec2{640, 1136}));
  EXPECT_EQ(r.anchor_max, (eng::Vec2{1, 1}));
  EXPECT_EQ(r.pivot, (eng::Vec2{0, 1}));
  EXPECT_EQ(r.anchored_position, (eng::Vec2{3, -4}));
  EXPECT_EQ(r.rotation, 90.0f);
  EXPECT_EQ(r.scale, (eng::Vec2{2, 2}));

  // Shelf is inactive, so the lookup passes true to include inactive objects.
  eng::SceneObject* shelf = engine.find("Room/Shelf", true);
  ASSERT_NE(shelf, nullptr);
  EXPECT_FALSE(shelf->active_self());
  // Book has no "active" key in the file, so it is inactive only through its parent Shelf.
  EXPECT_FALSE(engine.find("Room/Shelf/Book", true)->active_in_hierarchy());

  // Asking for the base class finds the derived component, and the class name shows that the
  // derived one was built. The fields checked below are described by TestLamp and reach
  // TestFancyLamp by inheritance.
  auto* lamp = engine.find("Room/Lamp")->get_component<TestLamp>();
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->class_name(), "TestFancyLamp");
  EXPECT_FALSE(lamp->enabled());
  EXPECT_FLOAT_EQ(lamp->brightness, 0.75f);
  EXPECT_EQ(lamp->level, 3);
  EXPECT_TRUE(lamp->lit);
  EXPECT_EQ(lamp->label, "desk");
  EXPECT_FLOAT_EQ(lamp->tint.r, 1.0f);
  // The text "#FF800040" holds red, green, blue and alpha as pairs of hex digits: FF is 255, 80 is
  // 128, 00 is 0 and 40 is 64, each divided by 255.
  EXPECT_FLOAT_EQ(lamp->tint.g, 128 / 255.0f);
  EXPECT_FLOAT_EQ(lamp->tint.a, 64 / 255.0f);
  EXPECT_EQ(lamp->offset, (eng::Vec2{1.5f, -2}));
  EXPECT_EQ(lamp->axis, (eng::Vec3{0, 0, 1}));
  ASSERT_TRUE(lamp->picture);
  EXPECT_EQ(lamp->picture->name, "lamp_on");
  EXPECT_EQ(lamp->steps, (std::vector<int>{1, 2, 3}));

  auto* sw = room->get_component<TestSwitch>();
  ASSERT_NE(sw, nullptr);
  // A forward reference, resolved before any component woke.
  EXPECT_EQ(sw->target_at_awake, "Room/Lamp");
  // The file names an object, "Room/Lamp", and the type of the field selects the component on it.
  // A TestFancyLamp satisfies a reference to TestLamp.
  EXPECT_EQ(sw->lamp.get(), lamp);
  ASSERT_EQ(sw->extras.size(), 3u);
  EXPECT_EQ(sw->extras[0].get(), shelf);
  // A null in a list keeps its place as an empty reference, so the list still has three entries
  // and the later one stays at index 2.
  EXPECT_EQ(sw->extras[1], nullptr);
  EXPECT_EQ(sw->extras[2].get(), engine.find("Room/Lamp"));
  ASSERT_EQ(sw->bindings.size(), 1u);
  EXPECT_EQ(sw->bindings[0].target.get(), shelf);
  EXPECT_EQ(sw->bindings[0].operation, "Open");
  EXPECT_TRUE(sw->awoken());
}

TEST_F(SceneLoaderTest, PrefabCloneRedirectsReferencesInsideItToTheClone) {
  loader().add_prefab("UI/Dialog", "UI/Dialog.prefab.json", R"({"root":
    {"name": "Dialog", "components": [{"class": "TestSwitch", "fields": {"target": "Dialog/Close"}}],
     "children": [{"name": "Close"}]}})");
  eng::PrefabPtr prefab = loader().load_prefab("UI/Dialog");
  ASSERT_TRUE(prefab);
  EXPECT_EQ(loader().load_prefab("UI/Dialog"), prefab);  // loaded once

  eng::SceneObject& holder = engine.create_object("Holder");
  eng::SceneObject* first = loader().instantiate(*prefab, &holder);
  // Two clones of one prefab under the same parent share the same name and path, so a reference
  // looked up by path in the scene could end at the wrong clone.
  eng::SceneObject* second = loader().instantiate(*prefab, &holder);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->name(), "Dialog(Clone)");
  EXPECT_EQ(first->parent(), &holder);
  auto* a = first->get_component<TestSwitch>();
  auto* b = second->get_component<TestSwitch>();
  // Each switch must point at the Close child of its own clone, even though both were built from
  // the same text "Dialog/Close".
  EXPECT_EQ(a->target.get(), first->find_child("Close"));
  EXPECT_EQ(b->target.get(), second->find_child("Close"));
  // Woken once the whole clone existed, with its reference in place.
  EXPECT_EQ(a->target_at_awake, "Holder/Dialog(Clone)/Close");
}

TEST_F(SceneLoaderTest, CloneOfASceneObjectKeepsOutsideReferences) {
  load(R"({"objects": [{"name": "List", "children": [
      {"name": "Header"},
      {"name": "Tile", "active": false,
       "components": [{"class": "TestSwitch", "fields": {"target": "List/Tile/Label", "extras": ["List/Header"]}}],
       "children": [{"name": "Label"}]}]}]})");
  eng::SceneObject* list = engine.find("List");
  eng::SceneObject* tile = engine.find("List/Tile", true);
  // Renamed after loading, so the file's path "List/Tile/Label" no longer matches the scene. The
  // clone takes the current name, and its inner reference must still find its own Label.
  tile->set_name("Template");
  eng::SceneObject* clone = loader().instantiate(*tile, list);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->name(), "Template(Clone)");
  EXPECT_FALSE(clone->active_self());  // the original's own flag
  auto* sw = clone->get_component<TestSwitch>();
  EXPECT_EQ(sw->target.get(), clone->find_child("Label"));
  // Header lies outside the cloned subtree, so the clone shares the original object instead of
  // getting a copy.
  EXPECT_EQ(sw->extras[0].get(), engine.find("List/Header"));

  // A clone of a clone still points outside at the first build's objects.
  eng::SceneObject* again = loader().instantiate(*clone, list);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->get_component<TestSwitch>()->target.get(), again->find_child("Label"));
  // The second clone is made from the first, so this shows that inner and outer references are
  // still told apart after one round of cloning.
  EXPECT_EQ(again->get_component<TestSwitch>()->extras[0].get(), engine.find("List/Header"));

  eng::SceneObject& made_by_code = engine.create_object("Loose");
  // An object made by code has no file data to build a copy from, so the call returns null and
  // logs the object's name.
  EXPECT_EQ(loader().instantiate(made_by_code), nullptr);
  EXPECT_TRUE(logged("cannot clone Loose: it was not built from a file"));
}

TEST_F(SceneLoaderTest, PrefabFieldLoadsThePrefabByPath) {
  // Added before the scene is loaded, because a prefab field whose path has no usable prefab is an
  // error and would stop the whole scene from being built.
  loader().add_prefab("Spark", "Spark.prefab.json", R"({"root": {"name": "Spark"}})");
  load(R"({"objects": [{"name": "Gun", "components": [{"class": "TestSwitch", "fields": {"spawn": "Spark"}}]}]})");
  auto* sw = engine.find("Gun")->get_component<TestSwitch>();
  ASSERT_TRUE(sw->spawn);
  EXPECT_EQ(sw->spawn->path(), "Spark");
  // With no parent argument the clone is still built, and its name comes from the prefab's root
  // object.
  EXPECT_EQ(loader().instantiate(*sw->spawn)->name(), "Spark(Clone)");
}

struct BadFile {
  // Also becomes the test's name once other characters are replaced by underscores, so two cases
  // must not differ in punctuation or spaces alone.
  const char* what;
  const char* text;
  const char* error;  // a part of the one error expected
};

// Joins the loader fixture, with its registered classes, to the parameter interface, so each bad
// file runs as a test of its own with a new engine.
class SceneCheckTest : public SceneLoaderTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SceneCheckTest, NamesTheFileAndTheObjectPath) {
  // Checks the text without queuing a scene load. The file name passed here has to come back at
  // the front of the message.
  std::vector<std::string> errors = loader().check_scene("Bad.scene.json", GetParam().text);
  // Exactly one error is expected, so a single mistake must not set off follow-up messages. The
  // list is printed on failure to show what else was reported.
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find(GetParam().error), std::string::npos) << errors[0];
  // Searching backwards from position 0 can match only at the very start, so this is a test for a
  // prefix.
  EXPECT_EQ(errors[0].rfind("Bad.scene.json: ", 0), 0u) << errors[0];
}

// Number limits differ by layer. 1e400 is beyond a double and fails as JSON. 1e39 fits a double
// but not a float, whose limit is about 3.4e38, so the field reports it. 4294967296 is 2^32, one
// more than 32 bits can hold. A rect value beyond a float, -3.5e38, gets the same message as a
// rect of the wrong shape.
INSTANTIATE_TEST_SUITE_P(
    Errors, SceneCheckTest,
    ::testing::Values(
        BadFile{"unknown component",
                R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"class": "Lmp"}]}]}]})",
                "A/B: unknown component \"Lmp\""},
        BadFile{"unknown field",
                R"({"objects": [{"name": "A", "components": [{"class": "TestLamp", "fields": {"brightnes": 1}}]}]})",
                "A: TestLamp: unknown field \"brightnes\""},
        BadFile{"dangling reference",
                R"({"objects": [{"name": "A", "components": [{"class": "TestSwitch", "fields": {"target": "A/Gone"}}]}]})",
                "A: TestSwitch.target: dangling reference \"A/Gone\""},
        BadFile{"dangling reference in a list",
                R"({"objects": [{"name": "A", "components": [{"class": "TestSwitch", "fields": {"extras": ["A", "B"]}}]}]})",
                "A: TestSwitch.extras[1]: dangling reference \"B\""},
        BadFile{"dangling reference in a struct",
                R"({"objects": [{"name": "A", "components": [{"class": "TestSwitch", "fields": {"bindings": [{"target": "X"}]}}]}]})",
                "A: TestSwitch.bindings[0].target: dangling reference \"X\""},
        BadFile{"unknown struct field",
                R"({"objects": [{"name": "A", "components": [{"class": "TestSwitch", "fields": {"bindings": [{"methd": "X"}]}}]}]})",
                "A: TestSwitch.bindings[0].methd: unknown field"},
        BadFile{"component reference to an object without it",
                R"({"objects": [{"name": "A", "components": [{"class": "TestSwitch", "fields": {"lamp": "A"}}]}]})",
                "A: TestSwitch.lamp: \"A\" has no TestLamp"},
        BadFile{"value of the wrong kind",
                R"({"objects": [{"name": "A", "components": [{"class": "TestLamp", "fields": {"level": 1.5}}]}]})",
                "A: TestLamp.level: expected a whole number"},
        BadFile{"bad colour",
                R"({"objects": [{"name": "A", "components": [{"class": "TestLamp", "fields": {"tint": "#12"}}]}]})",
                "A: TestLamp.tint: expected #RRGGBB[AA]"},
        BadFile{"abstract component",
                R"({"objects": [{"name": "A", "components": [{"class": "TestAbstractPart"}]}]})",
                "A: component \"TestAbstractPart\" cannot be created"},
        BadFile{"unknown object key",
                R"({"objects": [{"name": "A", "chidren": []}]})", "A: unknown key \"chidren\""},
        BadFile{"bad rect", R"({"objects": [{"name": "A", "rect": {"size": [1]}}]})",
                "A: rect.size: expected [x, y]"},
        BadFile{"missing prefab",
                R"({"objects": [{"name": "A", "components": [{"class": "TestSwitch", "fields": {"spawn": "Nope"}}]}]})",
                "A: TestSwitch.spawn: no usable prefab \"Nope\""},
        BadFile{"not JSON", R"({"objects": [)", "not valid JSON"},
        BadFile{"number beyond any double",
                R"({"objects": [{"name": "A", "rect": {"position": [1e400, 0]}}]})", "not valid JSON"},
        BadFile{"whole number beyond any double",
                R"({"objects": [{"name": "A", "components": [{"class": "TestLamp", "fields": {"level": 1)"
                "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                "0000000000000000000000000000000000000000000000000000000000000000000000000}}]}]})",
                "not valid JSON"},
        BadFile{"float beyond a float",
                R"({"objects": [{"name": "A", "components": [{"class": "TestLamp", "fields": {"brightness": 1e39}}]}]})",
                "A: TestLamp.brightness: expected a number within range"},
        BadFile{"whole number beyond an int",
                R"({"objects": [{"name": "A", "components": [{"class": "TestLamp", "fields": {"level": 4294967296}}]}]})",
                "A: TestLamp.level: expected a whole number within range"},
        BadFile{"rect beyond a float",
                R"({"objects": [{"name": "A", "rect": {"size": [-3.5e38, 1]}}]})",
                "A: rect.size: expected [x, y]"}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name) {
        // Test names may hold only letters, digits and underscores, so "unknown component" becomes
        // "unknown_component". The cast is needed because isalnum is undefined for negative char
        // values.
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST_F(SceneLoaderTest, SceneWithErrorsBuildsNothing) {
  load(R"({"objects": [{"name": "Good"}, {"name": "Bad", "components": [{"class": "Nope"}]}]})", "Broken");
  // Good is valid and comes before Bad in the file, so its absence shows that errors are found
  // before any object is built, not halfway through.
  EXPECT_EQ(engine.find("Good"), nullptr);
  EXPECT_TRUE(logged("Broken.scene.json: Bad: unknown component \"Nope\""));
  EXPECT_TRUE(logged("scene \"Broken\" has errors: nothing built"));
}

TEST_F(SceneLoaderTest, PrefabWithANumberBeyondAnyDoubleFailsItsCheck) {
  std::vector<std::string> errors =
      loader().check_prefab("Big.prefab.json", R"({"root": {"name": "Big", "rect": {"scale": [1e400, 1]}}})");
  ASSERT_EQ(errors.size(), 1u);
  // The parser's own detail may follow this text, so only the beginning of the message is
  // compared.
  EXPECT_EQ(errors[0].rfind("Big.prefab.json: not valid JSON", 0), 0u) << errors[0];
  loader().add_prefab("Big", "Big.prefab.json", R"({"root": {"name": "Big", "rect": {"scale": [1e400, 1]}}})");
  // Loading applies the same check as check_prefab and gives null instead of a partly read prefab.
  EXPECT_EQ(loader().load_prefab("Big"), nullptr);
}

TEST_F(SceneLoaderTest, PrefabWithErrorsIsNotLoaded) {
  loader().add_prefab("Bad", "Bad.prefab.json", R"({"root": {"name": "Bad", "components": [{"class": "Nope"}]}})");
  EXPECT_EQ(loader().load_prefab("Bad"), nullptr);
  EXPECT_TRUE(logged("Bad.prefab.json: Bad: unknown component \"Nope\""));
  // An unknown path also gives null, so callers see one result for both failures, and the log
  // tells a missing prefab from a faulty one.
  EXPECT_EQ(loader().load_prefab("Missing"), nullptr);
  EXPECT_TRUE(logged("no prefab \"Missing\""));
}

}  // namespace
