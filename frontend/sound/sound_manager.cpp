// Sound service.
#include "frontend/sound/sound_manager.h"

#include "vennix/events/sound_pause_components.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/bundles.h"
#include "engine/assets/paths.h"
#include "engine/assets/preferences.h"
#include "engine/audio/audio_library.h"
#include "frontend/sound/volume_preset.h"

namespace game {

// Serves the game's music and effects from clips that are loaded by bundle and looked up by name.
// Play requests made too early are retried by routines until the service has started and the clip
// is registered. Effect requests then pass through a queue, while music goes straight to its one
// channel. The per-frame update carries out resumes, fades, volumes, repeats and queued starts, so
// most calls only set state for it. The mute flag holds back the effect passes, and pauseList
// remembers what to resume.
void SoundManager::describe(eng::ClassBuilder<SoundManager>& c) {
  c.op("loadBGM", &SoundManager::loadBGM)
      .op("loadSE", &SoundManager::loadSE)
      .op("isLoaded", &SoundManager::isLoaded)
      .op("stopSE", &SoundManager::stopSE)
      .op("stopSEAll", &SoundManager::stopSEAll)
      .op("playBGM", &SoundManager::playBGM)
      .op("rePlayBGM", &SoundManager::rePlayBGM)
      .op("stopFadeBGM", &SoundManager::stopFadeBGM)
      .op("stopBGM", &SoundManager::stopBGM)
      .op("SetBGMClip", &SoundManager::SetBGMClip)
      .op("MuteOn", &SoundManager::MuteOn)
      .op("MuteOff", &SoundManager::MuteOff)
      .property("isAwaken", &SoundManager::isAwaken)
      .property("lastBgm", &SoundManager::lastBgm)
      .property("isPause", &SoundManager::isPause);
}

void SoundManager::awake_instance() {
  bgmSource = &object().add_component<eng::AudioSource>();
  bgmSource->loop = true;
  for (int i = 0; i < SE_CHANNEL_NUM; ++i) {
    seSources.emplace_back(&object().add_component<eng::AudioSource>());
  }
  // The channels are made here, so no scene can list them: the service's own object stands
  // still with the game while an advert holds it.
  auto& hold = object().add_component<vennix::SoundPauseComponents>();
  hold.CAudiosources.emplace_back(bgmSource);
  for (auto& channel : seSources) hold.CAudiosources.emplace_back(channel);
  __normalizeDic.clear();
}

void SoundManager::start() {
  // Opens the service for requests: the retry routines wait for this flag as well as for their
  // clip.
  isAwaken = true;
  VolumePreset::init(engine());
  // The stored mute setting holds from launch on, not only after the menu toggles it.
  if (engine().service<eng::Preferences>().get_string(kMuteSettingKey, "OFF") == "ON") MuteOn();
  start_routine(start_loading(), "start_loading");
}

eng::Routine SoundManager::start_loading() {
  loadBGM("bgm");
  // A frame between the two requests keeps both bundle loads from being started on the same frame.
  co_await eng::next_frame();
  loadSE("se");
  co_await eng::next_frame();
}

// ---- bundles

void SoundManager::loadBGM(const std::string& bundle) {
  request_load(bundle, true);
}
void SoundManager::loadSE(const std::string& bundle) {
  request_load(bundle, false);
}

bool SoundManager::isLoaded(const std::string& bundle) const {
  // True only after the bundle's clips are registered, not while it is loading.
  return std::find(loaded_.begin(), loaded_.end(), bundle) != loaded_.end();
}

void SoundManager::request_load(const std::string& bundle, bool music) {
  bool loading = std::find(loading_.begin(), loading_.end(), bundle) != loading_.end();
  if (loading || isLoaded(bundle)) return;
  // Marked before the routine starts, so a second request during the load is dropped. The first
  // request also decides whether the clips count as music or effects.
  loading_.push_back(bundle);
  start_routine(load_bundle(bundle, music), "load_bundle");
}

// The name is taken by value because the routine goes on after its caller has returned.
eng::Routine SoundManager::load_bundle(std::string bundle, bool music) {
  struct Outcome {
    bool done = false;
    std::vector<eng::ClipPtr> clips;
  };
  // Shared between this routine and the load callback, so the result exists for whichever of them
  // finishes last.
  auto outcome = std::make_shared<Outcome>();
  eng::Engine& host = engine();
  auto& bundles = host.service<eng::Bundles>();
  // With an error code the file check reports failure as "not there" instead of throwing, and the
  // bundle then takes the manifest path.
  std::error_code ec;
  bool has_file =
      bundles.loaded(bundle) ||
      std::filesystem::exists(host.service<eng::Paths>().streaming_assets_dir() / bundle, ec);
  if (has_file) {
    bundles.load_async(bundle, [outcome, &host, bundle](eng::Bundle* loaded) {
      auto& library = host.service<eng::AudioLibrary>();
      // A failed load hands over null and falls back to the manifest's clips, so the names still
      // become playable.
      outcome->clips = loaded ? library.load_bundle(*loaded) : library.manifest_clips(bundle);
      outcome->done = true;
    });
    while (!outcome->done) co_await eng::next_frame();
  } else {
    // No recordings shipped yet: the manifest's clips play silently with their lengths.
    co_await eng::next_frame();
    log().debug("sound bundle \"" + bundle + "\" has no file: its clips play silently");
    outcome->clips = host.service<eng::AudioLibrary>().manifest_clips(bundle);
  }
  // From here to the entry in loaded_ the routine does not suspend, so no request can find the
  // bundle in neither list and load it twice.
  std::erase(loading_, bundle);
  if (music) {
    addBGM_Bundle(outcome->clips);
  } else {
    addSE_Bundle(outcome->clips);
  }
  loaded_.push_back(bundle);
}

void SoundManager::addBGM_Bundle(const std::vector<eng::ClipPtr>& clips) {
  for (auto& clip : clips) add_clip(clip, true);
}

void SoundManager::addSE_Bundle(const std::vector<eng::ClipPtr>& clips) {
  for (auto& clip : clips) add_clip(clip, false);
}

// Registers a clip under its name. For a repeated name the dictionary takes the newer clip and the
// volume factor stays as it was, but an effect's default loop count goes back to 1. A default
// count must therefore be set after the clip has been added.
void SoundManager::add_clip(const eng::ClipPtr& clip, bool music) {
  if (!clip) return;
  (music ? bgmClips : seClips).push_back(clip);
  (music ? bgmDic : seDic)[clip->name] = clip;
  ++(music ? bgmIndex : seIndex);
  // Music and effects share this map, so a music clip and an effect of the same name also share
  // one factor.
  if (__normalizeDic.count(clip->name)) {
    log().debug(clip->name + "追加済み");
  } else {
    __normalizeDic[clip->name] = 1.0f;
  }
  if (!music) loopCountSettingDic[clip->name] = 1;
}

// ---- effects

void SoundManager::playSE(const std::string& name, int loopCount) {
  if (loopCount != 0) {
    // The count belongs to the name, not to a channel. A new request therefore also changes the
    // count of a channel already playing that effect.
    countDic[name] = loopCount;
  } else {
    auto it = loopCountSettingDic.find(name);
    countDic[name] = it != loopCountSettingDic.end() ? it->second : 0;
  }
  if (!isAwaken || !seDic.count(name)) {
    // The retry keeps the caller's count: a looping request made early still loops.
    start_routine(retry_se(name, loopCount), "retry_se");
    return;
  }
  // A name already waiting is not queued twice, but its count has been updated above.
  if (std::find(seRequestQueue.begin(), seRequestQueue.end(), name) == seRequestQueue.end()) {
    seRequestQueue.push_back(name);
  }
}

eng::Routine SoundManager::retry_se(std::string name, int loopCount) {
  // Checked once per frame. A `wait_until` with a capturing condition is avoided here: GCC 12
  // destroys the captures of a condition made inside a co_await twice.
  do {
    co_await eng::next_frame();
  } while (!isAwaken || !seDic.count(name));
  // Passing the original count on lets a 0 pick up the default that was registered with the clip
  // in the meantime.
  playSE(name, loopCount);
}

void SoundManager::stopSE(const std::string& name) {
  if (!isAwaken) return;
  for (auto& source : seSources) {
    if (source->clip && source->clip->name == name) {
      source->stop();
      // An empty clip marks the channel as free. Were it kept, the channel pass would take the
      // stopped effect for an ended one and play it again while repeats are left.
      source->clip = nullptr;
    }
  }
  std::erase(seRequestQueue, name);
}

void SoundManager::stopSEAll() {
  if (!isAwaken) return;
  seRequestQueue.clear();
  for (auto& source : seSources) {
    if (!source->clip) continue;
    source->stop();
    source->clip = nullptr;
  }
}

void SoundManager::setDefaultVolumeSE(const std::string& name, float v) {
  if (!isAwaken) return;
  // Negative values and NaN become 0, and there is no upper limit. The value may be set before the
  // clip is loaded, as add_clip keeps an existing factor.
  __normalizeDic[name] = v > 0 ? v : 0.0f;
}

void SoundManager::setDefaultVolumeBGM(const std::string& name, float v) {
  if (!isAwaken) return;
  __normalizeDic[name] = v > 0 ? v : 0.0f;
}

void SoundManager::setDefaultLoopCountSE(const std::string& name, int n) {
  loopCountSettingDic[name] = n;
}

// ---- music

bool SoundManager::playBGM(const std::string& name) {
  if (name.empty()) return false;
  auto it = bgmDic.find(name);
  if (!isAwaken || it == bgmDic.end()) {
    start_routine(retry_bgm(name), "retry_bgm");
    // True although nothing plays yet. With no music set, a fade-in armed by playFadeBGM waits
    // too, since update_music returns before advancing the clock when there is no clip.
    return true;
  }
  const eng::ClipPtr& clip = it->second;
  if (!clip || bgmSource->clip == clip) return false;
  if (IsFadeStopping) {
    // A fade-out still running would otherwise stop the new music when it ends.
    FadeDeltaTime = FadeOutSeconds;
    IsFadeStopping = false;
  }
  bgmSource->stop();
  lastBgm = name;
  bgmSource->clip = clip;
  bgmSource->loop = true;
  bgmSource->play();
  // Music started during a mute is paused at once and listed, so it begins to sound when the mute
  // ends. The search avoids a second entry if the channel was already paused.
  if (isPause) {
    bgmSource->pause();
    if (std::find(pauseList.begin(), pauseList.end(), bgmSource) == pauseList.end()) {
      pauseList.push_back(bgmSource);
    }
  }
  // A level set through SetBGMClip applies to one piece of music and does not carry over to the
  // next.
  bgmClipVol = 1;
  return true;
}

eng::Routine SoundManager::retry_bgm(std::string name) {
  do {
    co_await eng::next_frame();
  } while (!isAwaken || !bgmDic.count(name));
  playBGM(name);
}

void SoundManager::rePlayBGM() {
  // Before any music has started the name is empty, and playBGM turns it down.
  playBGM(lastBgm);
}

void SoundManager::playFadeBGM(const std::string& name, double fadeSec) {
  if (!playBGM(name)) return;
  FadeDeltaTime = 0;
  FadeInSeconds = fadeSec;
  IsFadePlaying = true;
  IsFadeStopping = false;
}

void SoundManager::stopFadeBGM(double fadeSec) {
  // Only arms the fade; update_music lowers the volume and calls stopBGM at the end.
  if (!isAwaken || !bgmSource->clip) return;
  FadeDeltaTime = 0;
  FadeOutSeconds = fadeSec;
  IsFadePlaying = false;
  IsFadeStopping = true;
}

void SoundManager::stopBGM() {
  if (!isAwaken || !bgmSource->clip) return;
  bgmSource->stop();
  // Without this, playBGM would take the same music for already playing and refuse it. lastBgm is
  // kept, so rePlayBGM can bring it back.
  bgmSource->clip = nullptr;
}

void SoundManager::SetBGMClip(float v) {
  // Values outside 0 to 1 are ignored, not clamped. An accepted level is heard from the next
  // update in which no fade runs.
  if (!isAwaken || !bgmSource->clip || v < 0 || v > 1) return;
  bgmClipVol = v;
}

// ---- mute

void SoundManager::MuteOn() {
  log().debug("SoundManager.chudan?");
  // A repeated mute must stop here, before it touches the pause list.
  if (isPause) return;
  log().debug("SoundManager.中断処理します");
  isPause = true;
  int paused = 0;
  auto pause = [&](eng::Ref<eng::AudioSource>& source) {
    source->pause();
    pauseList.push_back(source);
    ++paused;
  };
  if (bgmSource->is_playing()) pause(bgmSource);
  for (auto& source : seSources) {
    if (source->clip && source->is_playing()) pause(source);
  }
  log().debug("停止したサウンド数" + std::to_string(paused));
  // Cancels a resume still waiting from a MuteOff earlier in the frame. Those channels are still
  // paused and still on the list, so they stay silent and are resumed by the next MuteOff.
  _fukkiAction = false;
}

void SoundManager::MuteOff() {
  log().debug("SoundManager.fukki?");
  if (!isPause) return;
  log().debug("SoundManager.復帰処理します");
  isPause = false;
  // The channels are released by the next update, which lets a MuteOn before then cancel it.
  _fukkiAction = true;
}

void SoundManager::resume() {
  for (auto& source : pauseList) {
    if (!source) continue;
    log().debug("サウンドのネーム" + source->object().name());
    source->unpause();
  }
  pauseList.clear();
}

// ---- per frame

void SoundManager::update() {
  // The resume comes first: a paused channel does not count as playing, so the channel pass
  // would otherwise take the paused effects for ended ones and stop or restart them.
  if (_fukkiAction) {
    _fukkiAction = false;
    resume();
  }
  update_music();
  // Runs before the queue is served: a channel between two repeats is not playing, and a new
  // request would otherwise take it before its next repeat starts.
  update_effects();
  start_next_request();
}

float SoundManager::factor_of(const std::string& name) const {
  auto it = __normalizeDic.find(name);
  // A name without a factor is silent.
  return it == __normalizeDic.end() ? 0.0f : it->second;
}

void SoundManager::rebuild_factors() {
  // Sets the factors of all registered clips to 1, so volumes set for single clips are lost.
  __normalizeDic.clear();
  for (auto& clip : seClips) __normalizeDic[clip->name] = 1.0f;
  for (auto& clip : bgmClips) __normalizeDic[clip->name] = 1.0f;
}

void SoundManager::update_music() {
  eng::AudioSource& music = *bgmSource;
  music.mute = volumeBGM.mute;
  if (!music.clip) return;
  auto it = __normalizeDic.find(music.clip->name);
  if (it == __normalizeDic.end()) {
    rebuild_factors();
    return;
  }
  // Master volume times the clip's factor: 0.8 and 0.5 give 0.4, and a music level of 0.5 then
  // brings the channel to 0.2.
  double full = static_cast<double>(volumeBGM.vol) * it->second;
  double dt = engine().time().delta_time();
  if (IsFadePlaying) {
    FadeDeltaTime += dt;
    if (FadeDeltaTime >= FadeInSeconds) {
      FadeDeltaTime = FadeInSeconds;
      IsFadePlaying = false;
    }
    // A fade of no length lands at full volume at once.
    double progress = FadeInSeconds > 0 ? FadeDeltaTime / FadeInSeconds : 1.0;
    music.volume = static_cast<float>(full * progress);
  } else if (IsFadeStopping) {
    FadeDeltaTime += dt;
    // Testing the end first also covers a fade of 0 seconds, which stops here and never reaches
    // the division. In a 2 s fade, 0.5 s in, the volume is 0.75 of full.
    if (FadeDeltaTime >= FadeOutSeconds) {
      IsFadeStopping = false;
      stopBGM();
    } else {
      music.volume = static_cast<float>(full * (1.0 - FadeDeltaTime / FadeOutSeconds));
    }
  } else {
    music.volume = static_cast<float>(full * bgmClipVol);
  }
}

void SoundManager::update_effects() {
  for (auto& ref : seSources) {
    eng::AudioSource& source = *ref;
    source.mute = volumeSE.mute;
    // During a mute the paused effects do not count as playing and would be taken for ended, so
    // they are left alone.
    if (!source.clip || isPause) continue;
    const std::string& name = source.clip->name;
    source.volume = factor_of(name) * volumeSE.vol;
    if (source.is_playing()) continue;
    auto count = countDic.find(name);
    if (count == countDic.end()) continue;
    // The count includes the play that just ended. A count of 3 goes to 2 and 1 with a replay each
    // time, then to 0, which frees the channel after three plays. A count of 0 or below also plays
    // once.
    int left = count->second - 1;
    if (left <= 0) {
      source.stop();
      source.clip = nullptr;
    } else {
      source.play();
      count->second = left;
    }
  }
}

void SoundManager::start_next_request() {
  if (seRequestQueue.empty() || isPause) return;
  // Copied, because removing the entry destroys the string in the queue.
  std::string name = seRequestQueue.front();
  seRequestQueue.pop_front();
  auto clip = seDic.find(name);
  if (clip == seDic.end() || !clip->second) return;
  // The first idle channel takes the effect. With all channels busy the request is dropped, as it
  // has already left the queue.
  for (auto& ref : seSources) {
    if (ref->is_playing()) continue;
    ref->clip = clip->second;
    ref->play();
    return;
  }
}

}  // namespace game
