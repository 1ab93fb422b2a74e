// Typewriter effect.
#include "engine/ui/controls/typewriter.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace eng {

// Reveals a line by raising the Text's visible_characters as time passes. A call to type starts
// the line and update advances it; running out of characters and skipping both end in finish,
// which raises line_shown.
void Typewriter::describe(ClassBuilder<Typewriter>& c) {
  c.field("characters_per_second", &Typewriter::characters_per_second)
      .field("skippable", &Typewriter::skippable);
}

Text* Typewriter::text_component() const {
  Text* text = get_component<Text>();
  if (!text) log().error("typewriter on " + object().path() + " has no text to type into");
  return text;
}

void Typewriter::type(const std::string& line) {
  Text* text = text_component();
  if (!text) return;
  text->text = line;
  total_ = utf8_length(text->shown_text());
  elapsed_ = 0;
  typing_ = true;
  text->visible_characters = 0;
  // With nothing to show, line_shown is raised before type returns.
  if (total_ == 0) finish();
}

void Typewriter::skip() {
  if (typing_) finish();
}

void Typewriter::finish() {
  // Cleared before the event, so a listener can start the next line with type and its typing state
  // is kept.
  typing_ = false;
  if (Text* text = get_component<Text>()) text->visible_characters = -1;
  line_shown.raise();
}

void Typewriter::update() {
  if (!typing_) return;
  Text* text = get_component<Text>();
  if (!text) {
    // Losing the Text ends the typing without raising line_shown.
    typing_ = false;
    return;
  }
  elapsed_ += engine().time().delta_time();
  // The small addend absorbs rounding: a product of 2.9999999 still counts as 3 characters, not 2.
  int shown = static_cast<int>(std::floor(elapsed_ * characters_per_second + 1e-6));
  if (shown >= total_) {
    finish();
    return;
  }
  text->visible_characters = shown;
}

}  // namespace eng
