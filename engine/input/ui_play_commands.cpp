// Pointer and drawing play commands.
#include "engine/input/ui_play_commands.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/input/pointer_input.h"
#include "engine/play/play_commands.h"
#include "engine/render/screenshot.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/text.h"

namespace eng {

namespace {

// Lets play scripts work the pointer, take screenshots and check what objects show. The tap and
// drag commands find a shown object, compute its centre after layout, queue presses, moves and
// releases on PointerInput, and step the engine so that each is processed as real input would be.
// They then describe the result from the report of the last press. The expectations look an object
// up, compare one property and, on a mismatch, fail with the value found.
constexpr int kDragFrames = 10;

std::string path_or_nothing(const std::string& path) {
  return path.empty() ? "nothing" : path;
}

// Where a finger finds the object: its centre as drawn. Layouts are applied lazily, by the drawing
// and the hit test, so a tree changed since the last of them (pages moved into a pager's content)
// is laid out first.
Vec2 drawn_center(Engine& engine, const SceneObject& object) {
  apply_layouts(engine);
  return world_center(object);
}

// The object to press: it must exist and be shown.
SceneObject* pressable(PlayCall& call, const std::string& path, PlayOutcome& outcome) {
  // The lookup can return inactive objects, which lets a hidden one get its own message. `outcome`
  // is written only when the result is null, so callers return it as it stands in that case.
  SceneObject* object = call.engine.find(path, true);
  if (!object) {
    outcome = PlayOutcome::failure("no object \"" + path + "\"");
  } else if (!object->active_in_hierarchy()) {
    outcome = PlayOutcome::failure("\"" + path + "\" is inactive");
    object = nullptr;
  }
  return object;
}

PlayOutcome tap(PlayCall& call) {
  if (call.rest.empty()) return PlayOutcome::failure("usage: tap PATH");
  PlayOutcome outcome;
  SceneObject* object = pressable(call, call.rest, outcome);
  if (!object) return outcome;
  PointerInput& input = call.engine.service<PointerInput>();
  // Taken once, before the press: if the press moves or resizes the object, the release still
  // lands on the same point and counts as no movement.
  Vec2 at = drawn_center(call.engine, *object);
  // As a finger does: the press acts in one frame, the release (and with it the click) in the
  // next.
  input.press(at);
  call.engine.step();
  input.release(at);
  call.engine.step();
  // The report is there to read because the first step processed the press; the second added the
  // click, if there was one.
  const PressReport& r = *input.last_press();
  call.out << "tap " << call.rest << " at (" << at.x << ", " << at.y << "): hit "
           << path_or_nothing(r.hit_path) << ", pointer-down to " << path_or_nothing(r.down_path)
           << ", click to " << path_or_nothing(r.click_path) << "\n";
  return outcome;
}

PlayOutcome drag(PlayCall& call) {
  double dx = 0, dy = 0;
  char* end = nullptr;
  if (call.args.size() != 3) return PlayOutcome::failure("usage: drag PATH DX DY");
  dx = std::strtod(call.args[1].c_str(), &end);
  // Must be read before the next strtod overwrites `end`. A word such as "12px" stops at the "p"
  // and is refused.
  bool ok = *end == '\0';
  dy = std::strtod(call.args[2].c_str(), &end);
  // strtod also accepts "inf" and "nan", which would give useless positions, hence the finite
  // checks.
  if (!ok || *end != '\0' || !std::isfinite(dx) || !std::isfinite(dy)) {
    return PlayOutcome::failure("usage: drag PATH DX DY");
  }
  PlayOutcome outcome;
  SceneObject* object = pressable(call, call.args[0], outcome);
  if (!object) return outcome;
  PointerInput& input = call.engine.service<PointerInput>();
  Vec2 from = drawn_center(call.engine, *object);
  input.press(from);
  call.engine.step();
  for (int i = 1; i <= kDragFrames; ++i) {
    // Runs from 0.1 to 1. With DX 60 and DY 0 the pointer is 6 units out after the first frame and
    // 12 after the second, which is where a threshold of 10 is passed and the drag begins.
    float t = static_cast<float>(i) / kDragFrames;
    input.move({from.x + static_cast<float>(dx) * t, from.y + static_cast<float>(dy) * t});
    call.engine.step();
  }
  // Read before the release, which clears the flag. The release point equals the last move, as `t`
  // ended at exactly 1, so the release adds no movement of its own.
  bool dragged = input.dragging();
  input.release({from.x + static_cast<float>(dx), from.y + static_cast<float>(dy)});
  call.engine.step();
  // A move shorter than the drag threshold is a tap, and may click.
  const PressReport& r = *input.last_press();
  call.out << "drag " << call.args[0] << " by (" << dx << ", " << dy << "): hit "
           << path_or_nothing(r.hit_path) << (dragged ? "" : ", no drag began")
           << (r.click_path.empty() ? "" : ", click to " + r.click_path) << "\n";
  return outcome;
}

PlayOutcome screenshot(PlayCall& call) {
  if (call.args.size() != 1) return PlayOutcome::failure("usage: screenshot FILE.png");
  // Made absolute so that the printed path can be found whatever directory the program runs in.
  std::filesystem::path file = std::filesystem::absolute(call.args[0]);
  if (!save_screenshot(call.engine, file.string())) {
    return PlayOutcome::failure("cannot write " + file.string());
  }
  call.out << "screenshot: " << file.string() << "\n";
  return PlayOutcome::pass();
}

PlayOutcome expect_text(PlayCall& call) {
  if (call.args.size() < 2) return PlayOutcome::failure("usage: expect text PATH TEXT");
  const std::string& path = call.args[0];
  // Cut from the raw line rather than joined from `args`, so blanks inside the text survive:
  // "Menu/Title Hello  world" loses its first 10 characters, then the leading blank, and leaves
  // "Hello  world" with both inner blanks.
  std::string want = call.rest.substr(path.size());
  want.erase(0, want.find_first_not_of(" \t"));
  SceneObject* object = call.engine.find(path, true);
  if (!object) return PlayOutcome::failure("no object \"" + path + "\"");
  Text* text = object->get_component<Text>();
  if (!text) return PlayOutcome::failure("\"" + path + "\" has no text");
  std::string shown = text->shown_text();
  // Either form passes, the text as shown or the component's own string, so a script may also
  // write the tags out.
  if (shown == want || text->text == want) return PlayOutcome::pass();
  return PlayOutcome::failure("the text is \"" + shown + "\"");
}

// The name of the picture the object's image draws ("none" without one).
PlayOutcome expect_sprite(PlayCall& call) {
  if (call.args.size() != 2) return PlayOutcome::failure("usage: expect sprite PATH NAME");
  SceneObject* object = call.engine.find(call.args[0], true);
  if (!object) return PlayOutcome::failure("no object \"" + call.args[0] + "\"");
  Image* image = object->get_component<Image>();
  if (!image) return PlayOutcome::failure("\"" + call.args[0] + "\" has no image");
  const SpritePtr& drawn = image->active_sprite();
  // An image without a sprite reads as "none", so a script can expect the absence of a picture by
  // that word.
  const std::string name = drawn ? drawn->name : "none";
  if (name == call.args[1]) return PlayOutcome::pass();
  return PlayOutcome::failure("the picture is \"" + name + "\"");
}

// The object's local scale, written "X Y" (an effect shown and hidden by its scale).
PlayOutcome expect_scale(PlayCall& call) {
  if (call.args.size() != 3) return PlayOutcome::failure("usage: expect scale PATH X Y");
  SceneObject* object = call.engine.find(call.args[0], true);
  if (!object) return PlayOutcome::failure("no object \"" + call.args[0] + "\"");
  char* end_x = nullptr;
  char* end_y = nullptr;
  // Parsed as float, the type compared below, so that a script's 0.1 equals a scale set to 0.1f;
  // parsed as double it would not.
  const float x = std::strtof(call.args[1].c_str(), &end_x);
  const float y = std::strtof(call.args[2].c_str(), &end_y);
  if (*end_x != '\0' || *end_y != '\0') return PlayOutcome::failure("usage: expect scale PATH X Y");
  const Vec2 scale = object->rect().scale;
  // An exact comparison: a scale still on its way to the value, or off by a rounding step, fails.
  if (scale.x == x && scale.y == y) return PlayOutcome::pass();
  return PlayOutcome::failure("the scale is " + std::to_string(scale.x) + " " +
                              std::to_string(scale.y));
}

}  // namespace

// A two-word name such as "expect text" is one command, and its handler's `args` start after both
// words.
void add_ui_play_commands(PlayCommands& commands) {
  commands.add("tap", "tap PATH", tap);
  commands.add("drag", "drag PATH DX DY", drag);
  commands.add("screenshot", "screenshot FILE.png", screenshot);
  commands.add("expect text", "expect text PATH TEXT", expect_text, true);
  commands.add("expect sprite", "expect sprite PATH NAME", expect_sprite, true);
  commands.add("expect scale", "expect scale PATH X Y", expect_scale, true);
}

}  // namespace eng
