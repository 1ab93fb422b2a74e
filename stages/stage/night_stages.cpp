// The night stages' scripts.
#include "stages/stage/night_stages.h"

#include "engine/reflect/dispatch.h"
#include "engine/ui/image.h"
#include "frontend/ui/my_fade.h"
#include "runtime/data/query_manager.h"
#include "runtime/objects/object_script_helpers.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/serif_controller.h"
#include "runtime/stage/controllers/upitem_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"
#include "runtime/stage/fade/fade_manager.h"
#include "stages/area_b/w_item_tablet.h"
#include "stages/area_c/w_c_fire_pit2.h"

namespace game {

namespace {

using WinType = item_common::WinType;
// Handed to place_view by stages 9 and 10.
constexpr double kMoveDelay = 0.1;
constexpr int kTentSection = 3;
// Screen C, the campfire in front of the tent, is row 2 of section 0.
constexpr int kCampfireRow = 2;

// A missing director drops the block silently, so callers need no test of their own.
void say(const eng::Ref<GameController>& director, const char* block) {
  if (GameController* shown = director.get()) shown->SerifShow(block);
}

// The stage root's pager, or nothing when a link is missing.
void on_pager(const eng::Component& script, const std::function<void(ScreenController&)>& step) {
  // The step runs before this returns or not at all, so it may safely use the caller's locals.
  if (ScreenController* pager = StageFrame::pager(script)) step(*pager);
}

// The night stages 12 and 13 start in the tent, without rain.
void start_in_tent(const eng::Component& script, const eng::Ref<GameController>& director) {
  // The two steps are independent: without a director the view still moves to the tent.
  if (director) director->RainActive(false);
  on_pager(script, [](ScreenController& pager) { pager.ScrollSnapReload(kTentSection); });
}

// The first script of `object` whose class is `class_name`, or null.
eng::Component* script_of(eng::SceneObject* object, const char* class_name) {
  if (!object) return nullptr;
  // Matching by class name reaches scripts whose type is not included here, such as the candle's.
  for (const auto& component : object->components())
    if (component->class_info().is_a(class_name)) return component.get();
  return nullptr;
}

}  // namespace

// ---- stage 7

void Stage7::describe(eng::ClassBuilder<Stage7>& c) {
  c.inject("c_fire_pit", &Stage7::c_fire_pit)
      .inject("serifController", &Stage7::serifController)
      .op("End1", &Stage7::End1);
  bind_dialogue_messages(c);
}

void Stage7::start() {
  if (serifController) serifController->PrepareHidden();
  // c_fire_pit is held as a plain Component, so its method has to be called by name.
  if (c_fire_pit) eng::call(c_fire_pit, "Fire2");
}

// ---- stage 8

void Stage8::describe(eng::ClassBuilder<Stage8>& c) {
  c.inject("serifController", &Stage8::serifController)
      .inject("gameController", &Stage8::gameController)
      .op("ScreenOffset", &Stage8::ScreenOffset)
      .op("OyuGet", &Stage8::OyuGet);
  bind_clear_message(c);
}

void Stage8::start() {
  if (serifController) serifController->PrepareHidden();
}

void Stage8::OyuGet() { say(gameController, "STAGE8_コーヒーミル"); }

// ---- stage 9

void Stage9::describe(eng::ClassBuilder<Stage9>& c) {
  c.inject("MyFade", &Stage9::MyFade)
      .inject("gameController", &Stage9::gameController)
      .inject("upwinController", &Stage9::upwinController)
      .op("ScreenOffset", &Stage9::ScreenOffset)
      .op("GoToCar", &Stage9::GoToCar)
      .op("GoToBoard", &Stage9::GoToBoard)
      .op("WatchBoard", &Stage9::WatchBoard);
  bind_clear_message(c);
}

void Stage9::ScreenOffset() { StageFrame::place_view(*this, 0, 3, kMoveDelay); }

void Stage9::GoToCar() {
  // The fade's steps can run after this call has returned, so they hold a Ref to the stage and
  // test it before each use.
  eng::Ref<Stage9> self(this);
  // The first step moves the view to row 1 and the second starts the dialogue, which keeps the
  // talk behind the move.
  StageFrame::fade(
      MyFade.get(), [self] { if (self) on_pager(*self, [](ScreenController& p) { p.MoveRow(1); }); },
      [self] { if (self) say(self->gameController, "STAGE9_車鍵なし初回"); });
}

void Stage9::GoToBoard() {
  eng::Ref<Stage9> self(this);
  StageFrame::fade(
      MyFade.get(),
      [self] { if (self) on_pager(*self, [](ScreenController& p) { p.ScrollSnapReload(1); }); },
      [self] { if (self) say(self->gameController, "STAGE9_ボードへ移動"); });
}

void Stage9::WatchBoard() {
  if (upwinController) upwinController->push("e_memo", "w_", false, "", "E");
}

// ---- stage 10

void Stage10::describe(eng::ClassBuilder<Stage10>& c) {
  c.inject("upwinController", &Stage10::upwinController)
      .inject("gameController", &Stage10::gameController)
      .op("ScreenOffset", &Stage10::ScreenOffset)
      .op("st10Start", &Stage10::st10Start)
      .op("st10Fadeout", &Stage10::st10Fadeout);
  bind_clear_message(c);
}

void Stage10::start() {
  // Looked up once and kept, because st10Fadeout relies on the result.
  FirePit2Obj = object_scripts::reference_window(upwinController.get(), WinType::C, "w_c_fire_pit2");
  // A missing window and a window without the script both leave FirePit null, so one log line
  // covers both.
  FirePit = FirePit2Obj ? FirePit2Obj->get_component<w_c_fire_pit2>() : nullptr;
  if (!FirePit) log().error("Stage10: no w_c_fire_pit2 in WinC");
}

void Stage10::ScreenOffset() { StageFrame::place_view(*this, 0, 3, kMoveDelay); }

void Stage10::st10Start() {
  // The stage opens on the kitchen, while the fire's window lies with area C and a push takes
  // windows from the shown area's group: the view goes to the campfire first.
  if (upwinController && upwinController->currentScreen != "C") {
    // Skipped when area C is already current, so the view does not jump. The push has to stay
    // below this move.
    on_pager(*this, [](ScreenController& pager) { pager.MoveRow(kCampfireRow); });
  }
  if (upwinController) upwinController->push("w_c_fire_pit2");
  say(gameController, "STAGE10_焚き火が弱く");
}

void Stage10::st10Fadeout() {
  // Does nothing when start found no script.
  if (FirePit) FirePit->st10FadeOut();
}

// ---- stage 11

void Stage11::describe(eng::ClassBuilder<Stage11>& c) {
  c.inject("upwinController", &Stage11::upwinController)
      .inject("itemController", &Stage11::itemController)
      .property("DeleteObjects", &Stage11::DeleteObjects)
      .op("ScreenOffset", &Stage11::ScreenOffset)
      .op("powerOn", &Stage11::powerOn)
      .op("getTablet", &Stage11::getTablet);
  bind_clear_message(c);
}

void Stage11::start() {
  TabletObj =
      object_scripts::reference_window(upwinController.get(), WinType::B, "w_b_car_door/item_tablet");
  // Appended to the list, not assigned, so entries already set through the DeleteObjects property
  // stay.
  if (TabletObj) DeleteObjects.push_back(TabletObj);
  else log().error("Stage11: no WinB/w_b_car_door/item_tablet");
}

void Stage11::powerOn() {
  eng::SceneObject* tablet = TabletObj.get();
  eng::Image* image = tablet ? tablet->get_component<eng::Image>() : nullptr;
  auto* script = tablet ? tablet->get_component<w_item_tablet>() : nullptr;
  // The lit picture belongs to the tablet's own script; only the sprite of its Image changes. If
  // the tablet, the Image or the script is missing, the picture stays as it is.
  if (image && script) image->sprite = script->PowerOnSprite;
}

void Stage11::getTablet() {
  // The list holds the tablet only after start has run, so this event must come later than the
  // first frame.
  if (itemController) itemController->ItemGet(std::string("item_tablet"), DeleteObjects, true);
}

// ---- stage 12

void Stage12::describe(eng::ClassBuilder<Stage12>& c) {
  c.inject("MyFade", &Stage12::MyFade)
      .inject("gameController", &Stage12::gameController)
      .inject("upwinController", &Stage12::upwinController)
      .inject("upitemController", &Stage12::upitemController)
      .op("ScreenOffset", &Stage12::ScreenOffset)
      .op("ReadBook", &Stage12::ReadBook);
  bind_clear_message(c);
}

void Stage12::ScreenOffset() { start_in_tent(*this, gameController); }

void Stage12::ReadBook() {
  eng::Ref<Stage12> self(this);
  StageFrame::fade(
      MyFade.get(),
      [self] {
        // One test covers the whole step, since both controllers are reached through the stage.
        if (!self) return;
        // The item view and all windows are closed in the first step, so the block in the second
        // one starts on a clear screen.
        if (self->upitemController) self->upitemController->close();
        if (self->upwinController) self->upwinController->popall();
      },
      [self] { if (self) say(self->gameController, "STAGE12_本読み終わり"); });
}

// ---- stage 13

void Stage13::describe(eng::ClassBuilder<Stage13>& c) {
  // The strings are the names that links and dialogue calls use. They can differ from the members,
  // as "QueryManager" does from queryManager, so renaming a member must leave its string alone.
  c.inject("MyFade", &Stage13::MyFade)
      .inject("gameController", &Stage13::gameController)
      .inject("upwinController", &Stage13::upwinController)
      .inject("QueryManager", &Stage13::queryManager)
      .inject("screenController", &Stage13::screenController)
      .op("ScreenOffset", &Stage13::ScreenOffset)
      .op("LightUpOpen", &Stage13::LightUpOpen)
      .op("LightUpFire", &Stage13::LightUpFire)
      .op("LightUpClose", &Stage13::LightUpClose)
      .op("AreaCheck", &Stage13::AreaCheck)
      .op("PrepareSleep", &Stage13::PrepareSleep)
      .op("End", &Stage13::End);
  bind_clear_message(c);
}

void Stage13::ScreenOffset() { start_in_tent(*this, gameController); }

void Stage13::LightUpOpen() {
  if (upwinController) upwinController->push("w_g_color_candle");
  // Stored whether or not the window could be pushed.
  if (queryManager) queryManager->UpdObjectData("g_torch_candle", "TORCH");
}

void Stage13::LightUpFire() {
  if (!upwinController) return;
  // The candle window is shown, or parked in the tent's group.
  eng::SceneObject* group = object_scripts::window_group(upwinController.get(), WinType::G);
  // The shown window is searched first, then the group; either holder may be null and is then
  // passed over.
  for (eng::SceneObject* holder : {upwinController->Show.get(), group}) {
    eng::SceneObject* candle = holder ? holder->find_child("w_g_color_candle") : nullptr;
    if (!candle) continue;
    if (eng::Component* script = script_of(candle, "w_g_color_candle")) eng::call(*script, "Torch");
    // Stops at the first candle found, even one without the script, so at most one candle gets the
    // call.
    return;
  }
}

void Stage13::LightUpClose() {
  if (upwinController) upwinController->pop();
}

void Stage13::AreaCheck() {
  // In section 3 the player is already in the tent and the bed block starts at once. In any other
  // section, say 1, or without a screen controller, the fade below goes to the tent first.
  if (screenController && screenController->currentSection == kTentSection) {
    PrepareSleep();
    return;
  }
  eng::Ref<Stage13> self(this);
  StageFrame::fade(
      MyFade.get(),
      [self] {
        if (!self) return;
        // Same result as start_in_tent, but done inside the fade's first step.
        if (self->gameController) self->gameController->RainActive(false);
        on_pager(*self, [](ScreenController& p) { p.ScrollSnapReload(kTentSection); });
      },
      [self] { if (self) self->PrepareSleep(); });
}

void Stage13::PrepareSleep() { say(gameController, "STAGE13_就寝"); }

void Stage13::End() {
  // The flag first: leaving during the fade keeps the clear.
  if (queryManager) queryManager->SetStageClearFlg(13);
  // The scene change does not depend on the query manager: without one the ending still loads, but
  // no clear is stored.
  FadeManager::Instance(engine()).LoadScene("EndingScene", 1.0f);
}

}  // namespace game
