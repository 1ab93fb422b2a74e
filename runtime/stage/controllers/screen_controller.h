// `ScreenController`: the area pager. For now it holds the area settings, the fixed screen rules,
// the current section and the delegate the stage root sets; the area pager issue fills in the
// section exchange, the moves and the move buttons.
#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "runtime/stage/screen_delegate.h"

namespace game {

class ScreenController : public eng::Behaviour {
  ENGINE_CLASS(ScreenController, eng::Behaviour)

 public:
  // One area of the pager, set in the scene in area order A to G.
  struct ScreenSetting {
    eng::Ref<eng::SceneObject> obj;  // the area's page
    std::string name;                // its letter
    std::string bgs;                 // not read
    static void describe_fields(eng::StructFields<ScreenSetting>& f) {
      f.field("obj", &ScreenSetting::obj).field("name", &ScreenSetting::name).field("bgs", &ScreenSetting::bgs);
    }
  };
  // Where an area stands: its section, its row in the section's pages, its letter, its caption,
  // whether the back button lands on it, and its area number.
  struct ScreenRule {
    int section;
    int row;
    std::string id;
    std::string description;
    bool exit;
    int index;
  };

  ScreenController();
  static void describe(eng::ClassBuilder<ScreenController>& c);

  std::vector<ScreenSetting> settings;
  std::vector<ScreenRule> screenRules;
  // The section whose pages are in the view.
  int currentSection = 0;
  int now_screen = 0;
  int prev_screen = 0;
  // The receiver of the page callbacks (a component that implements `ScreenDelegate`).
  eng::Ref<eng::Component> screenDelegate;

  // Brings the section's pages into the view at their starting page.
  void ScrollSnapReload(int section) { currentSection = section; }

  ScreenDelegate* screen_delegate() const { return dynamic_cast<ScreenDelegate*>(screenDelegate.get()); }
};

}  // namespace game
