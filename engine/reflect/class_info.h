// Runtime description of one component class: its name, base, factory, public operations,
// public properties, serialised fields and injected fields. One registry serves dispatch by name,
// property reads, injection and the scene loader.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/value.h"

namespace eng {

class Component;
class FieldLoadContext;

struct Operation {
  std::string name;
  int arity = 0;
  std::string parameter_type;  // empty when arity is 0
  std::string result_type;     // "void" when it answers nothing
  // Throws WrongArgumentsError when the arguments do not fit.
  std::function<Value(Component&, const std::vector<Value>&)> invoke;
};

struct Property {
  std::string name;
  std::string type;
  std::function<Value(Component&)> get;
  std::function<bool(Component&, const Value&)> set;  // null when read-only
};

// A field filled from scene data.
struct SerializedField {
  std::string name;
  std::string type;
  std::function<void(Component&, const nlohmann::json&, FieldLoadContext&)> load;
};

// A field filled by the injection container from the binding of `id`.
struct InjectedField {
  std::string id;
  std::string field;
  std::function<bool(Component&, const Value&)> assign;  // false when the bound value does not fit
};

class WrongArgumentsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ClassInfo {
 public:
  ClassInfo(std::string name, std::type_index type, const ClassInfo* base)
      : name_(std::move(name)), type_(type), base_(base) {}

  const std::string& name() const { return name_; }
  std::type_index type() const { return type_; }
  const ClassInfo* base() const { return base_; }
  bool is_a(const ClassInfo& other) const;
  bool is_a(std::string_view class_name) const;
  // Null for abstract classes.
  std::unique_ptr<Component> create() const;
  bool creatable() const { return static_cast<bool>(factory_); }

  // Lookups walk the base chain; the most derived binding of a name wins.
  const Operation* find_operation(std::string_view name) const;
  const Property* find_property(std::string_view name) const;
  const SerializedField* find_field(std::string_view name) const;
  // Every injected and serialised field, base classes first.
  std::vector<const InjectedField*> injected_fields() const;
  std::vector<const SerializedField*> fields() const;
  std::vector<const Operation*> operations() const;

 private:
  template <typename T>
  friend class ClassBuilder;
  friend class ClassRegistry;

  std::string name_;
  std::type_index type_;
  const ClassInfo* base_;
  std::function<std::unique_ptr<Component>()> factory_;
  std::map<std::string, Operation, std::less<>> operations_;
  std::map<std::string, Property, std::less<>> properties_;
  std::map<std::string, SerializedField, std::less<>> fields_;
  std::vector<InjectedField> injected_;
};

}  // namespace eng
