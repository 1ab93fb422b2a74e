// Base of the game's persistent behaviours: one instance per engine, kept across scene loads.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/engine.h"

namespace game {

// The cached instances of one engine, by class name.
class SingletonCache : public eng::EngineService {
 public:
  explicit SingletonCache(eng::Engine&) {}
  eng::Ref<eng::Component>& slot(std::string_view class_name);

 private:
  std::map<std::string, eng::Ref<eng::Component>, std::less<>> slots_;
};

namespace detail {
// "Singleton<T>" as a compile-time name, so that each base registers under its own name.
template <typename T>
struct SingletonName {
  static constexpr std::string_view kPrefix = "Singleton<";
  static constexpr auto kChars = [] {
    std::array<char, kPrefix.size() + T::kClassName.size() + 2> out{};
    size_t i = 0;
    for (char c : kPrefix) out[i++] = c;
    for (char c : T::kClassName) out[i++] = c;
    out[i] = '>';
    return out;
  }();
  static constexpr std::string_view kView{kChars.data(), kChars.size() - 1};
};
}  // namespace detail

// A T (deriving from Singleton<T>) exists once per engine: the cached instance, else the first
// active T of the loaded scenes, else a new persistent object "__" + T's class name carrying one.
// When a T wakes and another instance is already the one, it destroys its own object; the one
// instance keeps its object across scene loads.
template <typename T>
class Singleton : public eng::Behaviour {
 public:
  using Super = eng::Behaviour;
  static constexpr std::string_view kClassName = detail::SingletonName<T>::kView;

  static T& Instance(eng::Engine& engine) {
    eng::Ref<eng::Component>& slot = engine.service<SingletonCache>().slot(T::kClassName);
    if (auto* cached = dynamic_cast<T*>(slot.get())) return *cached;
    if (T* found = engine.find_component<T>()) {
      slot = found;
      return *found;
    }
    eng::SceneObject& holder = engine.create_object("__" + std::string(T::kClassName));
    T& made = holder.add_component<T>();
    slot = &made;
    engine.keep_across_loads(holder);
    return made;
  }

 protected:
  Singleton() = default;

  // Runs in the creation step of the one instance only (a duplicate is destroyed instead).
  virtual void awake_instance() {}

  void awake() final {
    if (&Instance(engine()) != this) {
      engine().destroy(object());
      return;
    }
    engine().keep_across_loads(object());
    awake_instance();
  }
};

}  // namespace game
