// The pair combination shape.
#include "areas/items/combinations/pair_combination.h"

#include "areas/items/item_script_steps.h"
#include "runtime/stage/controllers/item_controller.h"

namespace game {

// Runs a combination from the `Pair` a subclass supplies: `Check` compares the selection with the
// partner, then removes icons, writes states and hands out the result.
void PairCombination::describe(eng::ClassBuilder<PairCombination>& c) {
  c.op("Check", &PairCombination::Check);
}

void PairCombination::Check() {
  const Pair rule = pair();
  // Leaves before any change, so a wrong selection costs nothing.
  if (selected() != rule.partner) return;
  for (const auto& [item, sound] : rule.removed) remove_icons(item, sound);
  for (const std::string& item : rule.used) write(item, "USED");
  if (itemController) itemController->ItemGet(rule.result, DeleteObjects, true);
}

void PairCombination::remove_icons(const std::string& item, bool sound) {
  item_steps::remove_carried(itemController.get(), item, sound);
}

void PairCombination::give_back() {
  // The item is handed over before the script disposes of itself.
  if (itemController) itemController->ItemGet(std::string(class_name()), DeleteObjects, false);
  dispose();
}

}  // namespace game
