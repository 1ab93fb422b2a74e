// The log of the parking place: the chainsaw cuts it, the axe splits the cut part into the cut
// tree `get_item_cuttree` hands out, and the tree number takes the mark plate.
#pragma once

#include "runtime/objects/object_script.h"
#include "runtime/objects/w_item_use_common.h"

namespace game {

class b_log : public PlainObjectScript {
  ENGINE_CLASS(b_log, PlainObjectScript)

 public:
  static void describe(eng::ClassBuilder<b_log>& c);
  void OnShow() {}
  void OnHidden() {}

 protected:
  std::vector<Tap> taps() override;
  void restore(const std::string& stat) override;

 private:
  void Check();
  void Check2();
};

// The cut tree; the pick-up takes its parent (the split log) with it.
class get_item_cuttree : public StandalonePickup {
  ENGINE_CLASS(get_item_cuttree, StandalonePickup)

 protected:
  std::string item_id() const override { return "item_cuttree"; }
  void Dependencies() override;
  void after_get() override;
};

class w_b_treenumber : public w_item_use_common {
  ENGINE_CLASS(w_b_treenumber, w_item_use_common)

 public:
  void InitTask(const std::string& stat) override;
  std::string TargetItemName() override { return "item_markplate"; }
  void Skip() override {}
  void Select() override;
  void NotSelect() override {}
  void Exception() override {}
  void Dependencies() override {}

 protected:
  void start() override;
};

}  // namespace game
