// Shared steps of the stage scripts.
#include "stages/stage/stage_frame.h"

#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "frontend/ui/my_fade.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/serif_controller.h"
#include "runtime/stage/game.h"

namespace game {

// Gives the stage scripts their common view placement, stage clear and fades. Fades are set up by
// writing flags and callbacks on a `myFade` script and finish frames later, so the callbacks hold
// refs and test them before use. `darken_fade_view` and `lighten_and_drop` form a pair on one
// view: the first removes its fade script at full dark, the second adds a new one. `fade` instead
// reuses a single overlay for both directions and switches it off at the end.
ScreenController* StageFrame::pager(const eng::Component& script) {
  const Game* root = script.object().get_component<Game>();
  GameController* director = root ? root->gameController.get() : nullptr;
  return director ? director->screenController.get() : nullptr;
}

void StageFrame::place_view(const eng::Component& script, int section, int row, double delay) {
  ScreenController* view = pager(script);
  if (!view) {
    script.log().warning(script.class_name() + ": no pager reached through the stage root");
    return;
  }
  // The section is set right away; only the row move waits for the delay.
  view->ScrollSnapReload(section);
  // The pager could be destroyed during the delay, so the call holds a ref and does nothing if it
  // is gone.
  eng::Ref<ScreenController> later(view);
  script.object().engine().service<eng::TweenManager>().delayed_call(
      delay,
      [later, row] {
        if (ScreenController* moved = later.get()) moved->MoveRow(row);
      },
      eng::TweenClock::kReal);
}

void StageFrame::log_message(const eng::Component& script, const char* operation, const char* tag) {
  script.log().debug(script.class_name() + "/" + operation + ": " + tag);
}

void StageFrame::translucent_clear(GameController* director, SerifController* dialogue) {
  // Director and dialogue are handled separately: without a director the dialogue area still
  // closes, but there is no result window to adjust.
  if (director) director->OnStageClearEvent();
  if (dialogue) dialogue->SerifAreaClose();
  eng::SceneObject* result = director ? director->ResultWindow.get() : nullptr;
  if (!result) return;
  // A missing "bg" or image is passed over. Only the image component is disabled, so the "bg"
  // object and its children stay active.
  if (eng::SceneObject* bg = result->find_child("bg")) {
    if (auto* picture = bg->get_component<eng::Image>()) picture->set_enabled(false);
  }
  if (auto* own = result->get_component<eng::Image>()) own->set_alpha(kTranslucentAlpha);
}

eng::SceneObject* StageFrame::find_fade_view(eng::Engine& engine) {
  eng::SceneObject* ui = engine.find("UI");
  return ui ? ui->find_child("FadeView") : nullptr;
}

void StageFrame::darken_fade_view(eng::SceneObject& view, std::function<void()> on_dark) {
  view.set_active(true);
  myFade* fader = view.get_component<myFade>();
  // `on_dark` is dropped in this case, so a block that waits for the darkness is not started.
  if (!fader) return;
  fader->speed = kFadeViewSpeed;
  fader->isFadeIn = true;
  eng::Ref<myFade> done(fader);
  eng::Ref<eng::SceneObject> image_of(view);
  fader->onCompleteFadeIn = [done, image_of, on_dark = std::move(on_dark)] {
    // The fade script would take the image back to clear at its next step: it goes, and the
    // image keeps full opacity.
    if (eng::SceneObject* dark = image_of.get()) {
      if (auto* image = dark->get_component<eng::Image>()) image->set_alpha(1.0f);
    }
    // Destroys the fade component alone, not the view, which must stay on screen until
    // `lighten_and_drop`.
    if (myFade* ended = done.get()) ended->object().engine().destroy(*ended);
    if (on_dark) on_dark();
  };
}

void StageFrame::lighten_and_drop(eng::SceneObject& view) {
  // Adds a script instead of looking for one, since `darken_fade_view` has removed the view's own
  // by the time it is dark.
  auto& fader = view.add_component<myFade>();
  fader.speed = kFadeViewSpeed;
  fader.isFadeOut = true;
  fader.isFinishDestroy = true;
  fader.onCompleteFadeOut = [] {};
}

void StageFrame::fade(myFade* overlay, std::function<void()> at_dark,
                      std::function<void()> at_clear) {
  if (!overlay) return;
  overlay->object().set_active(true);
  eng::Ref<myFade> ref(overlay);
  overlay->fadechain = true;
  overlay->speed = kOverlaySpeed;
  overlay->ismyFadeEnd = false;
  overlay->onCompleteFadeIn = [ref, at_dark = std::move(at_dark), at_clear = std::move(at_clear)] {
    // Runs before the overlay is checked, so the dark action happens even if the overlay has been
    // destroyed; `at_clear` then does not run.
    if (at_dark) at_dark();
    myFade* dark = ref.get();
    if (!dark) return;
    dark->ismyFadeEnd = false;
    dark->speed = kOverlaySpeed;
    dark->fadechain = true;
    // The second half is chained from inside the first, which keeps the order dark, `at_dark`,
    // clear, `at_clear`.
    dark->onCompleteFadeOut = [ref, at_clear] {
      myFade* clear = ref.get();
      if (!clear) return;
      clear->fadechain = false;
      clear->ismyFadeEnd = true;
      // Runs while the overlay is still active; it is deactivated just after.
      if (at_clear) at_clear();
      clear->object().set_active(false);
    };
    dark->isFadeOut = true;
    dark->isFadeIn = false;
  };
  overlay->isFadeOut = false;
  overlay->isFadeIn = true;
}

int StageFrame::set_property(eng::SceneObject& object, const std::string& name,
                             const eng::Value& value) {
  int taken = 0;
  for (const auto& component : object.components()) {
    const eng::Property* property = component->class_info().find_property(name);
    // A property without a setter, or one that refuses the value, is not counted. Two scripts that
    // both accept it give 2.
    if (property && property->set && property->set(*component, value)) ++taken;
  }
  return taken;
}

}  // namespace game
