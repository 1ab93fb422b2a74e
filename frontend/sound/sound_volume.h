// Master volume and mute of one kind of sound (music or effects).
#pragma once

namespace game {

struct SoundVolume {
  float vol = 1.0f;
  bool mute = false;

  void Reset() {
    vol = 1.0f;
    mute = false;
  }
};

}  // namespace game
