// Typewriter effect for dialogue lines: shows the text of the Text on its object one character
// at a time, at a fixed rate of scaled time (it stands still at time scale 0). Tags of rich text
// are not counted as characters.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/reflect/class_registry.h"

namespace eng {

class Text;

class Typewriter : public Component {
  ENGINE_CLASS(Typewriter, Component)

 public:
  Typewriter() = default;
  static void describe(ClassBuilder<Typewriter>& c);

  float characters_per_second = 30;
  // Whether `skip` may cut the typing short (the dialogue asks before skipping).
  bool skippable = true;

  // Starts typing `text` from its first character; replaces a line being typed.
  void type(const std::string& text);
  // Shows the whole line at once and ends the typing.
  void skip();
  bool is_typing() const { return typing_; }
  bool is_skippable() const { return skippable; }

  // Raised once when a line is fully shown (typed out or skipped).
  Event<> line_shown;

 protected:
  void update() override;

 private:
  Text* text_component() const;
  void finish();

  bool typing_ = false;
  double elapsed_ = 0;
  int total_ = 0;
};

}  // namespace eng
