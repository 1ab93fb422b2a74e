// The sink. `e_shink`, on the page, opens the sink's window and puts the plates away from stage 8.
// `w_e_shink`, the window, talks about the plates through stage 7; from stage 8 the plates are
// gone and the key of the stainless box lies there, opening the box's lock, until that lock is
// open: from then on the lock's own restore decides the sink's look, and the key is not offered
// again at a later stage start.
#pragma once

#include <string>
#include <vector>

#include "areas/area_object_script.h"
#include "engine/reflect/class_registry.h"

namespace game {

class e_shink : public AreaObjectScript {
  ENGINE_CLASS(e_shink, AreaObjectScript)

 public:
  static constexpr int kPlatesGoneStage = 8;
  static constexpr const char* kWindow = "w_e_shink";

  e_shink() = default;
  static void describe(eng::ClassBuilder<e_shink>&) {}

 protected:
  std::vector<Tap> taps() override;
  void restore(const std::string& stat) override;
};

class w_e_shink : public AreaObjectScript {
  ENGINE_CLASS(w_e_shink, AreaObjectScript)

 public:
  static constexpr const char* kPlatesBlock = "シンク_お皿";
  static constexpr const char* kKey = "key";
  static constexpr const char* kLockWindow = "w_e_stainless_box_inputbox";
  // The stainless box's lock key; once "OPEN" its restore owns the key and the open box.
  static constexpr const char* kLockKey = "e_stainless_box_inputbox";

  w_e_shink() = default;
  static void describe(eng::ClassBuilder<w_e_shink>& c);

  void OnShow();
  void OnHidden() {}

 protected:
  std::vector<Tap> taps() override;
  // Taps are bound by the restore only, from stage 8.
  void start() override {}
  void restore(const std::string& stat) override;

 private:
  bool key_offered_ = false;
};

}  // namespace game
