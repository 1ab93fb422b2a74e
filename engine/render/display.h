// Display: one per engine. While a render target (a window) is attached, the scene is painted
// into it at the drawing phase of every frame, after the GUI pass, and presented.
#pragma once

#include "engine/core/engine.h"

namespace eng {

class RenderTarget;

class Display : public EngineService {
 public:
  explicit Display(Engine& engine);
  ~Display() override;

  // Not owned; null detaches. Detach before the target is destroyed.
  void attach(RenderTarget* target) { target_ = target; }
  RenderTarget* target() const { return target_; }

 private:
  Engine& engine_;
  int hook_ = 0;
  RenderTarget* target_ = nullptr;
};

}  // namespace eng
