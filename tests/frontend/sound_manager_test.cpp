// The sound service at a fixed frame time with the silent output: the effect queue, channels,
// loop counts, music fades, volumes and the mute with its exact resume.
#include "frontend/sound/sound_manager.h"
#include "vennix/events/vennix_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/paths.h"
#include "engine/assets/preferences.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_system.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::SoundManager;

// Records what the service asks the output to start, so plays can be counted.
class RecordingOutput : public eng::SilentAudioOutput {
 public:
  // Keeps the clip's name and ignores the other arguments. Music and effects land in the same
  // list, and a repeat shows up as a further entry.
  void start(int, const eng::AudioClip& clip, bool, float) override {
    started.push_back(clip.name);
  }
  int starts(const std::string& name) const {
    return static_cast<int>(std::count(started.begin(), started.end(), name));
  }
  // In start order, so a test can compare the whole sequence as well as count one name.
  std::vector<std::string> started;
};

class SoundManagerTest : public testsupport::EngineTest {
 protected:
  // Folders and output are set before a test first asks for the SoundManager. The raw pointer is
  // taken before the move, because the audio system owns the recorder from then on.
  SoundManagerTest() {
    engine.service<eng::Paths>().set_data_dir(temp.path());
    auto out = std::make_unique<RecordingOutput>();
    output = out.get();
    engine.service<eng::AudioSystem>().set_output(std::move(out));
    use_shipped_clips(engine);
  }
  // The clips the build synthesised, with their lengths read from the files.
  static void use_shipped_clips(eng::Engine& e) {
    e.service<eng::Paths>().set_streaming_assets_dir(TIVU_BINARY_DIR "/streaming_assets");
  }

  // The service after its first frame with both bundles loaded.
  SoundManager& ready() {
    // Loading takes some frames, so this steps until both bundles are in, ten frames at most. A
    // timeout is reported by the expectation but does not end the test.
    SoundManager& sound = SoundManager::Instance(engine);
    for (int i = 0; i < 10 && !(sound.isLoaded("bgm") && sound.isLoaded("se")); ++i) frame();
    EXPECT_TRUE(sound.isLoaded("bgm") && sound.isLoaded("se"));
    return sound;
  }

  // One clip can occupy several channels at once, so this counts channels rather than answering
  // yes or no. The clip is tested for null first because an idle channel has none.
  static int playing(const SoundManager& sound, const std::string& name) {
    int n = 0;
    for (auto& s : sound.seSources) n += s->clip && s->clip->name == name && s->is_playing();
    return n;
  }
  // Returns the first channel holding the clip, playing or not. Null therefore means the clip was
  // cleared from the channels, which tests use as proof that a sound has ended. The channel stays
  // owned by the service.
  static eng::AudioSource* channel_of(const SoundManager& sound, const std::string& name) {
    for (auto& s : sound.seSources) {
      if (s->clip && s->clip->name == name) return s.get();
    }
    return nullptr;
  }

  RecordingOutput* output = nullptr;
};

// Effects get a volume factor of 1 and a loop count of 1, while music gets no loop count entry,
// since its source loops by itself.
TEST_F(SoundManagerTest, BundlesAddEveryManifestClipWithFactorAndLoopCountOne) {
  SoundManager& sound = ready();
  EXPECT_EQ(sound.seDic.count("takibi"), 1u);
  EXPECT_EQ(sound.bgmDic.count("10_loop"), 1u);
  EXPECT_EQ(sound.bgmDic.count("noraneko_loop"), 1u);
  EXPECT_FLOAT_EQ(sound.__normalizeDic.at("serif_tap"), 1.0f);
  EXPECT_EQ(sound.loopCountSettingDic.at("serif_tap"), 1);
  EXPECT_EQ(sound.loopCountSettingDic.count("10_loop"), 0u);
  EXPECT_EQ(sound.seSources.size(), 15u);
  EXPECT_TRUE(sound.bgmSource->loop);
  // A second load of a loaded bundle adds nothing.
  size_t clips = sound.seClips.size();
  sound.loadSE("se");
  frames(3);
  EXPECT_EQ(sound.seClips.size(), clips);
}

// Three requests in one frame leave two queue entries, since "btn" is already waiting. Each frame
// then takes one from the front, and 60 further frames show that no late duplicate follows.
TEST_F(SoundManagerTest, AtMostOneEffectStartsPerFrameAndAWaitingNameIsNotQueuedTwice) {
  SoundManager& sound = ready();
  sound.playSE("btn", 0);
  sound.playSE("btn", 0);
  sound.playSE("getitem", 0);
  EXPECT_EQ(sound.seRequestQueue, (std::deque<std::string>{"btn", "getitem"}));
  frame();
  EXPECT_EQ(output->started, (std::vector<std::string>{"btn"}));
  frame();
  EXPECT_EQ(output->started, (std::vector<std::string>{"btn", "getitem"}));
  frames(60);
  EXPECT_EQ(output->starts("btn"), 1);  // the two requests of one frame made one play
}

// Sixteen frames last about 0.27 s, far less than the 3 s clip, so no channel frees up in time.
// The sixteenth request is removed from the queue without a start instead of waiting for a
// channel.
TEST_F(SoundManagerTest, AllFifteenChannelsBusyDropsTheRequest) {
  SoundManager& sound = ready();
  for (int i = 0; i < 16; ++i) {
    sound.playSE("car_se", 0);  // 3 s long: every earlier one still plays
    frame();
  }
  EXPECT_EQ(playing(sound, "car_se"), 15);
  EXPECT_EQ(output->starts("car_se"), 15);
  EXPECT_TRUE(sound.seRequestQueue.empty());
}

// A requested count of 0 means the clip's default: 1 after loading, or the value given to
// setDefaultLoopCountSE. An explicit count, here 3, is used as it is.
TEST_F(SoundManagerTest, LoopCountsPlayTheClipThatManyTimesInARow) {
  struct Case {
    const char* name;
    int loop_count;
    int configured;  // 0: leave the default
    int expected_plays;
  };
  for (const Case& c : {Case{"default count of a loaded clip", 0, 0, 1},
                        Case{"explicit count", 3, 0, 3}, Case{"configured count", 0, 4, 4}}) {
    SCOPED_TRACE(c.name);
    // Every case gets its own engine, so configured counts and recorded starts do not carry over.
    // The folder is declared before the engine and therefore outlives it.
    testsupport::TempDir dir;
    eng::Engine e;
    e.log().set_echo(false);
    e.service<eng::Paths>().set_data_dir(dir.path());
    auto out = std::make_unique<RecordingOutput>();
    RecordingOutput* rec = out.get();
    e.service<eng::AudioSystem>().set_output(std::move(out));
    use_shipped_clips(e);
    SoundManager& sound = SoundManager::Instance(e);
    e.step_frames(4);
    if (c.configured) sound.setDefaultLoopCountSE("hako_open", c.configured);
    sound.playSE("hako_open", c.loop_count);  // 0.8 s
    // The longest case needs 4 x 0.8 = 3.2 s, so ten seconds would also reveal a surplus play.
    e.advance(10.0);
    EXPECT_EQ(rec->starts("hako_open"), c.expected_plays);
    EXPECT_EQ(channel_of(sound, "hako_open"), nullptr);  // the last play clears its channel
  }
}

TEST_F(SoundManagerTest, TakibiRepeatsNinetyNineTimesUntilStopSE) {
  SoundManager& sound = ready();
  sound.playSE("takibi", 99);  // 2.5 s per play
  // 31 s / 2.5 s = 12.4, so twelve plays are complete and another one is running.
  engine.advance(31.0, 0.05);
  int so_far = output->starts("takibi");
  EXPECT_GE(so_far, 12);
  EXPECT_EQ(playing(sound, "takibi"), 1);
  sound.playSE("takibi", 99);  // waiting in the queue when the window closes
  // Must clear both places a sound can live: the channel that plays it and the request still in
  // the queue. If either survived, the 30 s that follow would bring new starts.
  sound.stopSE("takibi");
  EXPECT_TRUE(sound.seRequestQueue.empty());
  EXPECT_EQ(channel_of(sound, "takibi"), nullptr);
  engine.advance(30.0, 0.05);
  EXPECT_EQ(output->starts("takibi"), so_far);

  sound.playSE("takibi", 99);
  // 99 x 2.5 s = 247.5 s; the rest of the 400 s absorbs the 0.05 s steps between plays and would
  // expose a hundredth start. Exactly 99 more also shows that the stopped run left no count
  // behind.
  engine.advance(400.0, 0.05);
  EXPECT_EQ(output->starts("takibi"), so_far + 99);
  EXPECT_EQ(channel_of(sound, "takibi"), nullptr);
}

// No frame runs between the requests and the stop, so all four are still waiting when one is taken
// out of the middle.
TEST_F(SoundManagerTest, StopSEKeepsTheOrderOfTheOtherWaitingRequests) {
  SoundManager& sound = ready();
  for (const char* name : {"btn", "getitem", "decision28", "keyboard1"}) sound.playSE(name, 0);
  sound.stopSE("getitem");
  EXPECT_EQ(sound.seRequestQueue, (std::deque<std::string>{"btn", "decision28", "keyboard1"}));
  sound.stopSEAll();
  EXPECT_TRUE(sound.seRequestQueue.empty());
}

TEST_F(SoundManagerTest, PlayFadeBGMRisesOverItsSecondsAndIsANoOpForTheCurrentMusic) {
  SoundManager& sound = ready();
  sound.volumeBGM.vol = 0.3f;
  sound.playFadeBGM("10_loop", 4.0);
  frame();
  // After one frame the fade has covered 1/60 s of 4 s, so the volume is 0.3 x (1/60) / 4 =
  // 0.00125. The rise aims at the music volume, not at 1.
  EXPECT_NEAR(sound.bgmSource->volume, 0.3f * (1.0 / 60) / 4.0, 1e-4);
  // Brings the total to 2 s, half of the fade, hence 0.15.
  engine.advance(2.0 - 1.0 / 60);
  EXPECT_NEAR(sound.bgmSource->volume, 0.15f, 0.01f);
  EXPECT_TRUE(sound.IsFadePlaying);
  engine.advance(2.1);
  EXPECT_FALSE(sound.IsFadePlaying);
  EXPECT_FLOAT_EQ(sound.bgmSource->volume, 0.3f);
  EXPECT_EQ(sound.lastBgm, "10_loop");

  double position = sound.bgmSource->time();
  // The music already playing is asked for again: no new fade, no drop in volume and no second
  // start may follow.
  sound.playFadeBGM("10_loop", 4.0);
  EXPECT_FALSE(sound.IsFadePlaying);
  frame();
  EXPECT_FLOAT_EQ(sound.bgmSource->volume, 0.3f);
  EXPECT_GT(sound.bgmSource->time(), position);  // not restarted
  EXPECT_EQ(output->starts("10_loop"), 1);
}

TEST_F(SoundManagerTest, MusicFadeOutStopsItAndANewMusicIsNotStoppedByAnOldFadeOut) {
  SoundManager& sound = ready();
  sound.playBGM("10_loop");
  frame();
  sound.stopFadeBGM(1.0);
  engine.advance(0.5);
  EXPECT_NEAR(sound.bgmSource->volume, 0.5f, 0.03f);
  // Replaces the music halfway through a 1 s fade-out. The 2 s that follow run past the moment the
  // old fade would have stopped the source, so the new clip survives only if its start cancels
  // that fade.
  sound.playBGM("noraneko_loop");
  engine.advance(2.0);
  EXPECT_TRUE(sound.bgmSource->is_playing());
  EXPECT_EQ(sound.bgmSource->clip->name, "noraneko_loop");
  // A fade-out that belongs to the current music does finish: it stops the source and clears its
  // clip.
  sound.stopFadeBGM(1.0);
  engine.advance(1.1);
  EXPECT_EQ(sound.bgmSource->clip, nullptr);
  EXPECT_FALSE(sound.playBGM(""));
}

TEST_F(SoundManagerTest, VolumesAndFactorsAreAppliedEveryFrame) {
  SoundManager& sound = ready();
  sound.playBGM("10_loop");
  sound.playSE("car_se", 0);
  frames(2);
  eng::AudioSource* effect = channel_of(sound, "car_se");
  ASSERT_NE(effect, nullptr);
  sound.setDefaultVolumeSE("car_se", 0.5f);
  sound.volumeSE.vol = 0.4f;
  sound.volumeBGM.vol = 0.2f;
  sound.SetBGMClip(0.5f);
  // Volumes are products worked out in the frame: 0.5 x 0.4 = 0.2 for the effect and 0.5 x 0.2 =
  // 0.1 for the music.
  frame();
  EXPECT_FLOAT_EQ(effect->volume, 0.2f);
  EXPECT_FLOAT_EQ(sound.bgmSource->volume, 0.1f);
  sound.volumeSE.vol = 1.0f;
  // Mute travels as a flag of its own, so the volume is still computed, 0.5 x 1.0, and is right as
  // soon as the flag clears.
  sound.volumeSE.mute = true;
  sound.volumeBGM.mute = true;
  frame();
  EXPECT_FLOAT_EQ(effect->volume, 0.5f);
  EXPECT_TRUE(effect->mute);
  EXPECT_TRUE(sound.bgmSource->mute);
  // A negative factor ends as volume 0, not as a negative volume.
  sound.setDefaultVolumeSE("car_se", -1.0f);
  frame();
  EXPECT_FLOAT_EQ(effect->volume, 0.0f);
}

TEST_F(SoundManagerTest, MuteOnPausesAndMuteOffResumesExactlyThoseOnTheNextFrame) {
  SoundManager& sound = ready();
  sound.playBGM("10_loop");
  sound.playSE("car_se", 0);
  engine.advance(1.0);
  eng::AudioSource* effect = channel_of(sound, "car_se");
  ASSERT_NE(effect, nullptr);
  double effect_at = effect->time();
  double music_at = sound.bgmSource->time();

  // The second call must change nothing, so the interruption line is logged once. The logged
  // number 2 is the music plus one effect.
  sound.MuteOn();
  sound.MuteOn();
  EXPECT_TRUE(logged("停止したサウンド数2"));
  EXPECT_EQ(engine.log().count("SoundManager.中断処理します"), 1);
  sound.playSE("getitem", 0);      // waits while muted
  sound.playBGM("noraneko_loop");  // starts paused
  EXPECT_TRUE(sound.bgmSource->is_paused());
  // Five seconds exceed the 3 s clip; an effect that kept running would have ended. Its unchanged
  // time shows that it was held.
  engine.advance(5.0);
  EXPECT_TRUE(effect->is_paused());
  EXPECT_DOUBLE_EQ(effect->time(), effect_at);
  EXPECT_EQ(output->starts("getitem"), 0);

  sound.MuteOff();
  EXPECT_TRUE(effect->is_paused());  // the resume takes effect on the next frame
  frame();
  EXPECT_TRUE(effect->is_playing());
  EXPECT_TRUE(sound.bgmSource->is_playing());
  EXPECT_TRUE(sound.pauseList.empty());
  EXPECT_TRUE(logged("サウンドのネーム"));
  EXPECT_EQ(output->starts("getitem"), 1);  // the waiting request after the resume
  // Exactly one frame past the held position, so neither the muted seconds nor a restart show up
  // in the time.
  EXPECT_NEAR(effect->time(), effect_at + 1.0 / 60, 1e-6);
  // The effect had about 1 s behind it, so 2.5 s more take it past its 3 s end and its channel is
  // cleared.
  engine.advance(2.5);
  EXPECT_EQ(output->starts("car_se"), 1);  // went on from its position, never restarted
  EXPECT_EQ(channel_of(sound, "car_se"), nullptr);
  (void)music_at;
}

TEST_F(SoundManagerTest, StoredMuteSettingOnIsAppliedAtStart) {
  // Written before ready() creates the service, because the setting is applied at its start. Music
  // asked for under it is loaded but paused, and effects stay in the queue until MuteOff.
  engine.service<eng::Preferences>().set_string("MUTESETTING", "ON");
  SoundManager& sound = ready();
  EXPECT_TRUE(sound.isPause);
  sound.playBGM("10_loop");
  sound.playSE("btn", 0);
  frames(3);
  EXPECT_TRUE(sound.bgmSource->is_paused());
  EXPECT_EQ(output->starts("btn"), 0);
  sound.MuteOff();
  frames(2);
  EXPECT_TRUE(sound.bgmSource->is_playing());
  EXPECT_EQ(output->starts("btn"), 1);
}

TEST_F(SoundManagerTest, RequestsBeforeTheServiceIsReadyAreRetriedWithTheirLoopCount) {
  SoundManager& sound = SoundManager::Instance(engine);
  sound.playSE("hako_open", 3);  // before the first frame and before the clips are loaded
  sound.playFadeBGM("10_loop", 4.0);
  sound.stopSE("hako_open");        // before the first frame: does nothing
  sound.playSE("no_such_clip", 0);  // never loads: waits without harm
  // Long enough for three plays of 0.8 s and the 4 s fade, counted from whenever the clips arrive.
  engine.advance(10.0);
  EXPECT_EQ(output->starts("hako_open"), 3);
  EXPECT_EQ(output->starts("10_loop"), 1);
  EXPECT_FLOAT_EQ(sound.bgmSource->volume, 1.0f);
  EXPECT_FALSE(logged("no_such_clip"));
}

TEST_F(SoundManagerTest, AnAdvertHoldsTheMusicAndTheEffectsUntilTheGameLivesAgain) {
  SoundManager& sound = ready();
  sound.playBGM("10_loop");
  frames(3);
  vennix::VennixSystem::SetGamePauseActive(engine, true);
  // Checked without a frame in between: the hold acts inside the call. It works through a pitch of
  // 0, which keeps the clip in place while its position stands still.
  EXPECT_FLOAT_EQ(sound.bgmSource->pitch, 0);
  for (auto& channel : sound.seSources) EXPECT_FLOAT_EQ(channel->pitch, 0);
  const double held_at = sound.bgmSource->time();
  frames(30);
  EXPECT_DOUBLE_EQ(sound.bgmSource->time(), held_at);
  vennix::VennixSystem::SetGamePauseActive(engine, false);
  EXPECT_FLOAT_EQ(sound.bgmSource->pitch, 1);
  frames(30);
  EXPECT_GT(sound.bgmSource->time(), held_at);
}


}  // namespace
