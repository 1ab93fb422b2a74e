// Stage 6's script.
#include "stages/stage/stage6.h"

#include <deque>

#include "frontend/ui/my_fade.h"
#include "runtime/objects/object_script_helpers.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/serif_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"
#include "stages/area_c/w_c_fire_pit3.h"

namespace game {

namespace {

// Every occurrence of `from` in `text` replaced by `to`.
std::string replace_all(std::string text, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a `to` that contains `from` is not replaced
  // again. `from` must not be empty: an empty string matches at every position and the loop would
  // not end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

void Stage6::describe(eng::ClassBuilder<Stage6>& c) {
  c.inject("serifController", &Stage6::serifController)
      .inject("upwinController", &Stage6::upwinController)
      .inject("gameController", &Stage6::gameController)
      .inject("itemController", &Stage6::itemController)
      .inject("MyFade", &Stage6::MyFade)
      .inject("DenyScreen", &Stage6::DenyScreen)
      .property("CookCount", &Stage6::CookCount)
      .op("ScreenOffset", &Stage6::ScreenOffset)
      .op("SerifShowBeginrow", &Stage6::SerifShowBeginrow)
      .op("CookBacon", &Stage6::CookBacon)
      .op("CookMeat", &Stage6::CookMeat)
      .op("CookSalmon", &Stage6::CookSalmon)
      .op("CookHamaguri", &Stage6::CookHamaguri)
      .op("CheckCookCount", &Stage6::CheckCookCount)
      .op("CompleteCook", &Stage6::CompleteCook)
      .op("GetGas", &Stage6::GetGas)
      .op("End1", &Stage6::End1);
  bind_dialogue_messages(c);
}

std::string Stage6::DishPhrase(int count) {
  switch (count) {
    case 1:
      return "第1道就做";
    case 2:
      return "第2道就做";
    case 3:
      return "第3道就做";
    case 4:
      return "最后就做";
    // With a count such as 0 or 5 the placeholder is simply cut out of the line.
    default:
      return "";
  }
}

void Stage6::start() {
  if (serifController) serifController->PrepareHidden();
  UI = engine().find("UI");
  FadeViewObj = StageFrame::find_fade_view(engine());
}

void Stage6::ScreenOffset() { StageFrame::place_view(*this, 0, 3, kMoveDelay); }

// Rewrites the queued lines before the first is shown. With `CookCount` 2, a line holding
// "${replace}" gets "第2道就做" in its place, at every occurrence.
void Stage6::SerifShowBeginrow() {
  if (!serifController) return;
  std::deque<std::string> lines = serifController->ReadQueue();
  bool placeholder = false;
  for (const std::string& line : lines) placeholder |= line.find(kPlaceholder) != std::string::npos;
  // Blocks without the placeholder leave the queue unwritten.
  if (!placeholder) return;
  const std::string phrase = DishPhrase(CookCount);
  std::deque<std::string> replaced;
  // Every line is copied, changed or not, because the write below hands over the whole queue in
  // its original order.
  for (const std::string& line : lines) replaced.push_back(replace_all(line, kPlaceholder, phrase));
  serifController->WriteQueue(std::move(replaced));
}

void Stage6::CookBacon() { cook({&w_c_fire_pit3::bacon_sandmaker, "item_cooked_bacon"}); }
void Stage6::CookMeat() { cook({&w_c_fire_pit3::meat_fry_pan, "item_cooked_meat"}); }
void Stage6::CookSalmon() { cook({&w_c_fire_pit3::salmon_gas_burner2, "item_cooked_salmon"}); }
void Stage6::CookHamaguri() {
  cook({&w_c_fire_pit3::hamaguri_water_hangou, "item_cooked_hamaguri"});
}

// Blocks taps at once, before the wait begins, so a second dish cannot be tapped while this one
// runs; `finish_cooking` lifts the block.
void Stage6::cook(const Dish& dish) {
  if (DenyScreen) DenyScreen->set_active(true);
  start_routine(cooking(dish));
}

// `dish` is taken by value because the coroutine outlives the temporary that `CookBacon` and its
// siblings pass to `cook`; a reference would dangle after the wait.
eng::Routine Stage6::cooking(Dish dish) {
  co_await eng::wait_seconds(kCookWaitSeconds);
  myFade* overlay = MyFade.get();
  if (!overlay) {
    // The sequence must still end, or the stage could not be finished.
    log().error(std::string("Stage6: no fade overlay; ") + dish.cooked_item + " is given without the fade");
    finish_cooking(dish);
    co_return;
  }
  // The fade callbacks run over later frames, when the script or the overlay may be gone, so they
  // hold refs and check them each time.
  eng::Ref<Stage6> self(this);
  eng::Ref<myFade> ref(overlay);
  overlay->ismyFadeEnd = false;
  overlay->object().set_active(true);
  overlay->speed = StageFrame::kOverlaySpeed;
  overlay->fadechain = true;
  // Runs when the screen is dark. Here "fade in" means towards dark and "fade out" back to clear.
  overlay->onCompleteFadeIn = [self, ref, dish] {
    myFade* dark = ref.get();
    if (!dark) return;
    dark->ismyFadeEnd = false;
    dark->speed = StageFrame::kOverlaySpeed;
    dark->fadechain = true;
    // The window closes while the overlay hides it, so the player does not see it vanish.
    if (Stage6* script = self.get(); script && script->upwinController)
      script->upwinController->pop();
    // Installed before the fade-out is switched on below, so the dish is given only once the
    // picture is clear again.
    dark->onCompleteFadeOut = [self, ref, dish] {
      if (myFade* clear = ref.get()) {
        clear->fadechain = false;
        clear->ismyFadeEnd = true;
        // An active overlay is no longer needed once clear; it goes before the item is given.
        clear->object().set_active(false);
      }
      if (Stage6* script = self.get()) script->finish_cooking(dish);
    };
    dark->isFadeOut = true;
    dark->isFadeIn = false;
  };
  overlay->isFadeOut = false;
  overlay->isFadeIn = true;
}

// Shared end of both paths through `cooking`, with the fade and without it. Each step checks its
// own reference, so a missing window controller does not keep the item from being given.
void Stage6::finish_cooking(const Dish& dish) {
  if (DenyScreen) DenyScreen->set_active(false);
  if (upwinController) {
    // The cooking window may hang under the shown windows or, once popped, in its group of type C,
    // so both holders are searched.
    hide_dish_on(upwinController->Show.get(), dish);
    hide_dish_on(object_scripts::window_group(upwinController.get(), item_common::WinType::C),
                 dish);
  }
  if (itemController) itemController->ItemGet(std::string(dish.cooked_item), {}, true);
}

// Looks only at direct children of `holder` and skips those without the cooking window's script; a
// null holder is ignored.
void Stage6::hide_dish_on(eng::SceneObject* holder, const Dish& dish) {
  if (!holder) return;
  for (const auto& child : holder->children()) {
    auto* window = child->get_component<w_c_fire_pit3>();
    if (!window) continue;
    // `dish.dish_object` is a pointer to member: it picks which of the window's dish references to
    // read, such as `bacon_sandmaker` for bacon.
    if (eng::SceneObject* dish_object = (window->*dish.dish_object).get())
      dish_object->set_active(false);
  }
}

void Stage6::CheckCookCount() {
  std::string key = kCookedBlock;
  // Fills the count into the block name: 2 gives "STAGE6_2品目完成". `kCookedBlock` must keep its
  // "{0}", because `replace` throws when `find` returns npos.
  key.replace(key.find("{0}"), 3, std::to_string(CookCount));
  if (gameController) gameController->SerifShow(key);
}

void Stage6::CompleteCook() {
  if (gameController) gameController->SerifShow(kAfterCookingBlock);
}

void Stage6::GetGas() {
  if (itemController) itemController->ItemGet(std::string(kGasBurner), {}, true);
}

void Stage6::End1() {
  // No action follows the darkening, so the view just stays opaque.
  if (eng::SceneObject* view = FadeViewObj.get()) StageFrame::darken_fade_view(*view, nullptr);
}

}  // namespace game
