// `OnEvent`: a listener of the event bus, called with the bus key and the parameters. Two
// listeners are the same listener when they name the same method on the same object.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace vennix {

using EventParams = std::vector<eng::Value>;

class OnEvent {
 public:
  using Fn = void (*)(int32_t key, const EventParams& params);

  // A member function of an object.
  template <typename T>
  static OnEvent Of(T* target, void (T::*method)(int32_t, const EventParams&)) {
    std::string identity(sizeof method, '\0');
    std::memcpy(identity.data(), &method, sizeof method);
    return OnEvent(target, std::move(identity),
                   [target, method](int32_t key, const EventParams& params) {
                     (target->*method)(key, params);
                   });
  }
  // A free function.
  OnEvent(Fn fn)
      : OnEvent(nullptr, std::string(reinterpret_cast<const char*>(&fn), sizeof fn), fn) {}

  void operator()(int32_t key, const EventParams& params) const { call_(key, params); }
  bool operator==(const OnEvent& other) const {
    return target_ == other.target_ && identity_ == other.identity_;
  }

 private:
  OnEvent(const void* target, std::string identity,
          std::function<void(int32_t, const EventParams&)> call)
      : target_(target), identity_(std::move(identity)), call_(std::move(call)) {}

  const void* target_;
  std::string identity_;
  std::function<void(int32_t, const EventParams&)> call_;
};

}  // namespace vennix
