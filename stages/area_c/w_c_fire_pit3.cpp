// The cooking window.
#include "stages/area_c/w_c_fire_pit3.h"

#include "engine/reflect/dispatch.h"
#include "engine/ui/controls/button.h"
#include "frontend/sound/sound_manager.h"
#include "runtime/stage/controllers/game_controller.h"

namespace game {

namespace {
// Handles the dishes put on the net. One table drives it: TargetItemNames lists the accepted items
// from it, and Select finds the used item's row to store its state, show its picture, raise the
// cooking count if the row says so and speak its line. The flame is separate, advanced frame by
// frame in update(), while the fire sound follows OnShow and OnHidden.
constexpr const char* kFireSound = "takibi";

struct Dish {
  const char* item;
  // A pointer to member, so the one constant table serves every instance: Select resolves it
  // against its own object.
  eng::Ref<eng::SceneObject> w_c_fire_pit3::*shown;
  // False for the cold water, which is shown and announced but leaves CookCount alone.
  bool counts;
  const char* block;
};
// What each item put on the net shows and says.
const Dish kDishes[] = {
    {"item_bacon_sandmaker", &w_c_fire_pit3::bacon_sandmaker, true, "STAGE6_ベーコン調理開始"},
    {"item_meat_fry_pan", &w_c_fire_pit3::meat_fry_pan, true, "STAGE6_ステーキ調理開始"},
    {"item_hamaguri_water_hangou", &w_c_fire_pit3::hamaguri_water_hangou, true,
     "STAGE6_はまぐり調理開始"},
    {"item_salmon_gas_burner2", &w_c_fire_pit3::salmon_gas_burner2, true,
     "STAGE6_サーモン調理開始"},
    {"item_cold_water", &w_c_fire_pit3::hot_water, false, "STAGE7_飯盒設置"},
};
}  // namespace

void w_c_fire_pit3::describe(eng::ClassBuilder<w_c_fire_pit3>& c) {
  c.inject("bgmManager", &w_c_fire_pit3::bgmManager)
      .inject("MyFade", &w_c_fire_pit3::MyFade)
      .field("Sprites", &w_c_fire_pit3::Sprites)
      .field("bacon_sandmaker", &w_c_fire_pit3::bacon_sandmaker)
      .field("meat_fry_pan", &w_c_fire_pit3::meat_fry_pan)
      .field("hamaguri_water_hangou", &w_c_fire_pit3::hamaguri_water_hangou)
      .field("salmon_gas_burner2", &w_c_fire_pit3::salmon_gas_burner2)
      .field("hot_water", &w_c_fire_pit3::hot_water)
      .op("OnShow", &w_c_fire_pit3::OnShow)
      .op("OnHidden", &w_c_fire_pit3::OnHidden)
      .op("ActiveHotWater", &w_c_fire_pit3::ActiveHotWater);
}

void w_c_fire_pit3::start() {
  auto* button = get_component<eng::Button>();
  if (!button) return;
  // The click goes through a Ref that is tested first, instead of a bare this pointer.
  eng::Ref<w_c_fire_pit3> self(this);
  button->on_click.add([self] {
    if (w_c_fire_pit3* script = self.get()) script->Checks();
  });
}

void w_c_fire_pit3::update() {
  // The toggle gives an index only when the picture has to change; in the other frames the sprite
  // is left as it is.
  if (auto shown = toggle_.step(engine().time().delta_time(), Sprites.size()))
    flame_frames::show_sprite(object(), flame_frames::at(Sprites, *shown));
}

std::vector<std::string> w_c_fire_pit3::TargetItemNames() {
  std::vector<std::string> names;
  for (const Dish& dish : kDishes) names.emplace_back(dish.item);
  return names;
}

void w_c_fire_pit3::Select() {
  const std::string used = FocusItemName();
  for (const Dish& dish : kDishes) {
    // Item names are unique in the table, so the first match is the only one. A name without a row
    // changes no state and says nothing.
    if (used != dish.item) continue;
    setItemState("USED", used);
    if (eng::SceneObject* shown = (this->*dish.shown).get()) shown->set_active(true);
    if (dish.counts) count_dish();
    if (gameController) gameController->SerifShow(dish.block);
    return;
  }
}

void w_c_fire_pit3::NotSelect() {
  const std::string used = FocusItemName();
  // The mess tin holds only the clams or only the water yet.
  if (used == "item_hamaguri_hangou" || used == "item_water_hangou") {
    if (gameController) gameController->SerifShow("料理未完成");
  }
}

void w_c_fire_pit3::count_dish() {
  eng::SceneObject* root = engine().find("GAME");
  // Without "GAME" or its "Stage6" component there is nothing to count, so both cases leave
  // quietly; only a count that exists but cannot be raised is logged.
  if (!root) return;
  eng::Component* stage6 = root->get_component("Stage6");
  if (!stage6) return;
  // The count is reached by name through reflection, so this window needs no header of the stage-6
  // script. Renaming that property would still compile and show up only as the error below.
  eng::CallResult count = eng::read_property(*stage6, "CookCount");
  const std::optional<int> now = count.done() ? count.value.as<int>() : std::nullopt;
  const eng::Property* property = stage6->class_info().find_property("CookCount");
  // The order of the tests matters: value, property and setter are each checked before the setter
  // is called. A count of 2 is written back as 3.
  if (!now || !property || !property->set || !property->set(*stage6, eng::Value(*now + 1)))
    log().error("w_c_fire_pit3: Stage6.CookCount cannot be raised");
}

void w_c_fire_pit3::OnShow() {
  log().debug("OnShow");
  SoundManager& sound = SoundManager::Instance(engine());
  sound.volumeSE.vol = 1;
  sound.playSE(kFireSound, 99);
}

void w_c_fire_pit3::OnHidden() {
  SoundManager& sound = SoundManager::Instance(engine());
  // Leaving the window also sets the music volume to 0.2; OnShow does not touch it.
  sound.volumeBGM.vol = 0.2f;
  log().debug("OnHidden");
  sound.stopSE(kFireSound);
}

void w_c_fire_pit3::ActiveHotWater(bool shown) {
  if (hot_water) hot_water->set_active(shown);
}

}  // namespace game
