// The lantern, the fuel and the match.
#include "areas/items/uses/lantern_uses.h"

#include "areas/items/pickups/sink_pickups.h"
#include "engine/ui/image.h"
#include "runtime/stage/controllers/upitem_controller.h"

namespace game {

namespace {
// Works the lantern from two stored states, the fuel's and the match's. TargetItemName turns them
// into the item wanted next, Select marks that item "USED", and InitTask redraws the view and the
// bar icon from the same states. LanternSupply covers the other direction: used from the fuel's or
// the match's view, it records the use, then finds the lantern's script and has it redraw before
// the lantern is opened.
constexpr const char* kFuel = "item_fuel";
constexpr const char* kMatch = "item_match";
constexpr const char* kFuelBlock = "STAGE5_オイル使用";
constexpr const char* kMatchBlock = "STAGE5_マッチ使用";
constexpr const char* kMatchFirstBlock = "STAGE5_マッチ使用禁止";

// An index past the end gives null, so a short sprite list leaves the image without a picture
// instead of reading out of range.
eng::SpritePtr element(const std::vector<eng::SpritePtr>& sprites, size_t index) {
  return index < sprites.size() ? sprites[index] : nullptr;
}

void set_sprite(eng::SceneObject* object, const eng::SpritePtr& sprite) {
  if (auto* image = object ? object->get_component<eng::Image>() : nullptr) image->sprite = sprite;
}
}  // namespace

void item_rantan::describe(eng::ClassBuilder<item_rantan>& c) {
  c.field("Sprites", &item_rantan::Sprites).field("ItemSprites", &item_rantan::ItemSprites);
}

std::string item_rantan::TargetItemName() {
  const std::string fuel = state(kFuel);
  if (fuel.empty() || fuel == "AVAILABLE") return kFuel;
  if (fuel == "USED") return kMatch;
  return "__NONE__";
}

void item_rantan::Select() {
  // Kept in a local because writing "USED" changes the answer: after the fuel is written,
  // TargetItemName returns the match.
  const std::string used = TargetItemName();
  say(used == kFuel ? kFuelBlock : kMatchBlock);
  setItemState("USED", used);
  InitTask("");
}

void item_rantan::NotSelect() {
  if (TargetItemName() == kFuel && FocusItemName() == kMatch) say(kMatchFirstBlock);
}

void item_rantan::InitTask(const std::string& stat) {
  eng::SceneObject* icon = nullptr;
  eng::SceneObject* bar = UI ? UI->find("Itembox") : nullptr;
  // The boxes only: the icon pool beside them holds the lantern until it is taken.
  for (size_t k = 0; bar && !icon && k < bar->child_count(); ++k) {
    eng::SceneObject* box = bar->child(k);
    if (box->name().rfind("box", 0) == 0) icon = box->find_child(std::string(class_name()));
  }
  // The unlit picture is set on every run and replaced only when both states are "USED"; fuel
  // "USED" with match "AVAILABLE" stays at index 0.
  set_sprite(&object(), element(Sprites, 0));
  set_sprite(icon, element(ItemSprites, 0));
  if (state(kFuel) == "USED" && state(kMatch) == "USED") {
    set_sprite(&object(), element(Sprites, 1));
    set_sprite(icon, element(ItemSprites, 1));
  }
  standard(stat);
}

void LanternSupply::describe(eng::ClassBuilder<LanternSupply>& c) {
  c.inject("UpItem", &LanternSupply::UpItem);
}

void LanternSupply::Select() {
  say(block());
  UseDependItem(std::string(class_name()));
  if (upitemController) upitemController->close();
  InitTask("");
  item_rantan* lantern = nullptr;
  for (const char* holder_name : {"Show", "Hiddens"}) {
    eng::SceneObject* holder = UpItem ? UpItem->find_child(holder_name) : nullptr;
    eng::SceneObject* view = holder ? holder->find_child("item_rantan") : nullptr;
    // The search ends at the first holder whose view carries the script, "Show" before "Hiddens".
    if (view && (lantern = view->get_component<item_rantan>())) break;
  }
  if (lantern) lantern->InitTask("");
  if (upitemController) upitemController->open(std::string("item_rantan"));
}

void item_match::collect() {
  eng::SceneObject* pickup = window_object(WinType::E, "w_e_tana/item_match");
  if (!pickup) return;
  if (auto* script = pickup->get_component<get_item_match>()) add(script->MatchObj.get());
  add(pickup);
}

}  // namespace game
