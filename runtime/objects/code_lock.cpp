// The code-lock shape and the lock guard.
#include "runtime/objects/code_lock.h"

#include "engine/assets/sprites.h"
#include "engine/reflect/dispatch.h"
#include "runtime/data/main_controller.h"
#include "runtime/data/query_manager.h"
#include "runtime/objects/object_script_helpers.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/upitem_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

namespace scripts = object_scripts;

// Turns the table answered by a member's `rule` into the preconditions, digits, button sound and
// symbol pictures of the input panel, and supplies the shared steps of an opening. The table is
// fetched afresh by each of the two setup hooks. Lookups by area or close-up log a miss and answer
// null, which `show` and `reinit` accept, so a result can be passed straight on. `LockGuard` only
// reads the saved state of its key.
void CodeLock::setConditions() {
  const Rule wanted = rule();
  if (wanted.preconditions.empty()) conditions.Add("none", "");
  for (const auto& [key, state] : wanted.preconditions) conditions.Add(key, state);
}

void CodeLock::_Inputbox_setup_complete() {
  auto* panel = get_component<InputBox>();
  if (!panel) return;
  const Rule wanted = rule();
  // The shorter list sets the end: three digits for four answers fill slots 0 to 2 and leave slot
  // 3 as the panel had it. The panel must have sized `answers` before this hook runs.
  for (size_t i = 0; i < wanted.code.size() && i < panel->answers.size(); ++i)
    panel->answers[i] = wanted.code[i];
  if (wanted.sound) panel->se_type = *wanted.sound;
  // The lock's own pictures go in before any load is requested, so that a loaded picture for the
  // same slot replaces them and not the other way round.
  const std::vector<eng::SpritePtr> own = own_symbols();
  for (size_t slot = 0; slot < own.size() && slot < panel->AddressSprites.size(); ++slot)
    panel->AddressSprites[slot] = own[slot];
  // Each picture lands in its own slot whenever its load completes; the panel counts what is there.
  eng::Ref<InputBox> target(panel);
  for (size_t slot = 0; slot < wanted.pictures.size(); ++slot) {
    engine().service<eng::Sprites>().load_async(
        wanted.pictures[slot], [target, slot](eng::SpritePtr sprite) {
          // The panel may be gone when the load ends, and a null sprite leaves the slot as it was.
          InputBox* box = target.get();
          if (box && sprite && slot < box->AddressSprites.size())
            box->AddressSprites[slot] = sprite;
        });
  }
}

void CodeLock::InitTask(const std::string& stat) {
  if (stat == "OPEN") restore_open();
}

void CodeLock::write(const std::string& key, const std::string& state) {
  if (queryManager) queryManager->UpdObjectData(key, state);
}

void CodeLock::sound_open() {
  MainController::PlaySE_mokuzai_open(engine());
}

void CodeLock::pop() {
  if (upwinController) upwinController->pop();
}

eng::SceneObject* CodeLock::missing(const std::string& where, const std::string& path) {
  log().error(class_name() + ": no object " + where + "/" + path);
  return nullptr;
}

eng::SceneObject* CodeLock::win_obj(WinType area, const std::string& path) {
  eng::SceneObject* found = scripts::reference_window(upwinController.get(), area, path);
  return found ? found : missing("Win" + scripts::area_letter(area), path);
}

eng::SceneObject* CodeLock::page_obj(WinType area, const std::string& path) {
  eng::SceneObject* page = scripts::screen_from_settings(screenController.get(), area);
  eng::SceneObject* found = page ? page->find(path) : nullptr;
  return found ? found : missing(scripts::area_letter(area), path);
}

void CodeLock::show(eng::SceneObject* object, bool shown) {
  if (object) object->set_active(shown);
}

eng::SceneObject* CodeLock::closeup_view(const std::string& name) {
  if (upitemController) {
    for (eng::SceneObject* holder :
         {upitemController->Show.get(), upitemController->Hiddens.get()}) {
      if (eng::SceneObject* found = holder ? holder->find_child(name) : nullptr) return found;
    }
  }
  return missing("UpItem", name);
}

void CodeLock::reinit(eng::SceneObject* object) {
  if (object) eng::send_to_all(*object, "InitTask", {std::string()});
}

void LockGuard::describe(eng::ClassBuilder<LockGuard>& c) {
  // The area screen finds `CheckExec` by this text. Under another name it would count as a missing
  // hook, which answers true even for an opened lock.
  c.op("CheckExec", &LockGuard::CheckExec).op("StateCheck", &LockGuard::StateCheck);
}

std::string LockGuard::StateCheck() const {
  return queryManager ? queryManager->GetObjectData(key()) : std::string();
}

bool LockGuard::CheckExec() {
  // Without a query manager the state is the empty text, so the answer is true and the lock window
  // may open.
  return StateCheck() != "OPEN";
}

}  // namespace game
