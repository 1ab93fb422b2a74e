// The class database: one registry per engine instance, filled at start by explicit registration
// lists. A class declares itself with ENGINE_CLASS and describes its bindings in a static
// `describe(ClassBuilder<T>&)`:
//
//   class Door : public eng::Behaviour {
//     ENGINE_CLASS(Door, eng::Behaviour)
//    public:
//     static void describe(eng::ClassBuilder<Door>& c) {
//       c.op("Open", &Door::Open).property("IsOpen", &Door::is_open).field("speed", &Door::speed)
//        .inject("gameController", &Door::gameController);
//     }
//   };
//
// Registration checks arity and duplicate names and throws std::logic_error on a mistake.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/core/value.h"
#include "engine/reflect/class_info.h"
#include "engine/reflect/field_codec.h"

#define ENGINE_CLASS(Name, Base)                               \
 public:                                                       \
  using Super = Base;                                          \
  static constexpr std::string_view kClassName = #Name;        \
                                                               \
 private:

namespace eng {

class Component;
std::string demangled_type_name(const std::type_info& type);

template <typename T>
std::string type_label() {
  using D = std::remove_cvref_t<T>;
  if constexpr (std::is_void_v<D>) return "void";
  else if constexpr (std::is_same_v<D, bool>) return "bool";
  else if constexpr (std::is_same_v<D, std::string>) return "string";
  else if constexpr (std::is_integral_v<D>) return "int";
  else if constexpr (std::is_floating_point_v<D>) return "float";
  else if constexpr (is_optional<D>::value) return type_label<typename D::value_type>();
  else return demangled_type_name(typeid(D));
}

template <typename T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  // Public operation with any number of arguments, const or not. Each argument is converted
  // with Value::as<A>(); a call with another number of arguments, or one that does not convert,
  // throws WrongArgumentsError before the method runs. The parameter type lists the parameters
  // ("string, float"; empty when there are none).
  template <typename R, typename U, typename... A>
    requires std::is_base_of_v<U, T>
  ClassBuilder& op(std::string name, R (U::*fn)(A...)) {
    return add_op(std::move(name), parameter_list<A...>(),
                  [fn](Component& c, const std::vector<Value>& args) {
                    return invoke<R, A...>(static_cast<T&>(c), fn, args,
                                           std::index_sequence_for<A...>{});
                  },
                  type_label<R>(), sizeof...(A));
  }
  template <typename R, typename U, typename... A>
    requires std::is_base_of_v<U, T>
  ClassBuilder& op(std::string name, R (U::*fn)(A...) const) {
    return add_op(std::move(name), parameter_list<A...>(),
                  [fn](Component& c, const std::vector<Value>& args) {
                    return invoke<R, A...>(static_cast<const T&>(c), fn, args,
                                           std::index_sequence_for<A...>{});
                  },
                  type_label<R>(), sizeof...(A));
  }

  // Public property read from a data member (and written through `set`).
  template <typename V, typename U>
    requires std::is_base_of_v<U, T>
  ClassBuilder& property(std::string name, V U::*member) {
    Property p{name, type_label<V>(),
               [member](Component& c) { return Value(static_cast<T&>(c).*member); },
               [member](Component& c, const Value& v) {
                 auto converted = v.as<V>();
                 if (!converted) return false;
                 static_cast<T&>(c).*member = *converted;
                 return true;
               }};
    return add_property(std::move(p));
  }
  // Public read-only property through a getter.
  template <typename R, typename U>
    requires std::is_base_of_v<U, T>
  ClassBuilder& property(std::string name, R (U::*getter)() const) {
    Property p{name, type_label<R>(),
               [getter](Component& c) { return Value((static_cast<const T&>(c).*getter)()); },
               nullptr};
    return add_property(std::move(p));
  }
  template <typename R, typename U>
    requires std::is_base_of_v<U, T>
  ClassBuilder& property(std::string name, R (U::*getter)()) {
    Property p{name, type_label<R>(),
               [getter](Component& c) { return Value((static_cast<T&>(c).*getter)()); }, nullptr};
    return add_property(std::move(p));
  }

  // Field filled from scene data through its FieldCodec.
  template <typename V, typename U>
    requires std::is_base_of_v<U, T>
  ClassBuilder& field(std::string name, V U::*member) {
    if (info_.fields_.count(name)) duplicate("field", name);
    SerializedField f{name, FieldCodec<V>::kType,
                      [member](Component& c, const nlohmann::json& j, FieldLoadContext& ctx) {
                        FieldCodec<V>::load(static_cast<T&>(c).*member, j, ctx);
                      }};
    info_.fields_.emplace(f.name, std::move(f));
    return *this;
  }

  // Field filled by the injection container from the binding `id`.
  template <typename V, typename U>
    requires std::is_base_of_v<U, T>
  ClassBuilder& inject(std::string id, V U::*member) {
    for (auto& f : info_.injected_) {
      if (f.id == id) duplicate("injected id", id);
    }
    info_.injected_.push_back({id, id, [member](Component& c, const Value& v) {
                                 auto converted = v.as<V>();
                                 if (!converted) return false;
                                 static_cast<T&>(c).*member = *converted;
                                 return true;
                               }});
    return *this;
  }

 private:
  template <typename... A>
  static std::string parameter_list() {
    std::string list;
    ((list += (list.empty() ? "" : ", ") + type_label<A>()), ...);
    return list;
  }
  // Checks the count, converts every argument (each must fit its parameter), then calls.
  template <typename R, typename... A, typename Self, typename Fn, size_t... I>
  static Value invoke(Self& target, Fn fn, const std::vector<Value>& args,
                      std::index_sequence<I...>) {
    if (args.size() != sizeof...(A)) {
      throw WrongArgumentsError("expected " + std::to_string(sizeof...(A)) +
                                " argument(s), got " + std::to_string(args.size()));
    }
    std::tuple<std::optional<std::remove_cvref_t<A>>...> converted{
        args[I].template as<std::remove_cvref_t<A>>()...};
    (check_fits<A>(std::get<I>(converted).has_value(), I), ...);
    return call<R>([&] { return (target.*fn)(std::forward<A>(*std::get<I>(converted))...); });
  }
  template <typename A>
  static void check_fits(bool fits, size_t index) {
    if (!fits) {
      throw WrongArgumentsError("argument " + std::to_string(index + 1) + " does not fit " +
                                type_label<A>());
    }
  }
  template <typename R, typename Fn>
  static Value call(Fn&& fn) {
    if constexpr (std::is_void_v<R>) {
      fn();
      return Value();
    } else {
      return Value(fn());
    }
  }
  ClassBuilder& add_op(std::string name, std::string params,
                       std::function<Value(Component&, const std::vector<Value>&)> invoke,
                       std::string result, size_t arity) {
    if (info_.operations_.count(name)) duplicate("operation", name);
    Operation op{name, static_cast<int>(arity), std::move(params), std::move(result),
                 std::move(invoke)};
    info_.operations_.emplace(op.name, std::move(op));
    return *this;
  }
  ClassBuilder& add_property(Property p) {
    if (info_.properties_.count(p.name)) duplicate("property", p.name);
    info_.properties_.emplace(p.name, std::move(p));
    return *this;
  }
  [[noreturn]] void duplicate(const char* what, const std::string& name) {
    throw std::logic_error(info_.name() + ": " + what + " \"" + name + "\" bound twice");
  }

  ClassInfo& info_;
};

template <typename T>
concept Describable = requires(ClassBuilder<T>& b) { T::describe(b); };

class ClassRegistry {
 public:
  ClassRegistry();

  // Registers T (and, first, its base chain). Registering again is a no-op. Throws
  // std::logic_error when another class already has T's name or when `describe` binds a name
  // twice; a class that failed stays unregistered, so every later attempt fails the same way.
  template <typename T>
  const ClassInfo& add();

  // Registers T in place of an earlier class of the same name (a test fixture standing in for a
  // game class); without one it is `add`. From then on the name finds T. The earlier class's
  // description stays alive, so its existing components keep working and typed code (`add`,
  // `find` of its C++ type) still reaches it, but it is no longer found or made by name nor
  // listed by `all`. Registering T again is a no-op. Throws std::logic_error when
  // another registered class derives from the earlier one, and as `add` does; on a failure the
  // earlier class keeps its name.
  template <typename T>
  const ClassInfo& replace();

  const ClassInfo* find(std::string_view name) const;
  template <typename T>
  const ClassInfo* find() const {
    auto it = by_type_.find(std::type_index(typeid(T)));
    return it == by_type_.end() ? nullptr : it->second;
  }
  std::vector<const ClassInfo*> all() const;

 private:
  ClassInfo& insert(std::string name, std::type_index type, const ClassInfo* base);
  void remove(const ClassInfo& info);
  // Takes the class's name away (keeping its description alive); the name is returned by
  // `restore` when its replacement fails to register.
  void retire(const ClassInfo& info);
  void restore(const ClassInfo& info);
  std::vector<std::unique_ptr<ClassInfo>> classes_;
  // Classes whose name a replacement took over; kept for the components that still use them.
  std::vector<std::unique_ptr<ClassInfo>> retired_;
  std::unordered_map<std::type_index, ClassInfo*> by_type_;
  std::unordered_map<std::string, ClassInfo*> by_name_;
};

template <typename T>
const ClassInfo& ClassRegistry::add() {
  if (auto* known = find<T>()) return *known;
  const ClassInfo* base = nullptr;
  if constexpr (!std::is_same_v<T, Component>) {
    using B = typename T::Super;
    static_assert(std::is_base_of_v<B, T>, "ENGINE_CLASS names a base the class does not derive from");
    base = &add<B>();
    static_assert(T::kClassName != B::kClassName,
                  "class lacks ENGINE_CLASS: it would inherit its base's name");
  }
  ClassInfo& info = insert(std::string(T::kClassName), std::type_index(typeid(T)), base);
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    info.factory_ = [] { return std::unique_ptr<Component>(new T()); };
  }
  if constexpr (Describable<T>) {
    ClassBuilder<T> builder(info);
    try {
      T::describe(builder);
    } catch (...) {
      remove(info);
      throw;
    }
  }
  return info;
}

template <typename T>
const ClassInfo& ClassRegistry::replace() {
  if (auto* known = find<T>()) return *known;
  const ClassInfo* earlier = find(T::kClassName);
  if (!earlier) return add<T>();
  retire(*earlier);
  try {
    return add<T>();
  } catch (...) {
    restore(*earlier);
    throw;
  }
}

}  // namespace eng
