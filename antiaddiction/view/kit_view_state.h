// What the kit's view layer keeps per engine: the live canvas root, the live notice, and the
// entry points that the kit's entry and real-name form install for the notice's buttons.
#pragma once

#include <functional>
#include <memory>

#include "antiaddiction/view/e_dialog_type.h"
#include "antiaddiction/view/on_limit_dialog_listener.h"
#include "engine/core/engine.h"

namespace game {

class AAKRoot;
class LimitTipDialog;

class KitViewState : public eng::EngineService {
 public:
  // Opens the real-name form in `mode` for the notice's `listener`; `back` (may be empty) asks
  // for the notice again.
  using RealNameOpener = std::function<void(e_DialogStrictType mode,
                                            std::shared_ptr<IOnLimitDialogListener> listener,
                                            std::function<void()> back)>;

  explicit KitViewState(eng::Engine&) {}
  static KitViewState& of(eng::Engine& engine) { return engine.service<KitViewState>(); }

  eng::Ref<AAKRoot> root;
  eng::Ref<LimitTipDialog> limitTipDialogWeakReference;

  // The kit's exit (ends in the game's quit callback); set by the kit's entry.
  std::function<void()> handleExit;
  // Set by the real-name form.
  RealNameOpener openRealNameDialog;
};

}  // namespace game
