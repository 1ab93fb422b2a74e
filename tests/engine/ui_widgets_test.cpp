// Widgets: rich text, the typewriter, buttons and their listeners, canvas groups, grid layout,
// toggles and input fields, the animator stand-in, and loading widgets from scene data.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/scene_loader.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/event_trigger.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/controls/typewriter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/engine_fixture.h"

namespace {

// A script reached by name from scene-bound listeners.
class Receiver : public eng::Behaviour {
  ENGINE_CLASS(Receiver, eng::Behaviour)

 public:
  // Scene-bound listeners reach these methods by the names given here. A name that is not listed
  // cannot be called and is logged as an unknown operation when the button is clicked.
  static void describe(eng::ClassBuilder<Receiver>& c) {
    c.op("Move", &Receiver::Move).op("Ping", &Receiver::Ping).op("Fail", &Receiver::Fail);
  }
  void Move(std::string where) { calls.push_back("Move " + where); }
  void Ping() { calls.push_back("Ping"); }
  // Throws on purpose, to show that one broken listener does not stop the others.
  void Fail() { throw std::runtime_error("broken"); }
  // Shared log: run-time listeners in the tests write to it too, so it shows their order relative
  // to the scene's listeners.
  std::vector<std::string> calls;
};

class Widgets : public testsupport::EngineTest {
 protected:
  // Scene data names its components by class, so Receiver has to be known to the registry before a
  // test loads a scene that uses it.
  Widgets() { engine.registry().add<Receiver>(); }
};

// ---- rich text ------------------------------------------------------------------------------

TEST(RichText, SizeAndColourTagsNest) {
  // A new run begins wherever size or colour changes. A closing tag goes back to the value outside
  // it: "d" is white again but still at size 20, and "e" is back at the default 10.
  auto runs =
      eng::parse_rich_text("a<size=20><color=#FF0000>bc</color>d</size>e", 10, {1, 1, 1, 1});
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "a");
  EXPECT_EQ(runs[1].text, "bc");
  EXPECT_EQ(runs[1].size, 20);
  EXPECT_EQ(runs[1].color, (eng::Color{1, 0, 0, 1}));
  EXPECT_EQ(runs[2].text, "d");
  EXPECT_EQ(runs[2].size, 20);
  EXPECT_EQ(runs[2].color, (eng::Color{1, 1, 1, 1}));
  EXPECT_EQ(runs[3].size, 10);
}

TEST(RichText, UnknownOrUnmatchedTagsAreText) {
  // Text comes through unchanged when a tag is not supported (b), closes nothing (the lone closing
  // size) or has a value that is not a number (oops).
  EXPECT_EQ(eng::strip_rich_text("<b>x</b></size><size=oops>"), "<b>x</b></size><size=oops>");
  EXPECT_EQ(eng::strip_rich_text("<size=20><color=#FFFFFF>台詞</color></size>"), "台詞");
}

TEST(RichText, VisibleCharactersCountShownCodePointsOnly) {
  // The limit of 3 takes both characters of the coloured run and one of the next. Tags use up none
  // of it, and characters are counted, not bytes, since these take three bytes each in UTF-8.
  auto runs = eng::parse_rich_text("<color=#00FF00>あい</color>うえ", 10, {}, 3);
  std::string shown;
  for (auto& r : runs) shown += r.text;
  EXPECT_EQ(shown, "あいう");
  EXPECT_EQ(eng::utf8_prefix("あいう", 2), "あい");
}

// ---- typewriter -----------------------------------------------------------------------------

TEST_F(Widgets, TypewriterTypesAtAFixedRateOfScaledTime) {
  eng::SceneObject& line = uitest::box(uitest::canvas(engine, "UI"), "Line", {0, 0, 400, 100});
  auto& text = line.add_component<eng::Text>();
  auto& writer = line.add_component<eng::Typewriter>();
  writer.characters_per_second = 30;
  int shown_events = 0;
  // Counts finished lines, to catch an event that is missing or raised twice.
  writer.line_shown.add([&] { ++shown_events; });
  frame();  // the typewriter starts

  writer.type("<size=20>0123456789</size>");
  // Typing begins inside the call, with nothing visible yet, before a frame has passed.
  EXPECT_TRUE(writer.is_typing());
  EXPECT_EQ(text.visible_characters, 0);
  frames(10);  // 1/6 s: 5 characters
  // 30 characters a second over 10/60 s gives 5. The size tag around the digits is not counted.
  EXPECT_EQ(text.visible_characters, 5);

  engine.time().set_time_scale(0);
  frames(30);
  EXPECT_EQ(text.visible_characters, 5);
  engine.time().set_time_scale(1);

  // Skipping ends the line at once, without a frame, and raises the same event as a line typed to
  // its end. The count becomes -1 and not the length of the line.
  writer.skip();
  EXPECT_FALSE(writer.is_typing());
  EXPECT_EQ(text.visible_characters, -1);
  EXPECT_EQ(shown_events, 1);
  // With nothing being typed a further skip does nothing, so the event count stays at 1.
  writer.skip();
  EXPECT_EQ(shown_events, 1);

  writer.type("ab");
  // 4 frames are 4/60 s, exactly the 1/15 s that two characters take, so the line must finish on
  // the very frame it is due.
  frames(4);  // 2 characters need 1/15 s
  EXPECT_FALSE(writer.is_typing());
  EXPECT_EQ(shown_events, 2);
  EXPECT_EQ(text.shown_text(), "ab");
}

// ---- buttons --------------------------------------------------------------------------------

TEST_F(Widgets, ButtonRunsSceneListenersThenRunTimeOnesAndRemoveAllKeepsTheScenesOnes) {
  eng::SceneObject& target = engine.create_object("Controller");
  auto& receiver = target.add_component<Receiver>();
  auto& button = engine.create_object("Btn").add_component<eng::Button>();
  // A listener as scene data would give it: an object, the name of an operation on one of its
  // components, and an argument to pass on.
  eng::UiListener bound;
  bound.target = eng::Ref<eng::SceneObject>(target);
  bound.target_path = "Controller";
  bound.operation = "Move";
  bound.argument = std::string("left");
  // Scene listeners live in a list apart from on_click. That is how remove_all_listeners can clear
  // the run-time ones and leave these in place.
  button.persistent_listeners.push_back(bound);
  button.on_click.add([&] { receiver.calls.push_back("run-time"); });

  button.click();
  EXPECT_EQ(receiver.calls, (std::vector<std::string>{"Move left", "run-time"}));
  button.remove_all_listeners();
  button.click();
  // A surviving run-time listener would have run last, so looking at the last entry is enough to
  // show that it is gone.
  EXPECT_EQ(receiver.calls.back(), "Move left");
}

TEST_F(Widgets, AFailingListenerIsLoggedAndTheNextStillRuns) {
  eng::SceneObject& target = engine.create_object("Controller");
  auto& receiver = target.add_component<Receiver>();
  auto& button = engine.create_object("Btn").add_component<eng::Button>();
  eng::UiListener fail{eng::Ref<eng::SceneObject>(target), "Controller", "Fail", "", {}};
  eng::UiListener missing{eng::Ref<eng::SceneObject>(target), "Controller", "Nope", "", {}};
  // Of the four listeners the first three fail, by an exception, an unknown name and an exception
  // in a run-time one. Only the last can leave a mark, so its Ping shows that none of them broke
  // the chain.
  button.persistent_listeners = {fail, missing};
  button.on_click.add([] { throw std::runtime_error("run-time broken"); });
  button.on_click.add([&] { receiver.Ping(); });
  button.click();
  EXPECT_EQ(receiver.calls, (std::vector<std::string>{"Ping"}));
  // The log names the button, the target and the operation, so a broken scene entry can be traced
  // from the message alone.
  EXPECT_TRUE(logged("button Btn -> Controller.Fail: broken"));
  EXPECT_TRUE(logged("button Btn -> Controller.Nope: no such operation"));
  EXPECT_TRUE(logged("run-time broken"));
}

TEST_F(Widgets, CanvasGroupsMultiplyAlphaAndShutInteraction) {
  eng::SceneObject& outer = engine.create_object("Outer");
  eng::SceneObject& inner = engine.create_object("Inner", &outer);
  auto& button = inner.add_component<eng::Button>();
  auto& a = outer.add_component<eng::CanvasGroup>();
  auto& b = inner.add_component<eng::CanvasGroup>();
  a.alpha = 0.5f;
  b.alpha = 0.5f;
  // Alpha is the product over the object's own group and those above it: 0.5 x 0.5 = 0.25.
  EXPECT_FLOAT_EQ(eng::group_alpha(inner), 0.25f);
  EXPECT_TRUE(button.is_interactable());
  // One group that is not interactable anywhere above is enough to shut the button, though its own
  // group still allows input.
  a.interactable = false;
  EXPECT_FALSE(button.is_interactable());
  // A disabled group counts for nothing: the button works again and only the inner 0.5 is left of
  // the alpha.
  a.set_enabled(false);
  EXPECT_TRUE(button.is_interactable());
  EXPECT_FLOAT_EQ(eng::group_alpha(inner), 0.5f);
}

// ---- layout, toggles, input fields, animator --------------------------------------------------

TEST_F(Widgets, GridLaysCellsInRowsFromTheUpperLeft) {
  // The content's lower-left corner is at the canvas origin, so its upper-left corner, where the
  // grid begins, is at {0, 300}.
  eng::SceneObject& content =
      uitest::box(uitest::canvas(engine, "UI"), "Content", {0, 0, 250, 300});
  auto& grid = content.add_component<eng::GridLayoutGroup>();
  grid.cell_size = {100, 50};
  grid.spacing = {10, 5};
  for (const char* name : {"A", "B", "C", "Skip"}) engine.create_object(name, &content);
  content.find("Skip")->add_component<eng::LayoutElement>().ignore_layout = true;
  // Lays the cells out right away, so the corners can be read without stepping a frame.
  grid.apply();
  // Corner 1 is the upper-left one.
  auto corner = [&](const char* n) { return eng::world_corners(*content.find(n))[1]; };
  EXPECT_EQ(corner("A"), (eng::Vec2{0, 300}));
  // One cell and one gap to the right: 100 + 10. A third cell in the row would end at 320, beyond
  // the width of 250, so C drops a row to 300 - 50 - 5 = 245.
  EXPECT_EQ(corner("B"), (eng::Vec2{110, 300}));
  EXPECT_EQ(corner("C"), (eng::Vec2{0, 245}));  // two cells fit in 250
  EXPECT_EQ(eng::rect_size(*content.find("C")), (eng::Vec2{100, 50}));
  EXPECT_NE(corner("Skip"), (eng::Vec2{220, 300}));
}

TEST_F(Widgets, ToggleAndInputFieldRaiseChangesOnce) {
  auto& toggle = engine.create_object("T").add_component<eng::Toggle>();
  std::vector<bool> seen;
  toggle.value_changed.add([&](bool on) { seen.push_back(on); });
  toggle.set_is_on(true);
  // Setting the value it already has raises no event, which keeps listeners that set the toggle
  // themselves from going round in circles.
  toggle.set_is_on(true);
  EXPECT_EQ(seen, (std::vector<bool>{true}));

  eng::SceneObject& field_object = engine.create_object("Name");
  auto& label = engine.create_object("Label", &field_object).add_component<eng::Text>();
  auto& hint = engine.create_object("Hint", &field_object).add_component<eng::Text>();
  auto& field = field_object.add_component<eng::InputField>();
  // The field copies its text into this component, and it disables the placeholder while there is
  // text and enables it again when the text is empty.
  field.text_component = eng::Ref<eng::Text>(label);
  field.placeholder = eng::Ref<eng::Graphic>(hint);
  // The limit counts characters, not bytes: the four-character name below is cut to its first
  // three, without splitting one.
  field.character_limit = 3;
  int changes = 0;
  field.value_changed.add([&](const std::string&) { ++changes; });
  field.set_text("王小明明");
  EXPECT_EQ(field.text(), "王小明");
  EXPECT_EQ(label.text, "王小明");
  EXPECT_FALSE(hint.enabled());
  field.backspace();
  field.backspace();
  field.backspace();
  // The fourth backspace finds an empty field and changes nothing. The count is therefore one for
  // set_text and three for the removals.
  field.backspace();
  EXPECT_EQ(field.text(), "");
  EXPECT_TRUE(hint.enabled());
  EXPECT_EQ(changes, 4);
}

TEST_F(Widgets, AnimatorKeepsBoolParameters) {
  auto& animator = engine.create_object("Webview").add_component<eng::Animator>();
  // A parameter that was never set reads as false.
  EXPECT_FALSE(animator.get_bool("createDialog"));
  animator.set_bool("createDialog", true);
  EXPECT_TRUE(animator.get_bool("createDialog"));
}

// ---- scene data ---------------------------------------------------------------------------

TEST_F(Widgets, WidgetsAndTheirListenersLoadFromSceneData) {
  auto& loader = engine.service<eng::SceneLoader>();
  // Gives the loader the scene's text under a name. Its objects are expected only after load_scene
  // and the frame that follows.
  loader.add_scene("Menu", "Menu.scene.json", R"({"objects": [
    {"name": "Canvas", "components": [{"class": "Canvas", "fields": {"sorting_order": 3}}],
     "children": [
      {"name": "Controller", "components": [{"class": "Receiver"}]},
      {"name": "Left", "rect": {"size": [80, 40]},
       "components": [
         {"class": "Image", "fields": {"sprite": "arrow_left", "color": [1, 1, 1, 0.5],
                                       "raycast_target": true}},
         {"class": "Button", "fields": {"interactable": true, "on_click": [
           {"target": "Canvas/Controller", "operation": "Move", "argument": "left"}]}},
         {"class": "EventTrigger", "fields": {"entries": [
           {"event": "pointer_down", "target": "Canvas/Controller", "operation": "Ping"}]}}]},
      {"name": "Caption", "rect": {"position": [0, 300]}, "components": [
         {"class": "Text", "fields": {"text": "<size=20>正面</size>", "font_size": 18,
                                      "alignment": 4}},
         {"class": "Typewriter", "fields": {"characters_per_second": 12, "skippable": false}}]}
    ]}]})");
  engine.load_scene("Menu");
  frame();
  ASSERT_EQ(engine.active_scene_name(), "Menu");
  // Kept for the end of the test: the tap below must reach this same component by way of the paths
  // and operation names in the data.
  auto* receiver = engine.find("Canvas/Controller")->get_component<Receiver>();
  auto* image = engine.find("Canvas/Left")->get_component<eng::Image>();
  // Stops the test here if the component or its sprite is missing, since the next lines follow
  // both pointers.
  ASSERT_TRUE(image && image->sprite);
  EXPECT_EQ(image->sprite->name, "arrow_left");
  // The fourth number of the colour in the data is the alpha.
  EXPECT_FLOAT_EQ(image->alpha(), 0.5f);
  EXPECT_EQ(engine.find("Canvas")->get_component<eng::Canvas>()->sorting_order, 3);
  // The size tag is markup, so it is not part of the shown text.
  EXPECT_EQ(engine.find("Canvas/Caption")->get_component<eng::Text>()->shown_text(), "正面");
  EXPECT_FALSE(engine.find("Canvas/Caption")->get_component<eng::Typewriter>()->is_skippable());

  // The single tap both presses and clicks. The trigger's pointer_down comes with the press, so
  // Ping must be logged before the button's Move.
  uitest::tap(engine, eng::world_center(*engine.find("Canvas/Left")));
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Ping", "Move left"}));
}

TEST_F(Widgets, BadListenerDataIsAnErrorOfTheFile) {
  auto& loader = engine.service<eng::SceneLoader>();
  // Checking returns the problems as a list instead of stopping at the first, so one pass reports
  // all three: a target that does not exist, a listener without an operation and an unknown event.
  auto errors = loader.check_scene("Bad.scene.json", R"({"objects": [
    {"name": "B", "components": [{"class": "Button", "fields": {"on_click": [
      {"target": "Nowhere", "operation": "Move"}, {"target": "B"}]}}]},
    {"name": "T", "components": [{"class": "EventTrigger", "fields": {"entries": [
      {"event": "hover", "target": "B", "operation": "Ping"}]}}]}]})");
  // Joined into one text because the test asks only that each problem is mentioned somewhere, not
  // how it is worded or in what order. The text is also printed when a check fails.
  std::string all;
  for (auto& e : errors) all += e + "\n";
  EXPECT_NE(all.find("Nowhere"), std::string::npos) << all;
  EXPECT_NE(all.find("operation"), std::string::npos) << all;
  EXPECT_NE(all.find("hover"), std::string::npos) << all;
}

}  // namespace
