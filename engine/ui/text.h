// Text: a string drawn in the object's rect with a font size, a colour and an alignment, with the
// simple rich tags of rich_text.h. A typewriter shows it a character at a time.
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace eng {

// In scene data a whole number, 0 to 8 in this order.
enum class TextAlignment {
  kUpperLeft,
  kUpperCenter,
  kUpperRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kLowerLeft,
  kLowerCenter,
  kLowerRight,
};

class Text : public Graphic {
  ENGINE_CLASS(Text, Graphic)

 public:
  Text();
  static void describe(ClassBuilder<Text>& c);

  std::string text;
  int font_size = 24;
  TextAlignment alignment = TextAlignment::kUpperLeft;
  bool rich_text = true;
  // Characters of shown text (tags not counted) drawn; -1 draws all.
  int visible_characters = -1;

  // The shown text: tags removed when rich text is on.
  std::string shown_text() const;
};

}  // namespace eng
