// The "give ITEM" play command.
#include "runtime/stage/give_play_command.h"

#include <string>

#include "engine/play/play_commands.h"
#include "runtime/stage/controllers/item_controller.h"

namespace game {

namespace {

eng::PlayOutcome give(eng::PlayCall& call) {
  if (call.args.size() != 1) return eng::PlayOutcome::failure("usage: give ITEM");
  auto* items = call.engine.find_component<ItemController>(true);
  if (!items) return eng::PlayOutcome::failure("no item bar in the loaded scenes");
  const std::string& item = call.args[0];
  items->ItemGet(item, {}, false);
  // One frame runs before the boxes are searched, so that an icon placed during that frame is
  // found as well.
  call.engine.step();
  // `ItemGet`'s outcome is judged by the bar itself: a box must hold a child named exactly like
  // the item. Empty box references are skipped.
  for (const auto& box : items->ItemBoxs) {
    if (box && box->find_child(item)) return eng::PlayOutcome::pass();
  }
  return eng::PlayOutcome::failure("no box took \"" + item + "\"");
}

}  // namespace

void add_give_play_command(eng::PlayCommands& commands) {
  commands.add("give", "give ITEM", give);
}

}  // namespace game
