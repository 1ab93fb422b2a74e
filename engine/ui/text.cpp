// Text.
#include "engine/ui/text.h"

#include "engine/ui/rich_text.h"

namespace eng {

// Gives text a dark grey default colour, describes its scene fields and yields its shown text,
// which visible_characters does not shorten.
Text::Text() {
  color = {0.2f, 0.2f, 0.2f, 1};
}

void Text::describe(ClassBuilder<Text>& c) {
  c.field("text", &Text::text)
      .field("font_size", &Text::font_size)
      .field("alignment", &Text::alignment)
      .field("rich_text", &Text::rich_text);
}

std::string Text::shown_text() const {
  return rich_text ? strip_rich_text(text) : text;
}

}  // namespace eng
