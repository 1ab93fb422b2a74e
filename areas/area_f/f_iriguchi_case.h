// The entrance case of the management building: while its lock is shut a tap opens the lock (the
// case's own window); once the lock is open a tap opens the open case instead.
#pragma once

#include <string>

#include "engine/reflect/class_registry.h"
#include "runtime/objects/object_script.h"

namespace game {

class f_iriguchi_case : public ObjectScript {
  ENGINE_CLASS(f_iriguchi_case, ObjectScript)

 public:
  static constexpr const char* kLockKey = "f_iriguchi_case_inputbox";
  static constexpr const char* kOpenWindow = "w_f_iriguchi_case_open";

  f_iriguchi_case() = default;
  static void describe(eng::ClassBuilder<f_iriguchi_case>& c);

  // Asked before the case's own window opens: false keeps it shut.
  bool CheckExec();
  void OptionalTask() {}
  // The saved state of the case's lock.
  std::string StateCheck() { return state(kLockKey); }
};

}  // namespace game
