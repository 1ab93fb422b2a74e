// Test fixture of the item bar, the item close-up and the restore base: a small stage scene built
// in code (the bar with ten boxes and an icon pool, the close-up root, the pager's view with its
// seven pages, the window groups, the controllers), bindings as the stage installer makes them,
// a recording stand-in for the stage director, and object rows for a handful of items.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/reflect/dispatch.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/scroll_rect.h"
#include "frontend/sound/sound_manager.h"
#include "runtime/objects/item_common.h"
#include "runtime/stage/controllers/hint_controller.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/upitem_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"
#include "tests/fixtures/game_data_fixture.h"

namespace itemstest {

using Lines = std::vector<std::string>;

inline eng::SpritePtr named_sprite(const std::string& name) {
  auto sprite = std::make_shared<eng::Sprite>();
  sprite->name = name;
  return sprite;
}

// Stands in for the stage director: records the operations the item bar calls on it by name.
class FakeDirector : public eng::Behaviour {
  ENGINE_CLASS(FakeDirector, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<FakeDirector>& c) {
    c.op("SerifShow", &FakeDirector::SerifShow)
        .op("TutotialShow", &FakeDirector::TutotialShow)
        .op("TutotialShow2", &FakeDirector::TutotialShow2)
        .op("TutotialShow3", &FakeDirector::TutotialShow3);
  }
  void SerifShow(const std::string& key) {
    calls.push_back("SerifShow " + key);
    if (on_serif) on_serif(key);
  }
  void TutotialShow() { calls.push_back("TutotialShow"); }
  void TutotialShow2() { calls.push_back("TutotialShow2"); }
  void TutotialShow3() { calls.push_back("TutotialShow3"); }
  Lines take() { return std::exchange(calls, {}); }

  Lines calls;
  // Runs inside `SerifShow`, as an event on a block's first line would.
  std::function<void(const std::string&)> on_serif;
};

// A restore script that records every `InitTask` with its object's name; it can be told to
// fail.
class RecordingRestore : public game::item_common {
  ENGINE_CLASS(RecordingRestore, game::item_common)

 public:
  void InitTask(const std::string& stat) override {
    log_of(engine()).push_back(object().name() + " InitTask [" + stat + "]");
    if (fail) throw std::runtime_error("restore failed");
  }
  static Lines& log_of(eng::Engine& engine);
  bool fail = false;

  using item_common::AddDependence;
  using item_common::AddDependenceScreen;
  using item_common::dispose;
  using item_common::ReferenceScreen;
  using item_common::ReferenceWindow;
  using item_common::replaceObj;
};

// The shared record of `RecordingRestore` calls, one per engine.
class RestoreRecord : public eng::EngineService {
 public:
  explicit RestoreRecord(eng::Engine&) {}
  Lines lines;
};
inline Lines& RecordingRestore::log_of(eng::Engine& engine) {
  return engine.service<RestoreRecord>().lines;
}

// An item view's restore as the item scripts do it: "AVAILABLE" puts the item back silently.
class item_axe : public game::item_common {
  ENGINE_CLASS(item_axe, game::item_common)

 public:
  void InitTask(const std::string& stat) override {
    if (stat == "AVAILABLE") itemController->ItemGet(class_name(), Delobjctes, false);
  }
};

class ItemsTest : public testsupport::GameDataTest {
 protected:
  static constexpr const char* kRows =
      "斧,item_axe,,A,Get,\n"
      "鍵,item_key,,B,Get,\n"
      "使用済,item_used,USED,A,Get,\n"
      "二度目,item_used2,USED2,A,Get,\n"
      "所持,item_have,AVAILABLE,A,Get,\n"
      "タープ,item_tarp_body,,C,Get,\n"
      "刃,blade,,A,Win,\n"
      "柄,handle,,A,Get,\n"
      "車,b_car,,B,Win,\n";
  // One step per item whose write is watched.
  static constexpr const char* kProgress =
      "item_axe,AVAILABLE,9,9,9,1,1\n"
      "item_have,AVAILABLE,9,9,9,1,1\n"
      "item_used2,AVAILABLE,9,9,9,1,1\n";

  ItemsTest() {
    load(kRows, kProgress);
    engine.log().clear_capture();
  }

  // Builds the scene. `icons` are the pool's icons (each with a button and an image); the first
  // frame is not stepped.
  void build(const std::vector<std::string>& icons = {"item_axe", "item_key", "item_used",
                                                      "item_used2", "item_have",
                                                      "item_tarp_body"}) {
    auto& e = engine;
    auto& controller = e.create_object("Controller");
    auto& ui = e.create_object("UI");
    // The pager's view: pages A to D in the content, E to G in "Evacuation".
    view = &e.create_object("Screen", &ui);
    auto& content = e.create_object("Content", view);
    auto& evacuation = e.create_object("Evacuation", view);
    for (const char* letter : {"A", "B", "C", "D"}) e.create_object(letter, &content);
    for (const char* letter : {"E", "F", "G"}) e.create_object(letter, &evacuation);
    view->add_component<eng::ScrollRect>().content = content;
    // The bar.
    auto& bar = e.create_object("Itembox", &ui);
    for (int k = 0; k < game::ItemController::kBoxCount; ++k) {
      e.create_object("box" + std::to_string(k), &bar).add_component<eng::Image>().set_alpha(0.5f);
    }
    pool = &e.create_object("Hiddenbox", &bar);
    for (const std::string& id : icons) {
      auto& icon = e.create_object(id, pool);
      icon.add_component<eng::Image>();
      icon.add_component<eng::Button>();
    }
    // The close-up root.
    up_item = &e.create_object("UpItem", &e.create_object("UpItemCanvas"));
    e.create_object("Show", up_item);
    e.create_object("Hiddens", up_item);
    e.create_object("Close", up_item).add_component<eng::Button>();
    // The window groups.
    auto& up_window = e.create_object("UpWindow", &e.create_object("UPWindow"));
    e.create_object("Show", &up_window);
    auto& hiddens = e.create_object("Hiddens", &up_window);
    for (const char* group : {"WinA", "WinB", "WinC", "WinD", "WinE", "WinF", "WinG"}) {
      e.create_object(group, &hiddens);
    }

    auto make = [&](const char* name) -> eng::SceneObject& {
      return e.create_object(name, &controller);
    };
    eng::SceneObject& director_object = make("GameController");
    eng::SceneObject& items_object = make("ItemController");
    eng::SceneObject& upitem_object = make("UpitemController");
    eng::SceneObject& upwin_object = make("UpwinController");
    eng::SceneObject& pager_object = make("ScreenController");
    eng::SceneObject& hints_object = make("HintController");

    // Bindings first: scripts are injected as they are added.
    director = &director_object.add_component<FakeDirector>();
    pager = &pager_object.add_component<game::ScreenController>();
    const char* letters[] = {"A", "B", "C", "D", "E", "F", "G"};
    for (const char* letter : letters) {
      eng::SceneObject* page = content.find_child(letter);
      if (!page) page = evacuation.find_child(letter);
      pager->settings.push_back({eng::Ref<eng::SceneObject>(page), letter, ""});
    }
    upwin = &upwin_object.add_component<game::UpwinController>();
    eng::Ref<eng::SceneObject>* groups[] = {&upwin->WinA, &upwin->WinB, &upwin->WinC, &upwin->WinD,
                                            &upwin->WinE, &upwin->WinF, &upwin->WinG};
    for (int i = 0; i < 7; ++i) *groups[i] = hiddens.child(i);
    auto& injector = e.active_injector();
    injector.bind("upwinController", eng::Ref<game::UpwinController>(upwin));
    injector.bind("screenController", eng::Ref<game::ScreenController>(pager));
    injector.bind("QueryManager", eng::Ref<game::QueryManager>(query));
    injector.bind("Screens", std::vector<eng::Ref<eng::SceneObject>>{view});
    injector.bind("UpWindow", eng::Ref<eng::SceneObject>(up_window));
    injector.bind("UpItem", eng::Ref<eng::SceneObject>(up_item));
    injector.bind("UI", eng::Ref<eng::SceneObject>(ui));
    injector.bind("RainPrefab2D", eng::Ref<eng::SceneObject>());
    injector.bind("gameController", eng::Ref<eng::Component>());
    hints = &hints_object.add_component<game::HintController>();
    injector.bind("hintController", eng::Ref<game::HintController>(hints));
    // The controllers reach each other through the bindings.
    items = &items_object.add_component<game::ItemController>();
    injector.bind("itemController", eng::Ref<game::ItemController>(items));
    upitem = &upitem_object.add_component<game::UpitemController>();
    injector.bind("upitemController", eng::Ref<game::UpitemController>(upitem));
    // Fill the references the item bar and the close-up took before they were bound.
    injector.inject(*items);
    injector.inject(*upitem);
    injector.inject(*upwin);

    for (int k = 0; k < game::ItemController::kBoxCount; ++k) {
      eng::Ref<eng::SceneObject>* boxes[] = {&items->box0, &items->box1, &items->box2, &items->box3,
                                             &items->box4, &items->box5, &items->box6, &items->box7,
                                             &items->box8, &items->box9};
      *boxes[k] = bar.child(k);
    }
    items->Hiddenbox = pool;
    items->itemFocusOnSprite = on;
    items->itemFocusOffSprite = off;
    items->gamecontroller = eng::Ref<eng::Component>(director);
  }

  // Adds an item view named `name` to the close-up's "Hiddens" (or to `holder`).
  eng::SceneObject& add_view(const std::string& name, eng::SceneObject* holder = nullptr) {
    return engine.create_object(name, holder ? holder : up_item->find_child("Hiddens"));
  }

  // The bar after its first frame, and the close-up set up as the stage start does it.
  void start_bar() {
    build();
    frame();
    upitem->InitItemDataSource();
    director->take();
    clear_sounds();
  }

  // ---- reading the scene
  // The names of the icons in box0 ... box9 ("-" for an empty box), joined by blanks.
  std::string boxes() const {
    std::string out;
    for (const auto& box : items->ItemBoxs) {
      if (!out.empty()) out += ' ';
      out += box && box->child_count() > 0 ? box->child(0)->name() : "-";
    }
    return out;
  }
  // The sprite names of the ten boxes ("on"/"off"), joined.
  std::string sprites() const {
    std::string out;
    for (const auto& box : items->ItemBoxs) {
      auto* image = box->get_component<eng::Image>();
      out += image->sprite == on ? '+' : image->sprite == off ? '.' : '?';
    }
    return out;
  }
  std::string focus() const { return items->ItemFocusObj ? items->ItemFocusObj->name() : "none"; }
  // The icon, in the pool or in a box.
  eng::SceneObject* icon(const std::string& name) const {
    if (eng::SceneObject* pooled = pool->find_child(name)) return pooled;
    return carried(name);
  }
  eng::SceneObject* carried(const std::string& name) const {
    for (const auto& box : items->ItemBoxs) {
      if (eng::SceneObject* found = box->find_child(name)) return found;
    }
    return nullptr;
  }
  // Taps the icon's button as the pointer would (a click).
  void tap(eng::SceneObject* icon_object) { icon_object->get_component<eng::Button>()->click(); }

  // ---- sounds: the effect names asked of the sound service since the last clear
  bool sound(const std::string& name) {
    return game::SoundManager::Instance(engine).countDic.count(name) > 0;
  }
  void clear_sounds() { game::SoundManager::Instance(engine).countDic.clear(); }

  std::string state(const std::string& key) { return query->GetObjectData(key); }

  eng::SpritePtr on = named_sprite("on");
  eng::SpritePtr off = named_sprite("off");
  eng::SceneObject* view = nullptr;
  eng::SceneObject* pool = nullptr;
  eng::SceneObject* up_item = nullptr;
  FakeDirector* director = nullptr;
  game::ItemController* items = nullptr;
  game::UpitemController* upitem = nullptr;
  game::UpwinController* upwin = nullptr;
  game::ScreenController* pager = nullptr;
  game::HintController* hints = nullptr;
};

}  // namespace itemstest
