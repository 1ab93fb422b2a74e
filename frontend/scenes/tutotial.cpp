// Tutorial panel.
#include "frontend/scenes/tutotial.h"

#include "engine/tween/tween_manager.h"
#include "frontend/sound/sound_manager.h"
#include "runtime/data/main_controller.h"

namespace game {

// Shows one page of a wide strip at a time by tweening the strip's local X between three fixed
// positions. The button handlers bound in start go through slide, which locks the given buttons
// and frees them when the tween completes. The two patarn methods instead jump to a page with a
// tween of zero length and set up the buttons in its completion.
void Tutotial::describe(eng::ClassBuilder<Tutotial>& c) {
  c.field("bgFrame", &Tutotial::bgFrame)
      .field("nextbtn", &Tutotial::nextbtn)
      .field("prevbtn", &Tutotial::prevbtn)
      .field("nextbtn2", &Tutotial::nextbtn2)
      .field("prevbtn2", &Tutotial::prevbtn2)
      .field("closebtn", &Tutotial::closebtn)
      .op("Nextbtnhide", &Tutotial::Nextbtnhide)
      .op("patarn2Show", &Tutotial::patarn2Show)
      .op("patarn3Show", &Tutotial::patarn3Show);
}

// Takes pointers to the reference fields, so a button the scene left unset is skipped here instead
// of at the callers.
void Tutotial::set_interactable(Buttons buttons, bool on) {
  for (auto* button : buttons) {
    if (*button) (*button)->interactable = on;
  }
}

void Tutotial::bind(eng::Ref<eng::Button>& button, void (Tutotial::*handler)()) {
  // An unset button simply gets no handler, which lets a panel with fewer pages leave buttons out.
  if (!button) return;
  eng::Ref<Tutotial> self(this);
  button->on_click.add([self, handler] { ((*self).*handler)(); });
}

void Tutotial::start() {
  bind(closebtn, &Tutotial::OnClose);
  bind(nextbtn, &Tutotial::OnNext);
  bind(prevbtn, &Tutotial::OnPrev);
  bind(nextbtn2, &Tutotial::OnNext2);
  bind(prevbtn2, &Tutotial::OnPrev2);
}

void Tutotial::OnClose() {
  SoundManager::Instance(engine()).playSE("keyboard1", 0);
  engine().destroy(object());
}

void Tutotial::slide(float x, Buttons locked) {
  MainController::PlaySE_UI_btn(engine());
  set_interactable(locked, false);
  if (!bgFrame) return;
  // The initializer list's array lives only as long as the caller's expression, while the tween
  // ends frames later. The completion therefore owns copies of the button references.
  std::vector<eng::Ref<eng::Button>> again;
  for (auto* button : locked) again.push_back(*button);
  engine()
      .service<eng::TweenManager>()
      .local_move_x(*bgFrame, x, kSlideSeconds)
      .on_complete([again] {
        for (auto& button : again) {
          if (button) button->interactable = true;
        }
      });
}

void Tutotial::OnNext() {
  // Targets are absolute positions: from page 1 the strip moves from 332 to -397, which is 729
  // units to the left.
  slide(kPage2X, {&nextbtn, &prevbtn, &closebtn});
}
void Tutotial::OnPrev() {
  slide(kPage1X, {&nextbtn, &prevbtn, &closebtn});
}
void Tutotial::OnNext2() {
  slide(kPage3X, {&nextbtn2, &prevbtn2, &closebtn});
}
void Tutotial::OnPrev2() {
  slide(kPage2X, {&nextbtn2, &prevbtn2, &closebtn});
}

void Tutotial::Nextbtnhide() {
  if (nextbtn) nextbtn->interactable = false;
}

void Tutotial::patarn2Show() {
  if (!bgFrame) return;
  eng::Ref<Tutotial> self(this);
  engine().service<eng::TweenManager>().local_move_x(*bgFrame, kPage2X, 0).on_complete([self] {
    if (self->nextbtn2) {
      // The button is also hidden, so page 2 shows no way forward.
      self->nextbtn2->interactable = false;
      self->nextbtn2->object().set_active(false);
    }
    set_interactable({&self->prevbtn, &self->closebtn}, true);
  });
}

void Tutotial::patarn3Show() {
  if (!bgFrame) return;
  eng::Ref<Tutotial> self(this);
  engine().service<eng::TweenManager>().local_move_x(*bgFrame, kPage3X, 0).on_complete([self] {
    set_interactable({&self->prevbtn2, &self->closebtn}, true);
  });
}

}  // namespace game
