// The dirt on the car: gone from stage 3 on, on the page and in its window.
#pragma once

#include "runtime/objects/object_script.h"

namespace game {

constexpr int kDirtGoneFromStage = 3;

class b_yogore : public PlainObjectScript {
  ENGINE_CLASS(b_yogore, PlainObjectScript)

 protected:
  void restore(const std::string& stat) override;
};

class w_b_yogore : public PlainObjectScript {
  ENGINE_CLASS(w_b_yogore, PlainObjectScript)

 public:
  static void describe(eng::ClassBuilder<w_b_yogore>& c);
  void Gimmick();

 protected:
  void restore(const std::string& stat) override;
};

}  // namespace game
