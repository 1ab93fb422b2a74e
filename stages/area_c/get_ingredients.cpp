// The cooler box's food for stage 6.
#include "stages/area_c/get_ingredients.h"

#include <algorithm>

#include "runtime/data/query_manager.h"
#include "runtime/objects/get_item_common.h"
#include "runtime/stage/controllers/game_controller.h"
#include "stages/area_c/hand_limit.h"

namespace game {

// Hands out food by pairing the names not yet taken with the pieces still lying in the box. The
// list is rebuilt from the saved states and the sibling objects on each tap, so KVStore is only a
// snapshot and must not be relied on later. InitTask does not use that pairing: it matches pieces
// to food by name and destroys those already taken.
void get_ingredients::describe(eng::ClassBuilder<get_ingredients>& c) {
  c.op("OnAction", &get_ingredients::OnAction);
}

bool get_ingredients::taken(const std::string& state) const {
  return std::find(StateId.begin(), StateId.end(), state) != StateId.end();
}

std::vector<eng::SceneObject*> get_ingredients::pieces() const {
  std::vector<eng::SceneObject*> found;
  eng::SceneObject* parent = object().parent();
  if (!parent) return found;
  for (const auto& child : parent->children()) {
    // The script's own object is no piece, whatever its name.
    if (child.get() == &object() || child->destroy_pending()) continue;
    if (child->name().find("ingredient") != std::string::npos) found.push_back(child.get());
  }
  return found;
}

// Pairs by position, not by name: the first untaken name goes with the first piece found. With
// three names left and two pieces, only two entries are made. Without a query manager all states
// read as empty, so no name counts as taken.
void get_ingredients::ReloadKVStore() {
  KVStore.clear();
  std::vector<std::pair<std::string, std::string>> untaken;
  for (const std::string& name : ItemNames) {
    const std::string state = queryManager ? queryManager->GetObjectData(name) : std::string();
    if (!taken(state)) untaken.emplace_back(name, state);
  }
  const std::vector<eng::SceneObject*> found = pieces();
  const size_t n = std::min(untaken.size(), found.size());
  for (size_t i = 0; i < n; ++i)
    KVStore.emplace_back(untaken[i].first, untaken[i].second, eng::Ref<eng::SceneObject>(found[i]));
}

// Also true without an item controller, which is why OnAction tests the controller itself before
// using it.
bool get_ingredients::TemochiCheck() {
  if (!itemController || !hand_full(*itemController)) return true;
  if (gameController) gameController->SerifShow(get_item_common::kHandLimitBlock);
  return false;
}

void get_ingredients::OnAction() {
  ReloadKVStore();
  auto next = std::find_if(KVStore.begin(), KVStore.end(), [this](const Entry& entry) {
    return !taken(std::get<1>(entry)) && std::get<2>(entry);
  });
  if (next == KVStore.end() || std::get<0>(*next).empty()) return;
  if (!TemochiCheck() || !itemController) return;
  eng::SceneObject* piece = std::get<2>(*next).get();
  // The piece alone is the default delete list; a piece with its own pick-up script supplies that
  // script's list instead.
  std::vector<eng::Ref<eng::SceneObject>> deletes{eng::Ref<eng::SceneObject>(piece)};
  if (auto* pickup = piece->get_component<ingredient_piece>()) deletes = pickup->DeleteObjects;
  itemController->ItemGet(std::get<0>(*next), deletes, true);
}

void get_ingredients::InitTask(const std::string&) {
  if (!queryManager) return;
  // `pieces` returns a separate vector, so destroying pieces here does not disturb a walk over the
  // parent's children.
  for (eng::SceneObject* piece : pieces()) {
    const std::string name = piece->name();
    // "item_bacon_ingredient" gives "item_bacon". A piece without the suffix cannot be matched to
    // a state and is left alone.
    const size_t at = name.rfind(ingredient_piece::kSuffix);
    if (at == std::string::npos) continue;
    if (taken(queryManager->GetObjectData(name.substr(0, at)))) engine().destroy(*piece);
  }
}

// Cuts at the last suffix found; a name without it is used whole as the item id.
std::string ingredient_piece::item_id() const {
  const std::string& name = object().name();
  const size_t at = name.rfind(kSuffix);
  return at == std::string::npos ? name : name.substr(0, at);
}

}  // namespace game
