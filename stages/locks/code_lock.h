// `CodeLock`: what the code locks of areas A to C share. Each lock states its precondition, its
// code, its symbols (address keys loaded into the panel's slots, or pictures of its own) and its
// button sound; the panel set-up, the symbol loads and the area lookups are done here once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/reflect/class_registry.h"
#include "runtime/lockpanel/input_box.h"
#include "runtime/objects/w_input_box_common.h"

namespace game {

class CodeLock : public w_input_box_common {
  ENGINE_CLASS(CodeLock, w_input_box_common)

 public:
  struct Rule {
    // The one precondition: this key must hold this state.
    const char* key;
    const char* state;
    // Positions 1 to n; the rest stay 0.
    std::vector<int> code;
    // Loaded by address key into slots 0, 1, ...; empty when the lock has none to load.
    std::vector<std::string> symbol_keys;
    // None keeps the kind the scene set on the panel.
    std::optional<InputBox::SE_TYPE> sound;
  };

  static void describe(eng::ClassBuilder<CodeLock>&) {}

  void setConditions() override;
  void _Inputbox_setup_complete() override;

 protected:
  CodeLock() = default;

  virtual const Rule& rule() const = 0;
  // Pictures copied into the slots at once, entry by entry (none by default).
  virtual std::vector<eng::SpritePtr> own_symbols() const { return {}; }

  // "hako_open".
  void play_open_sound();
  // The object at `path` below the area's page, wherever the pager has parked it; a missing one
  // is logged and answers null.
  eng::SceneObject* page_object(WinType area, const std::string& path);
  static void show(eng::SceneObject* object, bool shown) {
    if (object) object->set_active(shown);
  }
};

}  // namespace game
