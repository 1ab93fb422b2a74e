// The entrance case.
#include "areas/area_f/f_iriguchi_case.h"

namespace game {

// Chooses by the saved lock state which window a tap leads to.
void f_iriguchi_case::describe(eng::ClassBuilder<f_iriguchi_case>& c) {
  c.op("CheckExec", &f_iriguchi_case::CheckExec)
      .op("OptionalTask", &f_iriguchi_case::OptionalTask)
      .op("StateCheck", &f_iriguchi_case::StateCheck);
}

bool f_iriguchi_case::CheckExec() {
  // Any state but "OPEN", including none, lets the case's own window open.
  if (StateCheck() != "OPEN") return true;
  push(kOpenWindow);
  return false;
}

}  // namespace game
