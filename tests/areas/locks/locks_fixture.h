// A stage scene with the lock keys' rows, the lock scripts registered and the symbol pictures in
// the catalogue: lock windows are built in their area's window group with "input" and
// "input_disp" children, a panel and the lock script, woken as a scene load wakes them.
#pragma once

#include <string>
#include <vector>

#include "areas/register_areas.h"
#include "engine/assets/sprites.h"
#include "engine/ui/controls/event_trigger.h"
#include "runtime/lockpanel/input_box.h"
#include "runtime/register_runtime.h"
#include "tests/runtime/items_fixture.h"

namespace lockstest {

using WinType = game::item_common::WinType;

// The constructor prepares the classes, the key rows, the pictures and the bar once per test. A
// test then sets states, calls build_lock, enters presses, lets time pass with settle() and reads
// the states back. The helpers share the window, panel and lock pointers, which always refer to
// the lock built last.
class LocksTest : public itemstest::ItemsTest {
 protected:
  // A power of two, so frame times add up without rounding: 64 frames are exactly one second.
  static constexpr double kFrame = 1.0 / 64.0;

  LocksTest() {
    // Registration comes before anything is built, because build_lock adds the panel and the lock
    // script by class name.
    game::register_runtime_classes(engine.registry());
    game::register_areas_classes(engine.registry());
    std::string rows;
    // A test that writes or reads a lock's state relies on the key having a row, so a new lock's
    // key and the items of its condition belong in this list.
    for (const char* key : {"d_axe_inputbox",
                            "d_hard_case_inputbox",
                            "d_waterproof_bag_inputbox",
                            "d_wood_box_inputbox",
                            "e_hard_case",
                            "e_hard_case_inputbox",
                            "e_rantancase_inputbox",
                            "e_stainless_box_inputbox",
                            "f_car_obj_inputbox",
                            "f_chainsaw_inputbox",
                            "f_greenbox_inputbox",
                            "f_iriguchi_case_inputbox",
                            "f_rucksack_inputbox",
                            "g_bag_inputbox",
                            "g_duralumin_inputbox",
                            "g_mangetsu_obj_box_inputbox",
                            "g_sleepingbag_inputbox",
                            "g_sleepingbag_case_inputbox",
                            "g_rousoku",
                            "g_torch_candle",
                            "item_hashi",
                            "item_sponge2",
                            "item_point_memo",
                            "item_2f_hako",
                            "item_catarog",
                            "item_mangetsu_obj",
                            "item_car_key3",
                            "item_rantancase",
                            "item_rantancase_open",
                            "item_book",
                            "item_markplate",
                            "item_sleepingbag",
                            "item_handle",
                            "item_machine_parts",
                            "item_lighter",
                            "item_fuel"}) {
      // The rows differ in nothing but the key: "d_axe_inputbox" becomes
      // "物,d_axe_inputbox,,G,Win," with a line break, whatever area the lock is really in.
      rows += std::string("物,") + key + ",,G,Win,\n";
    }
    game::SheetImporter::import(db(), std::string(testsupport::kObjectHeader) + rows,
                                "ObjectDataSource", engine.log());
    auto& sprites = engine.service<eng::Sprites>();
    // Name and address are the same string, so a picture loaded by its address can be recognised
    // by its name.
    for (const std::string& key : picture_keys()) {
      eng::Sprite sprite;
      sprite.name = key;
      sprites.add_sprite(sprite);
      sprites.add_address(key, key);
    }
    start_bar();
    // group() looks for the area groups under this object, so it is switched on before any lock
    // window is built there.
    engine.find("UPWindow/UpWindow", true)->set_active(true);
  }

  // Static because it needs no fixture state; the constructor calls it while the fixture is still
  // being set up.
  static std::vector<std::string> picture_keys() {
    std::vector<std::string> keys = {"AxBagKeyMark1",
                                     "AxBagKeyMark2",
                                     "s7_Blue",
                                     "s7_Green",
                                     "s7_Red",
                                     "s7_white",
                                     "A",
                                     "B",
                                     "C",
                                     "D",
                                     "st9_L0",
                                     "st9_L1",
                                     "st9_M0",
                                     "st9_M1",
                                     "st9_S0",
                                     "st9_S1"};
    // The number series end at different values: the plain and "st9_" ones run to 9, "st8_" stops
    // at 4 and "st10_" at 6.
    for (int k = 1; k <= 9; ++k) {
      keys.push_back(std::to_string(k));
      keys.push_back("st9_" + std::to_string(k));
      if (k <= 4) keys.push_back("st8_" + std::to_string(k));
      if (k <= 6) keys.push_back("st10_" + std::to_string(k));
    }
    for (const char* letter : {"A", "B", "C", "J", "L", "N", "T", "U", "W"})
      keys.push_back(std::string("st4_") + letter);
    return keys;
  }

  eng::SceneObject* group(WinType area) {
    // Turns the enum's position into a letter, so the values must run in alphabetical order from A
    // = 0. A value of 3, for instance, gives 'D' and the path ending in "WinD".
    const char letter = static_cast<char>('A' + static_cast<int>(area));
    return engine.find(std::string("UPWindow/UpWindow/Hiddens/Win") + letter, true);
  }

  // The lock window "w_<key>" or the class's own name, with `positions` buttons and displays.
  eng::SceneObject& build_lock(const std::string& lock_class, const std::string& panel_class,
                               WinType area, int positions, const std::string& window_name = "",
                               bool display_images = true) {
    // Everything up to end_build() is created as one batch, so the scripts wake with their buttons
    // and displays already in place.
    engine.begin_build();
    // A separate window name is needed when one test builds the same lock several times and has to
    // keep the windows apart.
    window = &engine.create_object(window_name.empty() ? lock_class : window_name, group(area));
    for (int k = 1; k <= positions; ++k) {
      engine.create_object("input" + std::to_string(k), window).add_component<eng::Button>();
      eng::SceneObject& disp = engine.create_object("input_disp" + std::to_string(k), window);
      // Left out on request, to build a window whose displays have no picture to work on.
      if (display_images) disp.add_component<eng::Image>();
    }
    // The cast is unchecked, so panel_class must name a class derived from InputBox. The panel is
    // added ahead of the lock script.
    panel = static_cast<game::InputBox*>(window->add_component(panel_class));
    lock = window->add_component(lock_class);
    engine.end_build();
    step(2);  // the lock's first frame, and the pictures' loads
    return *window;
  }

  // k counts from 1 and must not exceed the number of positions built. A button that has been
  // given an event trigger is pressed by pointer-down, any other by a click. build_lock adds just
  // the Button, so a trigger can come only from the scripts on the window.
  void press(int k) {
    eng::SceneObject* input = window->find_child("input" + std::to_string(k));
    if (auto* trigger = input->get_component<eng::EventTrigger>()) {
      eng::PointerEventData data;
      trigger->on_pointer_event(eng::PointerEventKind::kPointerDown, data);
    } else {
      input->get_component<eng::Button>()->click();
    }
  }
  // Position i + 1 pressed presses[i] times.
  void enter(const std::vector<int>& presses) {
    // Positions are entered from left to right, each finished before the next: {1, 0, 2} presses
    // button 1 once, skips button 2 and presses button 3 twice.
    for (size_t i = 0; i < presses.size(); ++i)
      for (int n = 0; n < presses[i]; ++n) press(static_cast<int>(i) + 1);
  }
  void step(int n) { engine.step_frames(n, kFrame); }
  // 80 frames of 1/64 second make 1.25 seconds, a quarter of a second more than the delay.
  void settle() { step(80); }  // past the panel's one-second delay

  // Creates the object first and sets its active flag afterwards. The pointer is for the test's
  // use; the object itself belongs to the scene.
  eng::SceneObject* make(const std::string& path_name, eng::SceneObject* parent,
                         bool active = true) {
    eng::SceneObject& made = engine.create_object(path_name, parent);
    made.set_active(active);
    return &made;
  }
  // An icon in the bar's pool for an item the fixture does not know.
  void add_icon(const std::string& id) {
    // Has to be called before the item is carried, so that the pool already holds an icon of that
    // name.
    eng::SceneObject& icon = engine.create_object(id, pool);
    icon.add_component<eng::Image>();
    icon.add_component<eng::Button>();
  }
  // The item carried and selected in the bar.
  void carry_selected(const std::string& id) {
    items->ItemGet(id, {}, false);
    // Sets the selection directly instead of tapping the icon, which skips the zoom and idle steps
    // that taps go through.
    items->ItemFocusObj = carried(id);
  }
  // The name on top of the window stack; empty when none.
  std::string top() const { return upwin->LIFO.empty() ? "" : upwin->LIFO.back(); }
  eng::SceneObject* page_of(WinType area) {
    // The settings are indexed by the enum's value, so their order must follow WinType.
    return pager->settings[static_cast<int>(area)].obj.get();
  }

  // Null until a lock is built, and replaced by every build_lock call. press() and enter() act on
  // this window, so an earlier lock can no longer be reached through them.
  eng::SceneObject* window = nullptr;
  game::InputBox* panel = nullptr;
  eng::Component* lock = nullptr;
};

}  // namespace lockstest
