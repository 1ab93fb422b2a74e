// Pick-ups of the kitchen (area D): the plain ones in the axe box, the wagon and the wood box,
// and the four cooking things on the page, which count against the hand limit.
#pragma once

#include <string>

#include "runtime/objects/get_item_common.h"
#include "runtime/objects/object_script.h"

namespace game {

class get_item_axe : public StandalonePickup {
  ENGINE_CLASS(get_item_axe, StandalonePickup)

 protected:
  std::string item_id() const override { return "item_axe"; }
};

class get_item_firewood : public StandalonePickup {
  ENGINE_CLASS(get_item_firewood, StandalonePickup)

 protected:
  std::string item_id() const override { return "item_firewood"; }
};

class get_item_burner_parts : public StandalonePickup {
  ENGINE_CLASS(get_item_burner_parts, StandalonePickup)

 protected:
  std::string item_id() const override { return "item_burner_parts"; }
};

class get_item_gas_body : public StandalonePickup {
  ENGINE_CLASS(get_item_gas_body, StandalonePickup)

 protected:
  std::string item_id() const override { return "item_gas_body"; }
};

class get_item_point_memo : public StandalonePickup {
  ENGINE_CLASS(get_item_point_memo, StandalonePickup)

 protected:
  std::string item_id() const override { return "item_point_memo"; }
};

// A kitchen thing taken through its row: refused while the bar is full; the optional second
// picture `dep` goes with it.
class KitchenPickup : public get_item_common {
  ENGINE_CLASS(KitchenPickup, get_item_common)

 public:
  bool ShouldTask() override { return TemochiCheck(); }

 protected:
  KitchenPickup() = default;
};

class get_item_fry_pan : public KitchenPickup {
  ENGINE_CLASS(get_item_fry_pan, KitchenPickup)

 public:
  static void describe(eng::ClassBuilder<get_item_fry_pan>& c) {
    c.field("dep", &get_item_fry_pan::dep);
  }
  eng::Ref<eng::SceneObject> dep;
  void OptionalTask() override;
};

class get_item_hangou : public KitchenPickup {
  ENGINE_CLASS(get_item_hangou, KitchenPickup)
};

class get_item_net : public KitchenPickup {
  ENGINE_CLASS(get_item_net, KitchenPickup)

 public:
  static void describe(eng::ClassBuilder<get_item_net>& c) { c.field("dep", &get_item_net::dep); }
  eng::Ref<eng::SceneObject> dep;
  void OptionalTask() override;
};

class get_item_sandmaker : public KitchenPickup {
  ENGINE_CLASS(get_item_sandmaker, KitchenPickup)

 public:
  static void describe(eng::ClassBuilder<get_item_sandmaker>& c) {
    c.field("dep", &get_item_sandmaker::dep);
  }
  eng::Ref<eng::SceneObject> dep;
  void OptionalTask() override;
};

}  // namespace game
