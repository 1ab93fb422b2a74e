// Injection container.
#include "engine/core/injector.h"

#include "engine/core/component.h"
#include "engine/reflect/class_info.h"

namespace eng {

// Keeps bound values in a map by id and offers them to a component's injected fields, recording
// each id that fails and going on with the next field.
void Injector::bind(std::string id, Value value) { bindings_[std::move(id)] = std::move(value); }

// The pointer leads into the map: binding other ids leaves it valid, clear() does not.
const Value* Injector::lookup(std::string_view id) const {
  auto it = bindings_.find(id);
  return it == bindings_.end() ? nullptr : &it->second;
}

Injector::Outcome Injector::inject(Component& component) const {
  Outcome outcome;
  for (const InjectedField* field : component.class_info().injected_fields()) {
    const Value* value = lookup(field->id);
    if (!value) {
      outcome.missing.push_back(field->id);
    } else if (!field->assign(component, *value)) {
      outcome.mistyped.push_back(field->id);
    }
  }
  return outcome;
}

}  // namespace eng
