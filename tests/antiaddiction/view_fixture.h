// Test support for the kit's view layer: the kit's classes and the shipped canvas templates on a
// headless engine, and a listener that counts its calls.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "antiaddiction/register_antiaddiction.h"
#include "antiaddiction/view/aak_root.h"
#include "antiaddiction/view/kit_view_state.h"
#include "antiaddiction/view/limit_tip_dialog.h"
#include "antiaddiction/view/on_limit_dialog_listener.h"
#include "engine/scene/scene_loader.h"
#include "tests/fixtures/shipped_content.h"
#include "tests/support/engine_fixture.h"

namespace kitview {

struct Calls {
  int positive = 0;
  int negative = 0;
};

class KitViewTest : public testsupport::EngineTest {
 protected:
  KitViewTest() {
    game::register_antiaddiction_classes(engine.registry());
    testsupport::add_shipped_prefabs(engine.service<eng::SceneLoader>());
  }

  game::AAKRoot& root() {
    game::AAKRoot* made = game::AAKRoot::GetInstance(engine);
    if (!made) throw std::runtime_error("no kit canvas");
    return *made;
  }
  game::LimitTipDialog* notice() { return game::LimitTipDialog::live(engine); }
  game::KitViewState& state() { return game::KitViewState::of(engine); }

  std::shared_ptr<game::IOnLimitDialogListener> counting(Calls& calls) {
    return std::make_shared<game::OnLimitDialogListener>([&calls] { ++calls.positive; },
                                                         [&calls] { ++calls.negative; });
  }
  void open(game::e_DialogType kind, int restriction, std::string title = "T",
            std::string text = "body", std::shared_ptr<game::IOnLimitDialogListener> l = {}) {
    game::LimitTipDialog::showLimitTipDialog(engine, kind, restriction, std::move(title),
                                             std::move(text), std::move(l));
  }
  int logged_count(const std::string& text) const { return engine.log().count(text); }
  bool shadow_shown() { return root().m_ShadowLayer->active_self(); }
  size_t dialogs_in_layer() { return root().getDialogLayer()->child_count(); }
  // Runs the fade of 0.2 s and the end-of-frame destruction that may follow it.
  void finish_fades() { engine.advance(0.25); }
};

}  // namespace kitview
