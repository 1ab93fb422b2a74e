// The container rules and their table.
#include "areas/containers/container.h"

#include "runtime/data/query_manager.h"
#include "runtime/objects/object_script_helpers.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

// Derives what a container shows from saved states instead of remembering it, so the same call
// serves a stage start and a fresh unlocking. The shared `InitTask` does the work from the `Rule`
// each subclass supplies through the macro table. The `CheckExec` methods answer a tap separately:
// they either let it go on with true, or return false after playing a line or pushing a window
// themselves.
void Container::InitTask(const std::string& /*stat*/) {
  const Rule wanted = rule();
  // Filled in the order of the object's children, not of the rule's names, so the "opened" picture
  // must stand before the content picture in the scene for front and back below to be right.
  std::vector<eng::SceneObject*> pictures;
  for (const auto& child : object().children()) {
    if (!child) continue;
    for (const auto& name : wanted.children)
      if (child->name() == name) pictures.push_back(child.get());
  }
  // Everything is hidden first, so a closed lock or a missing query manager leaves the container
  // looking shut, even after an earlier call showed it open.
  for (eng::SceneObject* picture : pictures) picture->set_active(false);
  if (!queryManager || queryManager->GetObjectData(wanted.lock_key) != "OPEN") return;
  // A rule without a content key, such as that of `w_g_bag`, yields an empty string and so takes
  // the branch that shows every picture.
  const std::string content =
      wanted.content_key ? queryManager->GetObjectData(*wanted.content_key) : std::string();
  // For `g_bag` with its lock "OPEN", an empty `item_book` shows bag and book, while "AVAILABLE"
  // shows the bag alone; a state outside these cases leaves both hidden.
  if (content.empty()) {
    for (eng::SceneObject* picture : pictures) picture->set_active(true);
  } else if ((content == "AVAILABLE" || content == "USED") && !pictures.empty()) {
    // Opened and emptied: the opened picture without its content.
    pictures.front()->set_active(true);
    pictures.back()->set_active(false);
  }
}

void TentContainer::describe(eng::ClassBuilder<TentContainer>& c) {
  c.op("CheckExec", &TentContainer::CheckExec);
}

bool TentContainer::CheckExec() {
  // A missing query manager counts as dark, so the tap is refused then too.
  if (queryManager && queryManager->GetObjectData("g_rousoku") == "TORCH") return true;
  if (gameController) gameController->SerifShow(kDarkBlock);
  return false;
}

// The tapped object and its window are separate rows with the same lock key: `g_bag` and `w_g_bag`
// both read `g_bag_inputbox`, so one lock opens both.
#define TIVU_CONTAINER_SPEC(Name, Opened, Content, Lock, ContentKey) \
  Container::Rule Name::rule() const {                               \
    return {{Opened, Content}, Lock, ContentKey};                    \
  }

TIVU_CONTAINER_SPEC(g_bag, "opened", "book_obj", "g_bag_inputbox", "item_book")
TIVU_CONTAINER_SPEC(g_duralumin, "opened", "markplate_obj", "g_duralumin_inputbox",
                    "item_markplate")
TIVU_CONTAINER_SPEC(g_mangetsu_obj_box, "opened", "mangetsu_obj", "g_mangetsu_obj_box_inputbox",
                    "item_mangetsu_obj")
TIVU_CONTAINER_SPEC(g_sleepingbag_case, "opened", "sleepingbag_obj", "g_sleepingbag_case_inputbox",
                    "item_sleepingbag")
TIVU_CONTAINER_SPEC(f_greenbox, "opened", "item_handle_obj", "f_greenbox_inputbox", "item_handle")
TIVU_CONTAINER_SPEC(w_f_greenbox, "opened", "item_handle", "f_greenbox_inputbox", "item_handle")
TIVU_CONTAINER_SPEC(w_g_duralumin, "opened", "item_markplate", "g_duralumin_inputbox",
                    "item_markplate")
TIVU_CONTAINER_SPEC(w_g_sleepingbag_case, "opened", "item_sleepingbag",
                    "g_sleepingbag_case_inputbox", "item_sleepingbag")
TIVU_CONTAINER_SPEC(w_g_bag, "opened", "item_book", "g_bag_inputbox", std::nullopt)
TIVU_CONTAINER_SPEC(w_g_mangetsu_obj_box, "opened", "item_mangetsu_obj",
                    "g_mangetsu_obj_box_inputbox", std::nullopt)

void w_f_car_obj::describe(eng::ClassBuilder<w_f_car_obj>& c) {
  c.field("Opened", &w_f_car_obj::Opened).field("Rebar", &w_f_car_obj::Rebar);
}

void w_f_car_obj::InitTask(const std::string& /*stat*/) {
  const bool open = queryManager && queryManager->GetObjectData("f_car_obj_inputbox") == "OPEN";
  // Both parts follow the lock alone; whether the rebar was taken is not looked at here.
  for (eng::SceneObject* part : {Opened.get(), Rebar.get()})
    if (part) part->set_active(open);
}

void e_hard_case::describe(eng::ClassBuilder<e_hard_case>& c) {
  c.field("OpenedCase", &e_hard_case::OpenedCase).op("CheckExec", &e_hard_case::CheckExec);
}

void e_hard_case::InitTask(const std::string& stat) {
  eng::SceneObject* opened = OpenedCase.get();
  if (!opened) return;
  opened->set_active(stat == "OPEN");
  // The fuel is only ever hidden here, never shown again.
  if (IsCompleteUsed("item_fuel")) {
    if (eng::SceneObject* fuel = opened->find_child("fuel")) fuel->set_active(false);
  }
}

bool e_hard_case::CheckExec() {
  // Until the case is open the answer is true and no window is pushed from here.
  if (!queryManager || queryManager->GetObjectData("e_hard_case") != "OPEN") return true;
  if (!upwinController) return false;
  // Once the lock has swapped the windows, the opened one carries the plain name.
  eng::SceneObject* group = object_scripts::window_group(upwinController.get(), WinType::E);
  const bool swapped = group && group->find_child("w_e_hard_case_close");
  // A missing group counts as not swapped, which gives `w_e_hard_case_open`.
  upwinController->push(swapped ? "w_e_hard_case" : "w_e_hard_case_open");
  return false;
}

void g_mangetsu_obj_logo::describe(eng::ClassBuilder<g_mangetsu_obj_logo>& c) {
  c.op("CheckExec", &g_mangetsu_obj_logo::CheckExec);
}

bool g_mangetsu_obj_logo::CheckExec() {
  if (upwinController)
    upwinController->push("g_mangetsu_obj_logo", "w_", true, "", std::string("G"));
  return false;
}

}  // namespace game
