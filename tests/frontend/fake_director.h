// A stand-in for the stage director in the front-end tests: it answers `StageNo` and records
// the operations the menu, header and next button call on it by name.
#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/pointer_event.h"
#include "engine/reflect/class_registry.h"

namespace fronttest {

class FakeDirector : public eng::Behaviour {
  ENGINE_CLASS(FakeDirector, eng::Behaviour)

 public:
  FakeDirector() = default;
  static void describe(eng::ClassBuilder<FakeDirector>& c) {
    c.property("StageNo", &FakeDirector::StageNo)
        .op("MenuWindowShow", &FakeDirector::MenuWindowShow)
        .op("MenuWindowClose", &FakeDirector::MenuWindowClose)
        .op("HintWindowShow", &FakeDirector::HintWindowShow)
        .op("NextStage", &FakeDirector::NextStage);
  }

  int StageNo = 1;
  std::vector<std::string> calls;

  void MenuWindowShow() { calls.push_back("MenuWindowShow"); }
  void MenuWindowClose() { calls.push_back("MenuWindowClose"); }
  void HintWindowShow() { calls.push_back("HintWindowShow"); }
  void NextStage() { calls.push_back("NextStage"); }

  // "Controller"/"GameController" with a director on it.
  static FakeDirector& make(eng::Engine& engine, int stage = 1) {
    eng::SceneObject& controller = engine.create_object("Controller");
    auto& director =
        engine.create_object("GameController", &controller).add_component<FakeDirector>();
    director.StageNo = stage;
    return director;
  }
};

// A click as the pointer delivers it: ignored while the button is not interactable.
inline void click(eng::Component& button) {
  eng::PointerEventData data;
  dynamic_cast<eng::PointerHandler&>(button).on_pointer_event(eng::PointerEventKind::kPointerClick,
                                                              data);
}

}  // namespace fronttest
