// The tarp ground, its window and the built tarp.
#include "stages/area_c/tarp_ground.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "runtime/data/query_manager.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/item_controller.h"

namespace game {

namespace {
// Runs the pole, peg and hammer chain from a tap on the window to the standing tarp on the page.
// The truth lies in the item states kept by the query manager: Select writes "USED", then InitTask
// reads the states back and redraws, so the write has to come first. The window's start() routes
// button clicks to ExternCheck of the two use scripts, and its InitTask lends them their pictures.
// Once the pole stands or the peg is in, they ask for c_tarp_built to be initialised again.
constexpr const char* kPeg = "item_peg";
constexpr const char* kHammer = "item_hammer";
constexpr const char* kPole = "item_tarp_pole";

// Without a query manager the state reads as empty, which tarp::not_set treats like an item not
// yet put into the ground.
std::string read_state(const eng::Ref<QueryManager>& query, const char* key) {
  return query ? query->GetObjectData(key) : std::string();
}

void set_shown(const eng::Ref<eng::SceneObject>& object, bool shown) {
  if (object) object->set_active(shown);
}
}  // namespace

// ---- the page's tarp ground

void c_tarp_ground::describe(eng::ClassBuilder<c_tarp_ground>& c) {
  c.op("CheckExec", &c_tarp_ground::CheckExec);
}

bool c_tarp_ground::CheckExec() {
  // The loop only logs the three states; none of them affects the result.
  for (const char* key : {kPeg, kHammer, kPole}) log().debug(std::string(key) + " " + state(key));
  return true;
}

// ---- the two spots

void tarp_spot::describe(eng::ClassBuilder<tarp_spot>& c) {
  c.op("ExternCheck", &tarp_spot::ExternCheck);
}

void tarp_spot::ExternCheck() {
  // Stage 1 returns before Check(), so no item can be used there. The refusal is spoken only for
  // the item named by the derived script; other selections stay silent.
  if (gameController && gameController->StageNo == 1) {
    if (selected_name() == refused_in_stage1()) say("STAGE1_ペグポールロック");
    return;
  }
  Check();
}

tarp::States tarp_spot::StateCheck() const {
  // The order must follow the fields of tarp::States: peg, hammer, pole. All are strings, so a
  // swap would still compile.
  return {read_state(queryManager, kPeg), read_state(queryManager, kHammer),
          read_state(queryManager, kPole)};
}

std::string tarp_spot::selected_name() const {
  return itemController && itemController->ItemFocusObj ? itemController->ItemFocusObj->name()
                                                        : std::string();
}

void tarp_spot::say(const std::string& block) {
  if (gameController) gameController->SerifShow(block);
}

void tarp_spot::write(const std::string& key, const std::string& value) {
  if (queryManager) queryManager->UpdObjectData(key, value);
}

void event_pole::describe(eng::ClassBuilder<event_pole>& c) {
  c.field("PoleObj1", &event_pole::PoleObj1).field("PoleObj2", &event_pole::PoleObj2);
}

void event_pole::Select() {
  if (TargetItemName() != kPole) return;
  write(kPole, "USED");
  InitTask("");
  const tarp::States s = StateCheck();
  // The states were read after the write, so pole is "USED" by now. A peg that is empty or
  // "AVAILABLE" gives the first line, a "USED" peg the second, and another peg value none.
  if (tarp::not_set(s.peg)) {
    say("STAGE2_ポール使用");
  } else if (s.peg == "USED" && s.pole == "USED") {
    say("STAGE2_ペグポール使用");
  }
}

void event_pole::InitTask(const std::string&) {
  const bool standing = tarp::look(StateCheck()).pole_parts;
  set_shown(PoleObj1, standing);
  for (const auto& part : PoleObj2) set_shown(part, standing);
  if (standing) rebuild_tarp();
}

void event_peg::describe(eng::ClassBuilder<event_peg>& c) {
  c.field("PagObj1", &event_peg::PagObj1).field("PagObj2", &event_peg::PagObj2);
}

void event_peg::Select() {
  // Kept in a local because the target is derived from the states: once the peg is written as
  // "USED", the same call could already answer "item_hammer".
  const std::string target = TargetItemName();
  if (target == kPeg) {
    write(kPeg, "USED");
    InitTask("");
    say(StateCheck().pole != "USED" ? "STAGE2_ペグ使用" : "STAGE2_ペグポール使用");
  } else if (target == kHammer) {
    write(kHammer, "USED");
    InitTask("");
    say("STAGE2_タープ設置完了");
  }
}

void event_peg::NotSelect() {
  // peg_target gives this sentinel when the peg is in and the hammer is carried but the pole is
  // not set, so the hint is for a hammer chosen too early.
  if (selected_name() == kHammer && TargetItemName() == "__NOT_USED_POLE__") {
    say("STAGE2_ハンマー使用");
  }
}

void event_peg::InitTask(const std::string&) {
  const tarp::Look l = tarp::look(StateCheck());
  // The two pictures exclude each other: with the peg "USED", an empty or "AVAILABLE" hammer shows
  // the first and a "USED" hammer the second.
  set_shown(PagObj1, l.peg_in);
  set_shown(PagObj2, l.peg_hammered);
  // The hammered state needs no rebuild, since the built tarp's look depends on pole and peg
  // alone.
  if (l.peg_in) rebuild_tarp();
}

// ---- the window

void w_c_tarp_ground::describe(eng::ClassBuilder<w_c_tarp_ground>& c) {
  c.field("PagObj1", &w_c_tarp_ground::PagObj1)
      .field("PagObj2", &w_c_tarp_ground::PagObj2)
      .field("PoleObj1", &w_c_tarp_ground::PoleObj1)
      .field("PoleObj2", &w_c_tarp_ground::PoleObj2);
}

void w_c_tarp_ground::start() {
  auto bind = [this](const char* child, auto call) {
    eng::SceneObject* spot = object().find_child(child);
    auto* button = spot ? spot->get_component<eng::Button>() : nullptr;
    if (!button) return;
    eng::Ref<eng::SceneObject> self(&object());
    button->on_click.add([self, call] {
      // The use script is looked up at click time, so it need not be on the object yet when
      // start() runs.
      if (self) call(*self);
    });
  };
  bind("peg_atari", [](eng::SceneObject& o) {
    if (auto* peg = o.get_component<event_peg>()) peg->ExternCheck();
  });
  bind("pole_atari", [](eng::SceneObject& o) {
    if (auto* pole = o.get_component<event_pole>()) pole->ExternCheck();
  });
}

void w_c_tarp_ground::InitTask(const std::string& stat) {
  auto* peg = object().get_component<event_peg>();
  auto* pole = object().get_component<event_pole>();
  // The pictures go over before either InitTask runs, because those draw through the use scripts'
  // own fields.
  if (peg) {
    peg->PagObj1 = PagObj1;
    peg->PagObj2 = PagObj2;
  }
  if (pole) {
    pole->PoleObj1 = PoleObj1;
    pole->PoleObj2 = PoleObj2;
  }
  if (peg) peg->InitTask(stat);
  if (pole) pole->InitTask(stat);
}

// ---- the built tarp

void c_tarp_built::describe(eng::ClassBuilder<c_tarp_built>& c) {
  c.field("Sprites", &c_tarp_built::Sprites);
}

std::pair<std::string, std::string> c_tarp_built::ItemStateCheck() const {
  return {read_state(queryManager, kPole), read_state(queryManager, kPeg)};
}

void c_tarp_built::InitTask(const std::string&) {
  const auto [pole, peg] = ItemStateCheck();
  // The hammer is passed as empty because it has no influence on built or built_sprite.
  const tarp::Look l = tarp::look({peg, "", pole});
  object().set_active(l.built);
  auto* image = object().get_component<eng::Image>();
  // A sprite number of -1 keeps the current picture. With the pole "USED", an "AVAILABLE" peg
  // gives 0 and a "USED" peg gives 1.
  if (!l.built || !image || l.built_sprite < 0) return;
  const size_t k = static_cast<size_t>(l.built_sprite);
  image->sprite = k < Sprites.size() ? Sprites[k] : nullptr;
}

}  // namespace game
