// Pick-ups of the management building (area F).
#pragma once

#include <string>

#include "runtime/objects/get_item_common.h"
#include "runtime/objects/object_script.h"

namespace game {

class get_item_2f_hako : public StandalonePickup {
  ENGINE_CLASS(get_item_2f_hako, StandalonePickup)

 protected:
  std::string item_id() const override { return "item_2f_hako"; }
};

// Only its own button gives the key: a row-driven pick-up on it is always refused.
class get_item_2f_key : public StandalonePickup {
  ENGINE_CLASS(get_item_2f_key, StandalonePickup)

 public:
  static void describe(eng::ClassBuilder<get_item_2f_key>& c) {
    c.op("ShouldTask", &get_item_2f_key::ShouldTask);
  }
  bool ShouldTask() { return false; }

 protected:
  std::string item_id() const override { return "item_2f_key"; }
};

class get_item_cable : public StandalonePickup {
  ENGINE_CLASS(get_item_cable, StandalonePickup)

 protected:
  std::string item_id() const override { return "item_cable"; }
};

class get_item_chainsaw : public StandalonePickup {
  ENGINE_CLASS(get_item_chainsaw, StandalonePickup)

 protected:
  std::string item_id() const override { return "item_chainsaw"; }
};

class get_item_rucksack : public StandalonePickup {
  ENGINE_CLASS(get_item_rucksack, StandalonePickup)

 protected:
  std::string item_id() const override { return "item_rucksack"; }
};

// The car key out of the opened rucksack's close-up: the rucksack is used up.
class get_item_car_key3 : public get_item_common {
  ENGINE_CLASS(get_item_car_key3, get_item_common)

 public:
  void OptionalTask() override;
};

// The handle in the green box window; its picture in the room goes with it.
class get_item_handle : public get_item_common {
  ENGINE_CLASS(get_item_handle, get_item_common)

 protected:
  void Dependencies() override;
};

class get_item_kanri_key : public get_item_common {
  ENGINE_CLASS(get_item_kanri_key, get_item_common)

 public:
  static void describe(eng::ClassBuilder<get_item_kanri_key>& c) {
    c.field("obj", &get_item_kanri_key::obj);
  }
  eng::Ref<eng::SceneObject> obj;

 protected:
  void Dependencies() override;
};

// The rebar: its pictures in the ground-floor room are gone at once.
class get_item_rebar : public get_item_common {
  ENGINE_CLASS(get_item_rebar, get_item_common)

 public:
  void OptionalTask() override;
};

}  // namespace game
