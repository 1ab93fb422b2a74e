// Dependency injection by string id: a scene's installers bind instances before any script of
// the scene wakes; the container then fills the injected fields of every script of the scene,
// inactive and never-started ones included, and of scripts added later.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace eng {

class Component;

class Injector {
 public:
  // A second binding of an id replaces the first.
  void bind(std::string id, Value value);
  const Value* lookup(std::string_view id) const;
  bool empty() const { return bindings_.empty(); }
  void clear() { bindings_.clear(); }

  struct Outcome {
    std::vector<std::string> missing;   // ids with no binding
    std::vector<std::string> mistyped;  // bound values that do not fit the field
  };
  Outcome inject(Component& component) const;

 private:
  std::map<std::string, Value, std::less<>> bindings_;
};

}  // namespace eng
