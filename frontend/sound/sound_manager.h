// The game's persistent sound service: one looping music channel and 15 effect channels, clips
// by name from the bundles "bgm" and "se", a queue of effect requests from which at most one
// effect starts per frame, loop counts, music fades, per-clip volume factors and a mute that
// pauses every playing channel and later resumes exactly those.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/reflect/class_registry.h"
#include "frontend/sound/sound_volume.h"
#include "runtime/util/singleton.h"

namespace game {

class SoundManager : public Singleton<SoundManager> {
  ENGINE_CLASS(SoundManager, Singleton<SoundManager>)

 public:
  static constexpr int SE_CHANNEL_NUM = 15;
  // The stored mute setting of the menu ("ON" muted, "OFF" sound on).
  static constexpr const char* kMuteSettingKey = "MUTESETTING";

  SoundManager() = default;
  static void describe(eng::ClassBuilder<SoundManager>& c);

  // ---- bundles
  // Loads the bundle's clips on later frames, once per bundle.
  void loadBGM(const std::string& bundle);
  void loadSE(const std::string& bundle);
  bool isLoaded(const std::string& bundle) const;

  // ---- effects
  // Requests the effect `name`, played `loopCount` times in a row (0: the clip's default count).
  // Before the first frame, or while the clip is not loaded, the request is retried every frame
  // with the same count; otherwise the name joins the queue unless it waits there already.
  void playSE(const std::string& name, int loopCount);
  // Stops every channel playing `name` and removes its waiting request (after the first frame).
  void stopSE(const std::string& name);
  void stopSEAll();
  void setDefaultVolumeSE(const std::string& name, float v);
  void setDefaultLoopCountSE(const std::string& name, int n);

  // ---- music
  // Starts the music `name` looping. False for an empty name, a missing clip, or the music that
  // already plays (which keeps playing undisturbed). A clip not loaded yet starts once it is.
  bool playBGM(const std::string& name);
  void rePlayBGM();
  // `playBGM`, rising from silence over `fadeSec` seconds; nothing for the current music.
  void playFadeBGM(const std::string& name, double fadeSec);
  // Fades the music out over `fadeSec` seconds and then stops it.
  void stopFadeBGM(double fadeSec);
  void stopBGM();
  // The music's own level 0..1 on top of the master volume.
  void SetBGMClip(float v);
  void setDefaultVolumeBGM(const std::string& name, float v);

  // ---- mute
  // Pauses every playing channel; effect requests wait in the queue meanwhile.
  void MuteOn();
  // Resumes, on the next frame, exactly the channels the mute paused.
  void MuteOff();

  // ---- state (public: the stage code writes the volumes directly)
  SoundVolume volumeSE;
  SoundVolume volumeBGM;
  std::map<std::string, float> __normalizeDic;
  std::map<std::string, int> loopCountSettingDic;
  std::map<std::string, int> countDic;
  std::vector<eng::Ref<eng::AudioSource>> seSources;
  eng::Ref<eng::AudioSource> bgmSource;
  std::deque<std::string> seRequestQueue;
  bool isAwaken = false;
  std::string lastBgm;

  std::vector<eng::ClipPtr> seClips, bgmClips;
  std::map<std::string, eng::ClipPtr> seDic, bgmDic;
  int seIndex = 0, bgmIndex = 0;

  double FadeInSeconds = 1;
  double FadeOutSeconds = 1;
  double FadeDeltaTime = 0;
  bool IsFadePlaying = false;
  bool IsFadeStopping = false;
  float bgmClipVol = 1;

  bool isPause = false;
  std::vector<eng::Ref<eng::AudioSource>> pauseList;
  bool _fukkiAction = false;

 protected:
  void awake_instance() override;
  void start() override;
  void update() override;

 private:
  eng::Routine start_loading();
  eng::Routine load_bundle(std::string bundle, bool music);
  eng::Routine retry_se(std::string name, int loopCount);
  eng::Routine retry_bgm(std::string name);
  void addBGM_Bundle(const std::vector<eng::ClipPtr>& clips);
  void addSE_Bundle(const std::vector<eng::ClipPtr>& clips);
  void add_clip(const eng::ClipPtr& clip, bool music);
  void request_load(const std::string& bundle, bool music);
  void update_music();
  void update_effects();
  void start_next_request();
  void resume();
  void rebuild_factors();
  float factor_of(const std::string& name) const;

  std::vector<std::string> loading_, loaded_;
};

}  // namespace game
