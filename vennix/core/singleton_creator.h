// Creation of the framework's singletons: plain objects through their non-public parameterless
// constructor (the class befriends `SingletonCreator`), scene behaviours by find-or-create.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"

namespace vennix {

class SingletonCreator {
 public:
  // A new T made through its non-public parameterless constructor, after `OnSingletonInit`.
  // Throws std::logic_error "Non-public ctor() not found! in " + T's name when T has none (a
  // public parameterless constructor does not count: the singleton must be its only maker).
  template <typename T>
  static std::unique_ptr<T> CreateSingleton();

  // The first live T in the loaded scenes; otherwise a new object "[Singleton]" + T's class
  // name, kept across scene loads, carrying a new T whose `OnSingletonInit` has run.
  template <typename T>
  static T& CreateSingletonMono(eng::Engine& engine);

  static std::string short_type_name(const std::type_info& type);
};

template <typename T>
std::unique_ptr<T> SingletonCreator::CreateSingleton() {
  if constexpr (!std::is_default_constructible_v<T> && requires { new T(); }) {
    std::unique_ptr<T> made(new T());
    made->OnSingletonInit();
    return made;
  } else {
    throw std::logic_error("Non-public ctor() not found! in " + short_type_name(typeid(T)));
  }
}

template <typename T>
T& SingletonCreator::CreateSingletonMono(eng::Engine& engine) {
  if (T* found = engine.find_component<T>()) return *found;
  eng::SceneObject& holder = engine.create_object("[Singleton]" + std::string(T::kClassName));
  engine.keep_across_loads(holder);
  T& made = holder.add_component<T>();
  made.OnSingletonInit();
  return made;
}

}  // namespace vennix
