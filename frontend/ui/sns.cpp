// Share or link button.
#include "frontend/ui/sns.h"

namespace game {

// Turns a tap on the object's button into opening a page, sharing, or both, since the two flags
// are tested independently. Without a button, start connects nothing.
void Sns::describe(eng::ClassBuilder<Sns>& c) {
  c.field("snstype", &Sns::snstype).field("isOpen", &Sns::isOpen).field("isSend", &Sns::isSend);
}

void Sns::start() {
  utilitie = &Utilitie::Instance(engine());
  myBtn = get_component<eng::Button>();
  if (!myBtn) return;
  eng::Ref<Sns> self(this);
  myBtn->on_click.add([self] { self->OnClick(); });
}

void Sns::OnClick() {
  if (isOpen) Utilitie::sns_open(engine(), snstype);
  if (isSend && utilitie) utilitie->Android_sns_Send();
}

}  // namespace game
