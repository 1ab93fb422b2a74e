// The lantern chain of screen C.
#include "stages/area_c/c_lantern.h"

#include "engine/ui/controls/button.h"
#include "runtime/data/query_manager.h"
#include "runtime/stage/controllers/game_controller.h"

namespace game {

namespace {
// Works out the lantern's pictures and the next item it accepts from three saved item states,
// which are read afresh from the query manager for each question. In the stand's window a
// successful use writes USED, redraws the window and then asks for the init of `c_lantern_light`,
// so the write must come before both redraws. The screen's lantern reads the same states and shows
// nothing, the unlit or the lit picture. The decoration's tap area stands apart and looks only at
// the stage number.
bool untouched_or_carried(const std::string& s) {
  return s.empty() || s == "AVAILABLE";
}

// Without a query manager all three states are empty, which later reads as nothing hung.
LanternStates read_states(QueryManager* query) {
  if (!query) return {};
  return {query->GetObjectData("item_rantan"), query->GetObjectData("item_fuel"),
          query->GetObjectData("item_match")};
}
}  // namespace

// Order of the checks carries the puzzle's rules. With rantan AVAILABLE and fuel USED, an empty or
// AVAILABLE match gives kHangLater, and a USED match gives item_rantan.
std::string LanternStates::stand_target() const {
  if (rantan == "AVAILABLE") {
    // A lantern filled in its close-up may be hung only once it is lit.
    if (untouched_or_carried(fuel)) return "item_rantan";
    if (fuel != "USED") return w_c_lantern_stand::kNone;
    if (match == "USED") return "item_rantan";
    if (untouched_or_carried(match)) return w_c_lantern_stand::kHangLater;
    return w_c_lantern_stand::kNone;
  }
  // Once hung, the lantern takes oil before the match: a carried match is accepted only when fuel
  // is already USED.
  if (rantan == "USED") {
    if (fuel == "AVAILABLE") return "item_fuel";
    if (fuel == "USED" && match == "AVAILABLE") return "item_match";
  }
  return w_c_lantern_stand::kNone;
}

// Fuel plays no part here: rantan USED with match AVAILABLE gives 2 whether or not oil is in. The
// result must stay within 1 to 3, since InitTask subtracts 1 and indexes an array with it.
int LanternStates::stand_picture() const {
  if (rantan != "USED") return 1;
  if (untouched_or_carried(match)) return 2;
  return match == "USED" ? 3 : 1;
}

// Stricter than the stand's picture, as fuel counts too: USED, USED, AVAILABLE gives 1, but a USED
// match with fuel still AVAILABLE gives 0.
int LanternStates::screen_picture() const {
  if (rantan != "USED") return 0;
  if (all_used()) return 2;
  const bool fuel_known = untouched_or_carried(fuel) || fuel == "USED";
  return fuel_known && untouched_or_carried(match) ? 1 : 0;
}

void w_c_lantern_stand::describe(eng::ClassBuilder<w_c_lantern_stand>& c) {
  c.field("Stand1", &w_c_lantern_stand::Stand1)
      .field("Stand2", &w_c_lantern_stand::Stand2)
      .field("Stand3", &w_c_lantern_stand::Stand3);
}

LanternStates w_c_lantern_stand::states() const {
  return read_states(queryManager.get());
}

void w_c_lantern_stand::InitTask(const std::string&) {
  eng::SceneObject* stands[] = {Stand1.get(), Stand2.get(), Stand3.get()};
  for (eng::SceneObject* stand : stands) {
    if (stand) stand->set_active(false);
  }
  if (eng::SceneObject* shown = stands[states().stand_picture() - 1]) shown->set_active(true);
}

void w_c_lantern_stand::Select() {
  // Keep the target from before the write; asked again afterwards, TargetItemName would go by the
  // new states and could name the next item.
  const std::string target = TargetItemName();
  if (target == "item_fuel" && gameController) gameController->SerifShow("STAGE5_オイル使用");
  setItemState("USED", target);
  InitTask("");
  ExecObjectInit(WinType::C, "c_lantern_light", "");
  // The states are read again after the write, so the closing line belongs to the use that
  // completes the set.
  if (states().all_used() && gameController) gameController->SerifShow("STAGE5_ランタン設置");
}

// Only two refusals have a line: oil is still needed, or the filled lantern is not lit yet. Other
// targets pass silently.
void w_c_lantern_stand::NotSelect() {
  const std::string target = TargetItemName();
  if (!gameController) return;
  if (target == "item_fuel")
    gameController->SerifShow("STAGE5_マッチ使用禁止");
  else if (target == kHangLater)
    gameController->SerifShow("STAGE5_吊り下げ禁止");
}

void c_lantern_light::describe(eng::ClassBuilder<c_lantern_light>& c) {
  c.field("LanternNone", &c_lantern_light::LanternNone);
}

void c_lantern_light::InitTask(const std::string&) {
  // Both pictures go off first, so picture 0 leaves nothing showing and a change from 1 to 2 never
  // shows both.
  if (LanternNone) LanternNone->set_active(false);
  object().set_active(false);
  const int picture = read_states(queryManager.get()).screen_picture();
  if (picture == 1 && LanternNone) LanternNone->set_active(true);
  if (picture == 2) object().set_active(true);
}

void c_lantern_atari::describe(eng::ClassBuilder<c_lantern_atari>& c) {
  c.inject("gameController", &c_lantern_atari::gameController);
}

void c_lantern_atari::start() {
  auto* button = get_component<eng::Button>();
  if (!button) return;
  // The handler checks this reference on each click before using the script, and reads the stage
  // then, not at start.
  eng::Ref<c_lantern_atari> self(this);
  button->on_click.add([self] {
    if (!self || !self->gameController) return;
    self->gameController->SerifShow(self->gameController->StageNo < 5 ? "STAGE5_ランタン飾り0"
                                                                      : "STAGE5_ランタン飾り1");
  });
}

}  // namespace game
