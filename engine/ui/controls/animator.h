// Animator stand-in: holds the bool parameters that scripts set to drive animations. We draw no
// animations; the parameters can be read back (tests, play scripts).
#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"

namespace eng {

class Animator : public Component {
  ENGINE_CLASS(Animator, Component)

 public:
  Animator() = default;
  static void describe(ClassBuilder<Animator>& c);

  // The animation set it would play (scene data; informational).
  std::string controller;

  void set_bool(const std::string& name, bool value) { bools_[name] = value; }
  // False for a parameter never set.
  bool get_bool(const std::string& name) const;
  const std::map<std::string, bool>& bools() const { return bools_; }

 private:
  std::map<std::string, bool> bools_;
};

}  // namespace eng
