// `SingletonMono<T>`: base of the framework's scene-behaviour singletons. The instance is kept
// per engine: the stored one while it lives, else the first live T of the loaded scenes, else a
// new persistent object "[Singleton]" + T's class name. Once the behaviour is destroyed the
// stored reference reads as null, so the next use finds or creates another.
//
// A subclass names `eng::Behaviour` as its registered base: the template itself is not a class
// of the registry.
//
//   class VXAppState : public vennix::SingletonMono<VXAppState> {
//     ENGINE_CLASS(VXAppState, eng::Behaviour)
//   };
#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/core/engine.h"
#include "vennix/core/i_singleton.h"
#include "vennix/core/singleton_creator.h"

namespace vennix {

// The stored instances of one engine, by singleton type.
class SingletonMonoStore : public eng::EngineService {
 public:
  explicit SingletonMonoStore(eng::Engine&) {}
  eng::Component* get(std::type_index type) const;
  void set(std::type_index type, eng::Component& instance);

 private:
  std::unordered_map<std::type_index, eng::Ref<eng::Component>> refs_;
};

template <typename T>
class SingletonMono : public eng::Behaviour, public ISingleton {
 public:
  static T& Instance(eng::Engine& engine) {
    auto& store = engine.service<SingletonMonoStore>();
    if (auto* live = store.get(typeid(T))) return static_cast<T&>(*live);
    T& instance = SingletonCreator::CreateSingletonMono<T>(engine);
    store.set(typeid(T), instance);
    return instance;
  }

  void OnSingletonInit() override {}

 protected:
  SingletonMono() = default;
};

}  // namespace vennix
