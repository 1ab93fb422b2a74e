// `vennix::Singleton<T>`: the framework's plain-object singleton, one per process, created on
// first use under the class's lock. T derives from it, has a non-public parameterless
// constructor and befriends `SingletonCreator`:
//
//   class GameEventMgr : public vennix::Singleton<GameEventMgr> {
//     friend class vennix::SingletonCreator;
//     GameEventMgr() = default;
//   };
#pragma once

#include <memory>
#include <mutex>

#include "vennix/core/i_singleton.h"
#include "vennix/core/singleton_creator.h"

namespace vennix {

template <typename T>
class Singleton : public ISingleton {
 public:
  // The instance, created through `SingletonCreator::CreateSingleton` on first use.
  static T& Instance() {
    std::lock_guard<std::mutex> lock(lock_);
    if (!instance_) instance_ = SingletonCreator::CreateSingleton<T>();
    return *instance_;
  }
  // Clears the stored instance (references to it die with it); the next use creates a new one.
  // Tests use it to start from a fresh instance.
  static void Dispose() {
    std::unique_ptr<T> gone;
    {
      std::lock_guard<std::mutex> lock(lock_);
      gone = std::move(instance_);
    }
  }
  static bool HasInstance() {
    std::lock_guard<std::mutex> lock(lock_);
    return static_cast<bool>(instance_);
  }

  void OnSingletonInit() override {}

 protected:
  Singleton() = default;

 private:
  inline static std::mutex lock_;
  inline static std::unique_ptr<T> instance_;
};

}  // namespace vennix
