// A one-channel scene music player with its own fade states: fade in on start, fade out before
// the clip's end, fade-out stop, pause and resume.
#pragma once

#include <random>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/reflect/class_registry.h"

namespace game {

class SoundMNG : public eng::Behaviour {
  ENGINE_CLASS(SoundMNG, eng::Behaviour)

 public:
  enum class BGM_STATE {
    WAIT = 0,
    FADE_IN = 1,
    NOW_PLAY = 2,
    FADE_OUT = 3,
    FADE_STOP = 4,
    PAUSE = 5,
    END = 6
  };

  SoundMNG() = default;
  static void describe(eng::ClassBuilder<SoundMNG>& c);

  eng::Ref<eng::AudioSource> MainAudioSource;
  std::vector<eng::ClipPtr> Sounds;
  float FadeInTime = 0;
  float FadeOutTime = 0;
  float SoundTime = 0;
  float MaxVol = 1;
  int SoundNum = 0;
  BGM_STATE _bgm_state = BGM_STATE::WAIT;
  BGM_STATE _state_work = BGM_STATE::WAIT;

  // Starts clip `num` (a number outside the clips picks one at random) fading in.
  void StartSoundNum(int num);
  // Starts it at full volume from `time` seconds (0 when that is not within the clip).
  void StartSoundNum(int num, float time);
  void StopSoundNow();
  // Fades out and stops; only while fading in or playing.
  bool StopSoundFadeOut();
  void SoundPause();
  void SoundUnPause();
  void SetFadeTime(float in, float out);
  void SetMaxVol(float v);

  BGM_STATE GetNowBgmState() const { return _bgm_state; }
  int GetSoundNum() const { return SoundNum; }
  float GetAudioSourceTime() const;
  float GetNowPlaySoundMaxTime() const;

 protected:
  void awake() override;
  void update() override;

 private:
  // Sets the clip of `num` (or a random one); false when there are no clips.
  bool pick(int num);
  float clip_length() const;
  void update_fade_in(float dt);
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace game
