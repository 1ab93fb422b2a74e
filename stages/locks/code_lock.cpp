// The shared part of the code locks.
#include "stages/locks/code_lock.h"

#include <algorithm>

#include "engine/assets/sprites.h"
#include "runtime/data/main_controller.h"
#include "runtime/objects/object_script_helpers.h"
#include "runtime/stage/controllers/screen_controller.h"

namespace game {

// Turns a lock's Rule into a working panel: the item condition goes into the conditions, and the
// code, pictures and sound go into the InputBox beside the script. Derived locks supply only data
// through rule and own_symbols.
void CodeLock::setConditions() {
  conditions.Add(rule().key, rule().state);
}

void CodeLock::_Inputbox_setup_complete() {
  auto* panel = get_component<InputBox>();
  if (!panel) return;
  const Rule& r = rule();
  // The shorter length wins: a four-position code writes answers 0 to 3 and leaves the others
  // untouched.
  std::copy_n(r.code.begin(), std::min(r.code.size(), panel->answers.size()),
              panel->answers.begin());
  const std::vector<eng::SpritePtr> pictures = own_symbols();
  std::copy_n(pictures.begin(), std::min(pictures.size(), panel->AddressSprites.size()),
              panel->AddressSprites.begin());
  // A load may finish after the panel has gone, so the callback keeps a Ref and tests it before
  // writing.
  eng::Ref<InputBox> target(panel);
  for (size_t slot = 0; slot < r.symbol_keys.size(); ++slot) {
    engine().service<eng::Sprites>().load_async(
        r.symbol_keys[slot], [target, slot](eng::SpritePtr sprite) {
          // A failed load leaves its slot empty: the positions wrap earlier.
          if (!target || !sprite || slot >= target->AddressSprites.size()) return;
          target->AddressSprites[slot] = std::move(sprite);
        });
  }
  // An empty sound keeps the panel's own kind.
  if (r.sound) panel->se_type = *r.sound;
}

void CodeLock::play_open_sound() {
  MainController::PlaySE_mokuzai_open(engine());
}

eng::SceneObject* CodeLock::page_object(WinType area, const std::string& path) {
  // A missing page and a missing object both end in the same log line and null.
  eng::SceneObject* page = object_scripts::screen_from_settings(screenController.get(), area);
  eng::SceneObject* found = page ? page->find(path) : nullptr;
  if (!found) {
    log().error(std::string(class_name()) + ": no object page " +
                object_scripts::area_letter(area) + "/" + path);
  }
  return found;
}

}  // namespace game
