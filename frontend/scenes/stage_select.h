// The stage-select scene: thirteen stage buttons unlocked by the clear flags, the goal of the
// tapped stage, and a second tap on the same button to start it; plus the title, opening and
// ending buttons.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/engine.h"
#include "engine/input/pointer_event.h"
#include "engine/reflect/class_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "runtime/data/query_manager.h"

namespace game {

class StageSelect : public eng::Behaviour {
  ENGINE_CLASS(StageSelect, eng::Behaviour)

 public:
  // A goal line as the label shows it.
  struct Goal {
    std::string text;
    int font_size = 0;
  };

  StageSelect() = default;
  static void describe(eng::ClassBuilder<StageSelect>& c);

  // ---- set by the scene
  eng::Ref<QueryManager> querymanager;
  eng::Ref<eng::SceneObject> SelectBox;
  std::vector<eng::Ref<eng::Button>> btns;
  eng::Ref<eng::SceneObject> endingobj;
  eng::Ref<eng::Text> TODOText;
  // Only whether it holds any picture matters: without one no goal is shown.
  std::vector<eng::SpritePtr> stageno_image = std::vector<eng::SpritePtr>(10);

  // ---- built on the first frame
  std::vector<eng::Ref<eng::SceneObject>> SelectBtns;
  std::array<int, QueryManager::kStageCount> clearflgs{};

  // The pointer-down handler of every stage button; null stands for no pointer event.
  void OnClick(eng::PointerEventData* data);
  void GoStage();
  void GoTitle();
  void GoOpening();
  void GoEnding();
  // Turns the stage buttons off and loads the scene through the scene fader.
  void sceneload(const std::string& scene);
  // When the load did not happen (no such scene, or refused during another transition), the
  // buttons that took presses before take them again, so the select never goes dead.
  eng::Routine ComeBackUnlessLeft(std::vector<eng::Ref<eng::SceneObject>> hittable);

  // The goal of a stage (1 to 13); empty with size 0 for any other number.
  static Goal TODO(int stage);

 protected:
  void start() override;

 private:
  void go(const std::string& scene);
  std::array<int, QueryManager::kStageCount> read_clear_flags();
  void lay_out_button(eng::SceneObject& button);
};

}  // namespace game
