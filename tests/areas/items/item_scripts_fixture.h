// Test fixture of the item scripts: the item bar, the close-up and the window stack of the items
// fixture, a stage director on an inactive object (its stage number and the dialogue blocks it
// was asked for, logged), object rows for every item, and a world of pages and windows holding
// every object that the item scripts look up by path.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/reflect/dispatch.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "runtime/stage/controllers/game_controller.h"
#include "tests/runtime/items_fixture.h"

namespace itemscripts {

using itemstest::Lines;

// Stands in for the coffee pick-ups of area A: only their picture fields matter here.
class get_item_coffee_bean : public eng::Behaviour {
  ENGINE_CLASS(get_item_coffee_bean, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<get_item_coffee_bean>& c) {
    c.property("CoffeeBeenObj", &get_item_coffee_bean::CoffeeBeenObj);
  }
  eng::Ref<eng::SceneObject> CoffeeBeenObj;
};

// Stands in for the campfire window's script: its chopsticks flag.
class w_c_fire_pit : public eng::Behaviour {
  ENGINE_CLASS(w_c_fire_pit, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<w_c_fire_pit>& c) {
    c.property("isHasiGet", &w_c_fire_pit::isHasiGet);
  }
  bool isHasiGet = false;
};

inline const std::vector<std::string> kItems = {
    "item_2f_hako", "item_2f_key", "item_axe", "item_bacon", "item_bacon_sandmaker", "item_book",
    "item_burner_parts", "item_cable", "item_car_key", "item_car_key2", "item_car_key3",
    "item_catarog", "item_chainsaw", "item_coffe_body", "item_coffee", "item_coffee_bean",
    "item_coffee_bean_coffemill", "item_coffee_bean_coffemill_filter", "item_coffemill",
    "item_cold_water", "item_detergent", "item_filter", "item_firewood", "item_firewood2",
    "item_fry_pan", "item_fuel", "item_gas_body", "item_gas_burner", "item_gas_burner2",
    "item_hamaguri", "item_hamaguri_hangou", "item_hamaguri_water_hangou", "item_hangou",
    "item_hashi", "item_hot_water", "item_kanri_key", "item_lighter", "item_mangetsu_obj",
    "item_match", "item_meat", "item_meat_fry_pan", "item_memo_shink", "item_net",
    "item_point_memo", "item_rantan", "item_rantancase", "item_rantancase_open", "item_rebar",
    "item_rucksack", "item_salmon", "item_salmon_gas_burner2", "item_sandmaker",
    "item_sleepingbag", "item_sleepmain", "item_sponge", "item_sponge2", "item_tablet",
    "item_toolbox", "item_toolbox_open", "item_totte", "item_water", "item_water_bottle",
    "item_water_hangou", "item_handle", "item_markplate", "f_rucksack_inputbox",
    "g_sleepingbag_inputbox"};

class ItemScriptsTest : public itemstest::ItemsTest {
 public:
  ItemScriptsTest() {
    std::string rows(testsupport::kObjectHeader);
    for (const std::string& id : kItems) rows += id + "," + id + ",,A,Get,\n";
    game::SheetImporter::import(db(), rows, "ObjectDataSource", engine.log());
    std::vector<std::string> icons(kItems.begin(), kItems.end() - 2);
    build(icons);
    frame();
    upitem->InitItemDataSource();
    engine.find("UPWindow/UpWindow", true)->set_active(true);
    auto& holder = engine.create_object("Director");
    holder.set_active(false);
    stage_director = &holder.add_component<game::GameController>();
    engine.active_injector().bind("gameController",
                                  eng::Ref<game::GameController>(stage_director));
    build_world();
    director->take();
    clear_sounds();
    engine.log().clear_capture();
  }

  void at_stage(int stage) { stage_director->StageNo = stage; }

  // The object at `path` ("page X/..." or "WinX/..."), created with its parents when missing.
  eng::SceneObject& at(const std::string& path) {
    eng::SceneObject* parent = nullptr;
    std::string rest = path;
    if (rest.rfind("page ", 0) == 0) {
      std::string letter = rest.substr(5, 1);
      parent = &pager_page(letter);
      rest = rest.size() > 7 ? rest.substr(7) : "";
    } else {
      parent = engine.find("UPWindow/UpWindow/Hiddens/" + rest.substr(0, 4));
      rest = rest.size() > 5 ? rest.substr(5) : "";
    }
    size_t start = 0;
    while (!rest.empty() && start <= rest.size()) {
      size_t slash = rest.find('/', start);
      std::string name = rest.substr(start, slash == std::string::npos ? std::string::npos
                                                                       : slash - start);
      eng::SceneObject* child = parent->find_child(name);
      if (!child) {
        child = &engine.create_object(name, parent);
        child->add_component<eng::Image>();
        world_[path.substr(0, path.size() - rest.size() + slash_or_end(rest, slash))] = child;
      }
      parent = child;
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    return *parent;
  }
  eng::SceneObject& pager_page(const std::string& letter) {
    for (const auto& setting : pager->settings)
      if (setting.name == letter) return *setting.obj;
    throw std::runtime_error("no page " + letter);
  }

  // The item's close-up view among the hidden views, with an image and a button, carrying `T`.
  template <typename T>
  T& view(const std::string& id) {
    eng::SceneObject& v = add_view(id);
    v.add_component<eng::Image>();
    v.add_component<eng::Button>();
    return v.add_component<T>();
  }
  // The close-up view's script as its stage-start hand-over reaches it.
  void hand_over(const std::string& id, const std::string& stat) {
    eng::SceneObject* v = up_item->find("Hiddens/" + id);
    ASSERT_NE(v, nullptr) << id;
    eng::send_to_all(*v, "Init", {eng::Value(stat)});
    frame();
  }
  // Opens the view in the close-up, carries `ids` and selects `selected` ("" for none).
  void open_with(const std::string& id, const std::vector<std::string>& ids,
                 const std::string& selected) {
    for (const std::string& item : ids) items->ItemGet(item, {}, false);
    frame();
    if (!selected.empty()) tap(carried(selected));
    upitem->open(id);
    frame();
    director->take();
    clear_sounds();
    engine.log().clear_capture();
  }
  void tap_view(const std::string& id) {
    eng::SceneObject* v = up_item->find("Show/" + id);
    if (!v) v = up_item->find("Hiddens/" + id);
    ASSERT_NE(v, nullptr) << id;
    v->get_component<eng::Button>()->click();
  }
  // The state writes since the log was last cleared, in order: "key=value".
  Lines writes() const {
    Lines out;
    const std::string upd = "**** UPD1 **** = ";
    std::string key;
    for (const eng::LogLine& line : engine.log().captured()) {
      if (line.text.rfind(upd, 0) == 0) {
        key = line.text.substr(line.text.rfind('[') + 1);
        key.pop_back();
      } else if (!key.empty() && line.text.rfind("  value == ", 0) == 0) {
        out.push_back(key + "=" + line.text.substr(11));
        key.clear();
      }
    }
    return out;
  }
  void set(const std::string& key, const std::string& value) { query->UpdObjectData(key, value); }

  // A world object destroyed (or about to be).
  bool gone(const std::string& path) {
    eng::SceneObject* o = world_.at(path).get();
    return !o || o->destroy_pending();
  }
  bool shown(const std::string& path) {
    eng::SceneObject* o = world_.at(path).get();
    return o && !o->destroy_pending() && o->active_self();
  }

  game::GameController* stage_director = nullptr;

 private:
  static size_t slash_or_end(const std::string& rest, size_t slash) {
    return slash == std::string::npos ? rest.size() : slash;
  }
  void build_world();
  std::map<std::string, eng::Ref<eng::SceneObject>> world_;
};

}  // namespace itemscripts
