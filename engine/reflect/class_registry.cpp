// Class database implementation.
#include "engine/reflect/class_registry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/component.h"

namespace eng {

// Answers questions about a component class by walking its chain of base pointers, and owns the
// descriptions those pointers lead to. Single lookups run from derived to base and stop at the
// first hit, while listings run from root to leaf. The registry pairs its owning list with two
// indexes, by type and by name, that have to be kept in step with it. Descriptions are held by
// unique_ptr, so their addresses, which serve as identity and base links, survive a move between
// lists.
std::string demangled_type_name(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : type.name();
  // __cxa_demangle allocates its result with malloc, so it is released with free, which accepts
  // the null of a failed call.
  std::free(name);
  return out;
}

std::unique_ptr<Component> ClassInfo::create() const { return factory_ ? factory_() : nullptr; }

bool ClassInfo::is_a(const ClassInfo& other) const {
  for (const ClassInfo* c = this; c; c = c->base_) {
    // Compares addresses, so a replaced class and its replacement differ here, although the
    // overload taking a name treats them alike.
    if (c == &other) return true;
  }
  return false;
}

bool ClassInfo::is_a(std::string_view class_name) const {
  for (const ClassInfo* c = this; c; c = c->base_) {
    if (c->name_ == class_name) return true;
  }
  return false;
}

const Operation* ClassInfo::find_operation(std::string_view name) const {
  for (const ClassInfo* c = this; c; c = c->base_) {
    auto it = c->operations_.find(name);
    if (it != c->operations_.end()) return &it->second;
  }
  return nullptr;
}

const Property* ClassInfo::find_property(std::string_view name) const {
  for (const ClassInfo* c = this; c; c = c->base_) {
    auto it = c->properties_.find(name);
    if (it != c->properties_.end()) return &it->second;
  }
  return nullptr;
}

const SerializedField* ClassInfo::find_field(std::string_view name) const {
  for (const ClassInfo* c = this; c; c = c->base_) {
    auto it = c->fields_.find(name);
    if (it != c->fields_.end()) return &it->second;
  }
  return nullptr;
}

namespace {
std::vector<const ClassInfo*> chain_from_root(const ClassInfo* leaf) {
  std::vector<const ClassInfo*> chain;
  // Inserting at the front reverses the walk: for C deriving from B deriving from A the result is
  // A, B, C.
  for (const ClassInfo* c = leaf; c; c = c->base()) chain.insert(chain.begin(), c);
  return chain;
}
}  // namespace

std::vector<const InjectedField*> ClassInfo::injected_fields() const {
  std::vector<const InjectedField*> out;
  for (const ClassInfo* c : chain_from_root(this)) {
    for (auto& f : c->injected_) out.push_back(&f);
  }
  return out;
}

std::vector<const SerializedField*> ClassInfo::fields() const {
  // Nothing is merged: a name bound in both a base and a derived class is listed twice, the
  // derived one later.
  std::vector<const SerializedField*> out;
  for (const ClassInfo* c : chain_from_root(this)) {
    for (auto& [name, f] : c->fields_) out.push_back(&f);
  }
  return out;
}

std::vector<const Operation*> ClassInfo::operations() const {
  std::vector<const Operation*> out;
  for (const ClassInfo* c : chain_from_root(this)) {
    for (auto& [name, op] : c->operations_) out.push_back(&op);
  }
  return out;
}

ClassRegistry::ClassRegistry() { add<Component>(); }

ClassInfo& ClassRegistry::insert(std::string name, std::type_index type, const ClassInfo* base) {
  // Checked before any container changes, so a rejected name leaves the registry as it was.
  if (by_name_.count(name)) throw std::logic_error("class name registered twice: " + name);
  classes_.push_back(std::make_unique<ClassInfo>(name, type, base));
  ClassInfo* info = classes_.back().get();
  by_type_.emplace(type, info);
  by_name_.emplace(std::move(name), info);
  return *info;
}

void ClassRegistry::remove(const ClassInfo& info) {
  // Both index entries go first, since `info` is owned by `classes_` and is destroyed by the
  // erase_if below.
  by_type_.erase(info.type());
  by_name_.erase(info.name());
  std::erase_if(classes_, [&](auto& c) { return c.get() == &info; });
}

void ClassRegistry::retire(const ClassInfo& info) {
  for (auto& c : classes_) {
    // Derived classes hold a raw base pointer to this description and would not follow the name to
    // its replacement, so the swap is refused before anything changes.
    if (c->base() == &info) {
      throw std::logic_error("cannot replace " + info.name() + ": " + c->name() + " derives from it");
    }
  }
  auto it = std::find_if(classes_.begin(), classes_.end(), [&](auto& c) { return c.get() == &info; });
  // Frees the name, which insert would otherwise reject for the replacement.
  by_name_.erase(info.name());
  retired_.push_back(std::move(*it));
  // The move above left a null pointer in this slot; it must go, as other loops dereference every
  // entry.
  classes_.erase(it);
}

void ClassRegistry::restore(const ClassInfo& info) {
  // `info` must be in `retired_`, which replace ensures by retiring it first. The class returns at
  // the end of `classes_`, so its place in `all` can change.
  auto it = std::find_if(retired_.begin(), retired_.end(), [&](auto& c) { return c.get() == &info; });
  by_name_[info.name()] = it->get();
  classes_.push_back(std::move(*it));
  retired_.erase(it);
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> ClassRegistry::all() const {
  std::vector<const ClassInfo*> out;
  for (auto& c : classes_) out.push_back(c.get());
  return out;
}

}  // namespace eng
