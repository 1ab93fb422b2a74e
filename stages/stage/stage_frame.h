// What the stage scripts share: the pager reached through the stage root, the view placed at the
// stage's start, the debug answers to the dialogue's messages, the translucent stage clear and
// the fades of the interface's "FadeView" and of the full-screen overlay.
#pragma once

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/value.h"
#include "engine/reflect/class_registry.h"

namespace game {

class GameController;
class ScreenController;
class SerifController;
class myFade;

class StageFrame {
 public:
  static constexpr float kFadeViewSpeed = 0.01f;
  static constexpr float kOverlaySpeed = 0.07f;
  static constexpr float kTranslucentAlpha = 0.2f;

  // The pager of the stage root `Game` on the script's object, through its director; null when a
  // link is missing.
  static ScreenController* pager(const eng::Component& script);
  // Shows `section`, then moves every view to `row` after `delay` seconds of real time.
  static void place_view(const eng::Component& script, int section, int row, double delay);
  // The debug line of a dialogue message: "<class>/<operation>: <tag>".
  static void log_message(const eng::Component& script, const char* operation, const char* tag);

  // The clear that leaves the stage's last picture visible: the director's clear, the dialogue
  // area closed (no "EscapeClearEvent"), the result's "bg" image off and the result window's own
  // image at alpha 0.2.
  static void translucent_clear(GameController* director, SerifController* dialogue);

  // "UI"/"FadeView", the interface's full-screen fade image; null when either is missing.
  static eng::SceneObject* find_fade_view(eng::Engine& engine);
  // Activates the view and darkens it with its fade script, 0.01 per frame; once opaque the fade
  // script is removed (the image stays opaque) and `on_dark` runs. Without a fade script the view
  // is only activated.
  static void darken_fade_view(eng::SceneObject& view, std::function<void()> on_dark);
  // A new fade script lightens the view from its current colour, 0.01 per frame, and destroys it
  // when clear.
  static void lighten_and_drop(eng::SceneObject& view);

  // Darkens the overlay 0.07 per frame, runs `at_dark`, lightens it again, runs `at_clear` and
  // deactivates it. No overlay: nothing happens and neither action runs.
  static void fade(myFade* overlay, std::function<void()> at_dark, std::function<void()> at_clear);

  // Writes the public property `name` of every script on `object` that has a writable one;
  // answers how many took the value.
  static int set_property(eng::SceneObject& object, const std::string& name,
                          const eng::Value& value);
};

// The debug answers of a stage script to the director's and the dialogue's messages. `T` is the
// stage script; it names the answers it gives in its `describe`.
template <typename T>
class StageMessages {
 public:
  void SerifShowNowrow(int) { StageFrame::log_message(self(), "SerifShowNowrow", "デバッグ2"); }
  void SerifShowFinishrow(int) {
    StageFrame::log_message(self(), "SerifShowFinishrow", "デバッグ1");
  }
  void SerifAreaCloseEvent() { self().log().debug("serifClose"); }
  void EscapeClearEvent() { StageFrame::log_message(self(), "EscapeClearEvent", "デバッグ3"); }

  // "EscapeClearEvent", which every stage script answers.
  static void bind_clear_message(eng::ClassBuilder<T>& c) {
    c.op("EscapeClearEvent", &T::EscapeClearEvent);
  }
  // The clear message and the row and close messages of the dialogue.
  static void bind_dialogue_messages(eng::ClassBuilder<T>& c) {
    bind_clear_message(c);
    c.op("SerifShowNowrow", &T::SerifShowNowrow)
        .op("SerifShowFinishrow", &T::SerifShowFinishrow)
        .op("SerifAreaCloseEvent", &T::SerifAreaCloseEvent);
  }

 private:
  const T& self() const { return static_cast<const T&>(*this); }
};

}  // namespace game
