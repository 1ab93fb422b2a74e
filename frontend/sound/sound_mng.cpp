// One-channel music player.
#include "frontend/sound/sound_mng.h"

#include <algorithm>

namespace game {

// Plays one clip at a time from a list on a single source and shapes its volume with a small state
// machine. Starting picks a clip and enters either the fade-in or full play; update then moves on
// to the fade-out near the clip's end, and to the end state once the source falls silent. A
// requested stop takes its own fading state. SoundTime counts up during a fade-in and down during
// a fade-out, and the volumes are scaled by MaxVol.
void SoundMNG::describe(eng::ClassBuilder<SoundMNG>& c) {
  c.field("MainAudioSource", &SoundMNG::MainAudioSource)
      .field("Sounds", &SoundMNG::Sounds)
      .field("FadeInTime", &SoundMNG::FadeInTime)
      .field("FadeOutTime", &SoundMNG::FadeOutTime)
      .op("StartSoundNum", static_cast<void (SoundMNG::*)(int)>(&SoundMNG::StartSoundNum))
      .op("StopSoundNow", &SoundMNG::StopSoundNow)
      .op("StopSoundFadeOut", &SoundMNG::StopSoundFadeOut)
      .op("SoundPause", &SoundMNG::SoundPause)
      .op("SoundUnPause", &SoundMNG::SoundUnPause)
      .op("SetMaxVol", &SoundMNG::SetMaxVol)
      .op("GetSoundNum", &SoundMNG::GetSoundNum)
      .op("GetAudioSourceTime", &SoundMNG::GetAudioSourceTime)
      .op("GetNowPlaySoundMaxTime", &SoundMNG::GetNowPlaySoundMaxTime);
}

void SoundMNG::awake() {
  if (MainAudioSource) MainAudioSource->volume = 0;
  SoundNum = 0;
  _bgm_state = BGM_STATE::WAIT;
  SoundTime = 0;
  MaxVol = 1;
}

float SoundMNG::clip_length() const {
  // Without a source or clip the length is 0, which the fade code has to allow for.
  return MainAudioSource && MainAudioSource->clip
             ? static_cast<float>(MainAudioSource->clip->length)
             : 0.0f;
}

float SoundMNG::GetAudioSourceTime() const {
  return MainAudioSource ? static_cast<float>(MainAudioSource->time()) : 0.0f;
}

float SoundMNG::GetNowPlaySoundMaxTime() const {
  return clip_length();
}

bool SoundMNG::pick(int num) {
  if (!MainAudioSource || Sounds.empty()) return false;
  int count = static_cast<int>(Sounds.size());
  // A number outside the list asks for a random clip: with three sounds, -1 or 3 gives one of 0 to
  // 2.
  if (num < 0 || num >= count) num = std::uniform_int_distribution<int>(0, count - 1)(random_);
  SoundNum = num;
  MainAudioSource->clip = Sounds[static_cast<size_t>(num)];
  return true;
}

void SoundMNG::StartSoundNum(int num) {
  if (!pick(num)) return;
  MainAudioSource->stop();
  SoundTime = 0;
  // Silent before playing starts, so no loud moment is heard ahead of the fade-in.
  MainAudioSource->volume = 0;
  _bgm_state = BGM_STATE::FADE_IN;
  MainAudioSource->play();
}

void SoundMNG::StartSoundNum(int num, float time) {
  if (!pick(num)) return;
  MainAudioSource->volume = MaxVol;
  // A position at or past the end falls back to the beginning. This start skips the fade-in and is
  // at MaxVol at once.
  if (time >= clip_length()) {
    log().debug("時間指定が曲の最大時間を超えています");
    time = 0;
  }
  _bgm_state = BGM_STATE::NOW_PLAY;
  // Playing starts from the clip's beginning, so the position is set after it.
  MainAudioSource->play();
  MainAudioSource->set_time(time);
}

void SoundMNG::StopSoundNow() {
  if (MainAudioSource) MainAudioSource->stop();
  _bgm_state = BGM_STATE::END;
}

bool SoundMNG::StopSoundFadeOut() {
  // Only sound that is fading in or playing can be faded out by request; in other states nothing
  // changes and the caller gets false.
  if (_bgm_state != BGM_STATE::FADE_IN && _bgm_state != BGM_STATE::NOW_PLAY) return false;
  _bgm_state = BGM_STATE::FADE_STOP;
  SoundTime = FadeOutTime;
  return true;
}

void SoundMNG::SoundPause() {
  // The pause state has no case in update, so fade times stand still until the saved state
  // returns. One state is saved, so pause and unpause calls must alternate.
  _state_work = _bgm_state;
  _bgm_state = BGM_STATE::PAUSE;
  if (MainAudioSource) MainAudioSource->pause();
}

void SoundMNG::SoundUnPause() {
  _bgm_state = _state_work;
  if (MainAudioSource) MainAudioSource->unpause();
}

void SoundMNG::SetFadeTime(float in, float out) {
  FadeInTime = in;
  FadeOutTime = out;
}

void SoundMNG::SetMaxVol(float v) {
  MaxVol = std::min(v, 1.0f);
  if (!MainAudioSource) return;
  float& volume = MainAudioSource->volume;
  if (volume > MaxVol) volume = MaxVol;
  // Full play has no per-frame volume step, so a raised limit is applied here. Running fades pick
  // it up when they next compute their volume.
  if (_bgm_state == BGM_STATE::NOW_PLAY && volume < MaxVol) volume = MaxVol;
}

void SoundMNG::update_fade_in(float dt) {
  float& volume = MainAudioSource->volume;
  if (FadeInTime <= 0) {
    volume = MaxVol;
    _bgm_state = BGM_STATE::NOW_PLAY;
    return;
  }
  SoundTime += dt;
  // A clip no longer than the fade rises over most of its length instead.
  float span = clip_length() <= FadeInTime ? 0.9f * clip_length() : FadeInTime;
  // The first test guards the division when the clip has no length. With a 2 s clip and a 3 s fade
  // the span is 1.8 s, so half of MaxVol is reached after 0.9 s.
  if (span <= 0 || SoundTime >= span) {
    volume = MaxVol;
    _bgm_state = BGM_STATE::NOW_PLAY;
    return;
  }
  volume = MaxVol * SoundTime / span;
}

void SoundMNG::update() {
  if (!MainAudioSource) return;
  float dt = static_cast<float>(engine().time().delta_time());
  float& volume = MainAudioSource->volume;
  switch (_bgm_state) {
    case BGM_STATE::FADE_IN:
      update_fade_in(dt);
      break;
    case BGM_STATE::NOW_PLAY:
      // Compares the fade time with what is left of the clip: a 60 s clip with a 2 s fade starts
      // fading at 58 s.
      if (FadeOutTime >= clip_length() - GetAudioSourceTime()) {
        SoundTime = FadeOutTime;
        _bgm_state = BGM_STATE::FADE_OUT;
      }
      break;
    case BGM_STATE::FADE_OUT:
      if (FadeOutTime > 0) {
        // This fade only lowers the volume and lets the clip run out by itself. The floor at 0
        // keeps the volume from going negative if the clip outlasts it.
        SoundTime = std::max(0.0f, SoundTime - dt);
        volume = MaxVol * SoundTime / FadeOutTime;
      }
      break;
    case BGM_STATE::FADE_STOP:
      if (FadeOutTime > 0) {
        SoundTime -= dt;
        if (SoundTime <= 0) {
          // Set to 0 so that the volume computed below ends at silence and not below it.
          SoundTime = 0;
          MainAudioSource->stop();
        }
        volume = MaxVol * SoundTime / FadeOutTime;
      } else {
        StopSoundNow();
      }
      break;
    default:
      break;
  }
  bool fading_out = _bgm_state == BGM_STATE::FADE_OUT || _bgm_state == BGM_STATE::FADE_STOP;
  // Checked after the switch, so a stop made in this update ends in the same frame. The test is
  // limited to the fading states because a paused source is not playing either and must keep its
  // state.
  if (fading_out && !MainAudioSource->is_playing()) _bgm_state = BGM_STATE::END;
}

}  // namespace game
