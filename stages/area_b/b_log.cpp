// The log, the cut tree and the tree number.
#include "stages/area_b/b_log.h"

#include "runtime/data/query_manager.h"
#include "runtime/stage/controllers/game_controller.h"

namespace game {

namespace {
// Takes the log from whole to split, then puts the cut log and the tree number in its place. Check
// uses the chainsaw to bring out the "cut" part, whose tap area leads to Check2 and the axe.
// Picking up the cut tree reveals the two page objects, and restore shows the same pair from stage
// 11 on. The tree number takes the mark plate separately.
constexpr int kCutFromStage = 11;

// The cut log and the tree number appear where the log lay.
void show_cut_log(eng::SceneObject* wood, eng::SceneObject* number) {
  for (eng::SceneObject* shown : {wood, number}) {
    if (shown) shown->set_active(true);
  }
}
}  // namespace

void b_log::describe(eng::ClassBuilder<b_log>& c) {
  c.op("OnShow", &b_log::OnShow).op("OnHidden", &b_log::OnHidden);
}

std::vector<ObjectScript::Tap> b_log::taps() {
  return {{"", [this] { Check(); }}, {"cut/atari", [this] { Check2(); }}};
}

void b_log::Check() {
  if (!selected_is("item_chainsaw")) {
    say("丸太共通");
    return;
  }
  consume_carried("item_chainsaw");
  show(own("cut"), true);
  write("item_chainsaw", "USED");
}

void b_log::Check2() {
  if (!selected_is("item_axe")) {
    say("丸太カット");
    return;
  }
  consume_carried("item_axe");
  show(own("cuttree"), true);
  show(own("cut"), false);
  // The firewood window writes USED for the same axe, so USED2 keeps the two uses apart.
  write("item_axe", "USED2");
}

void b_log::restore(const std::string&) {
  if (stage() < kCutFromStage) return;
  show_cut_log(page(WinType::B, "b_wood_re"), page(WinType::B, "b_treenumber"));
  // Stops the log from taking taps, which would otherwise run Check again.
  set_raycast(&object(), false);
}

void get_item_cuttree::Dependencies() {
  if (eng::SceneObject* parent = object().parent()) DeleteObjects.emplace_back(parent);
}

void get_item_cuttree::after_get() {
  show_cut_log(page(WinType::B, "b_wood_re"), page(WinType::B, "b_treenumber"));
}

void w_b_treenumber::start() {
  if (gameController) gameController->AddButton(&object());
  w_item_use_common::start();
}

void w_b_treenumber::InitTask(const std::string&) {
  const bool fixed = queryManager && queryManager->GetObjectData("item_markplate") == "USED";
  if (eng::SceneObject* used = object().find_child("used")) used->set_active(fixed);
}

void w_b_treenumber::Select() {
  if (queryManager) queryManager->UpdObjectData("item_markplate", "USED");
  // Redraws from the stored state, so the write above has to come first.
  InitTask("");
}

}  // namespace game
