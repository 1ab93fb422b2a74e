// Pick-ups of the sink (area E): the detergent and sponge with their tap areas, the finds under
// the sink, the lantern case on the shelf, and the fuel, the match and the lantern itself.
#pragma once

#include <string>

#include "runtime/objects/get_item_common.h"
#include "runtime/objects/object_script.h"

namespace game {

class get_item_detergent : public StandalonePickup {
  ENGINE_CLASS(get_item_detergent, StandalonePickup)

 protected:
  std::string item_id() const override { return "item_detergent"; }
  std::vector<Tap> taps() override { return {{"atari", [this] { Check(); }}}; }
};

class get_item_sponge : public StandalonePickup {
  ENGINE_CLASS(get_item_sponge, StandalonePickup)

 protected:
  std::string item_id() const override { return "item_sponge"; }
  std::vector<Tap> taps() override { return {{"atari", [this] { Check(); }}}; }
};

class get_item_memo_shink : public StandalonePickup {
  ENGINE_CLASS(get_item_memo_shink, StandalonePickup)

 protected:
  std::string item_id() const override { return "item_memo_shink"; }
};

class get_item_totte : public StandalonePickup {
  ENGINE_CLASS(get_item_totte, StandalonePickup)

 protected:
  std::string item_id() const override { return "item_totte"; }
};

class get_item_rantancase : public StandalonePickup {
  ENGINE_CLASS(get_item_rantancase, StandalonePickup)

 protected:
  std::string item_id() const override { return "item_rantancase"; }
};

// The lantern, taken out of the opened case's close-up: the case is used up.
class get_item_rantan : public get_item_common {
  ENGINE_CLASS(get_item_rantan, get_item_common)

 public:
  void OptionalTask() override;
};

// The fuel: its picture inside the hard case on the page goes with it.
class get_item_fuel : public get_item_common {
  ENGINE_CLASS(get_item_fuel, get_item_common)

 protected:
  void Dependencies() override;
};

class get_item_match : public get_item_common {
  ENGINE_CLASS(get_item_match, get_item_common)

 public:
  static void describe(eng::ClassBuilder<get_item_match>& c) {
    c.field("MatchObj", &get_item_match::MatchObj);
  }
  eng::Ref<eng::SceneObject> MatchObj;

 protected:
  void Dependencies() override;
};

}  // namespace game
