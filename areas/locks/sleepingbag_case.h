// `w_g_sleepingbag_case_inputbox`: the sleeping-bag case takes two items instead of a code. Its
// first button takes the machine parts, its second the handle; with both in, the handle turns
// (input blocked) and the case opens.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "runtime/objects/item_common.h"

namespace game {

class GameController;
class ItemController;
class QueryManager;
class ScreenController;
class UpitemController;
class UpwinController;

class w_g_sleepingbag_case_inputbox : public eng::Behaviour {
  ENGINE_CLASS(w_g_sleepingbag_case_inputbox, eng::Behaviour)

 public:
  using WinType = item_common::WinType;
  static constexpr double kTurnSeconds = 1.5;

  static void describe(eng::ClassBuilder<w_g_sleepingbag_case_inputbox>& c);

  eng::Ref<ItemController> itemController;
  eng::Ref<UpitemController> upitemController;
  eng::Ref<QueryManager> queryManager;
  eng::Ref<UpwinController> upwinController;
  eng::Ref<ScreenController> screenController;
  eng::Ref<GameController> gameController;
  std::vector<eng::Ref<eng::SceneObject>> Screens;
  eng::Ref<eng::SceneObject> UI;
  eng::Ref<eng::SceneObject> DenyScreen;
  // The item each button takes, by button order.
  std::vector<std::string> RequireItems = {"item_machine_parts", "item_handle"};

  void Init(const std::optional<std::string>& stat);
  // Shows the inserted items from their states (the argument is not used).
  void InitTask(const std::string& stat);
  std::pair<std::string, std::string> StateCheck() const;
  void OnClick(int index);
  void Unlock();

 protected:
  void start() override;

 private:
  std::vector<eng::SceneObject*> children_with(const std::string& part) const;
};

}  // namespace game
