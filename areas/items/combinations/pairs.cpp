// The pair combinations and the washing sponge.
#include "areas/items/combinations/pairs.h"

#include "areas/items/item_script_steps.h"
#include "runtime/stage/controllers/item_controller.h"

namespace game {

namespace {
// Brings the scene in line with the stored state of the items that combine in pairs, and lets the
// washing sponge wipe the memo. AVAILABLE and USED both count as taken, so the burner parts, the
// gas body and the handle lose their pick-up in either state. The detergent and the sponge also
// depend on the stage number. Objects that must go later are put in DeleteObjects before the base
// class or dispose takes over.
bool carried_or_used(const std::string& stat) { return stat == "AVAILABLE" || stat == "USED"; }
}  // namespace

void item_burner_parts::restore(const std::string& stat) {
  if (!carried_or_used(stat)) return;
  if (eng::SceneObject* pickup = window(WinType::D, "w_d_outdoor_wagon/open/item_burner_parts"))
    pickup->destroy();
}

void item_gas_body::restore(const std::string& stat) {
  if (!carried_or_used(stat)) return;
  if (eng::SceneObject* pickup = window(WinType::D, "w_d_wood_box/open/item_gas_body"))
    pickup->destroy();
}

void item_totte::start() {
  // Queued before the base start, so the list already holds the view when that runs.
  DeleteObjects.emplace_back(&object());
  PairCombination::start();
}

void item_totte::restore(const std::string& stat) {
  if (carried_or_used(stat)) show(window(WinType::E, "w_e_shink/open/item_totte"), false);
}

void item_detergent::restore(const std::string& stat) {
  eng::SceneObject* pickup = page(WinType::E, "item_detergent");
  // Stage and state are checked separately: in stage 6 with USED, the object is shown, queued and
  // then dispose still runs.
  if (stage() == 6) show(pickup, true);
  if (pickup) DeleteObjects.emplace_back(pickup);
  if (stat == "USED") dispose();
  else if (stat == "AVAILABLE") give_back();
}

void item_sponge::restore(const std::string&) {
  // The state is ignored here; outside stage 7 nothing is touched.
  if (stage() == 7) show(page(WinType::E, "item_sponge"), true);
}

void item_sponge2::describe(eng::ClassBuilder<item_sponge2>& c) {
  c.op("Check", &item_sponge2::Check);
}

void item_sponge2::start() {
  DeleteObjects.emplace_back(&object());
  PlainObjectScript::start();
}

void item_sponge2::Check() {
  // A tap with another item selected, or with none, changes nothing.
  if (selected() != "item_point_memo") return;
  item_steps::remove_carried(itemController.get(), "item_point_memo", true);
  // The tap area must be in the list before dispose is called.
  if (eng::SceneObject* atari = object().find_child("atari")) DeleteObjects.emplace_back(atari);
  dispose();
  write("item_point_memo", "USED");
}

void item_sponge2::restore(const std::string& stat) {
  if (stat != "USED") return;
  show(page(WinType::E, "e_abura/yogore"), false);
  // The dirt is drawn twice, on the page and in this window, so both copies are hidden, and the
  // window object stops taking taps.
  eng::SceneObject* greasy = window(WinType::E, "w_e_abura");
  set_raycast(greasy, false);
  show(greasy ? greasy->find_child("yogore") : nullptr, false);
}

}  // namespace game
