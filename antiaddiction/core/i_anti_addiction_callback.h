// `IAntiAddictionCallback`: what the game gives the kit: results (reached only through the
// core's `handleMessage`) and the game's own way of quitting.
#pragma once

#include <cstdint>
#include <string>

namespace game {

class IAntiAddictionCallback {
 public:
  virtual ~IAntiAddictionCallback() = default;
  virtual void onAntiAddictionResult(int32_t resultCode, const std::string& msg) = 0;
  virtual void onQuitGameProcess() = 0;
};

}  // namespace game
