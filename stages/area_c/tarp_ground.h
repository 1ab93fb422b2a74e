// The tarp ground of area C: `c_tarp_ground` on the page (its window always opens), the window's
// three scripts on one object (`w_c_tarp_ground` binds the two spots and hands the use scripts
// their pictures; `event_pole` sets the tarp pole, `event_peg` takes the peg and then the
// hammer) and `c_tarp_built`, the standing tarp on the page.
#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "runtime/objects/item_common.h"
#include "runtime/objects/object_script.h"
#include "runtime/objects/w_item_use_common.h"
#include "stages/area_c/tarp_states.h"

namespace game {

class c_tarp_ground : public ObjectScript {
  ENGINE_CLASS(c_tarp_ground, ObjectScript)

 public:
  static void describe(eng::ClassBuilder<c_tarp_ground>& c);
  // The window opens in every state of the chain.
  bool CheckExec();
};

// What the two use scripts share: the chain's states and the stage-1 refusal.
class tarp_spot : public w_item_use_common {
  ENGINE_CLASS(tarp_spot, w_item_use_common)

 public:
  static void describe(eng::ClassBuilder<tarp_spot>& c);
  // The spot's tap: refused in stage 1, the use check from stage 2 on.
  void ExternCheck();
  tarp::States StateCheck() const;

  std::string TargetItemName() override = 0;
  void Skip() override {}
  void NotSelect() override {}
  void Exception() override {}
  void Dependencies() override {}

 protected:
  tarp_spot() = default;
  // The item that stage 1 refuses on this spot.
  virtual const char* refused_in_stage1() const = 0;
  // The selected item's id; empty when none is selected.
  std::string selected_name() const;
  void say(const std::string& block);
  void write(const std::string& key, const std::string& value);
  void rebuild_tarp() { ExecObjectInit(WinType::C, "c_tarp_built", ""); }
};

class event_pole : public tarp_spot {
  ENGINE_CLASS(event_pole, tarp_spot)

 public:
  static void describe(eng::ClassBuilder<event_pole>& c);

  // The standing pole and the further parts shown with it.
  eng::Ref<eng::SceneObject> PoleObj1;
  std::vector<eng::Ref<eng::SceneObject>> PoleObj2;

  std::string TargetItemName() override { return "item_tarp_pole"; }
  void Select() override;
  void InitTask(const std::string& stat) override;

 protected:
  const char* refused_in_stage1() const override { return "item_pole"; }
};

class event_peg : public tarp_spot {
  ENGINE_CLASS(event_peg, tarp_spot)

 public:
  static void describe(eng::ClassBuilder<event_peg>& c);

  eng::Ref<eng::SceneObject> PagObj1;  // the peg stuck in
  eng::Ref<eng::SceneObject> PagObj2;  // the peg hammered in

  std::string TargetItemName() override { return tarp::peg_target(StateCheck()); }
  void Select() override;
  void NotSelect() override;
  void InitTask(const std::string& stat) override;

 protected:
  const char* refused_in_stage1() const override { return "item_peg"; }
};

class w_c_tarp_ground : public item_common {
  ENGINE_CLASS(w_c_tarp_ground, item_common)

 public:
  static void describe(eng::ClassBuilder<w_c_tarp_ground>& c);

  eng::Ref<eng::SceneObject> PagObj1, PagObj2, PoleObj1;
  std::vector<eng::Ref<eng::SceneObject>> PoleObj2;

  void InitTask(const std::string& stat) override;

 protected:
  void start() override;
};

class c_tarp_built : public item_common {
  ENGINE_CLASS(c_tarp_built, item_common)

 public:
  static void describe(eng::ClassBuilder<c_tarp_built>& c);

  // 0: the tarp without the peg, 1: with it.
  std::vector<eng::SpritePtr> Sprites;

  // ("item_tarp_pole", "item_peg").
  std::pair<std::string, std::string> ItemStateCheck() const;
  void InitTask(const std::string& stat) override;
};

}  // namespace game
