// The two scene music players: the named sources of `BgmManager` with the mute setting and the
// stage-4 loop, and the fade states of `SoundMNG`.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/preferences.h"
#include "frontend/sound/bgm_manager.h"
#include "frontend/sound/sound_mng.h"
#include "tests/frontend/fake_director.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::BgmManager;
using game::SoundMNG;
using State = SoundMNG::BGM_STATE;

// Only the name and the length in seconds are filled in: `BgmManager` picks sources by the name,
// and the length decides when playback ends.
eng::ClipPtr clip(const std::string& name, double length) {
  return std::make_shared<const eng::AudioClip>(eng::AudioClip{name, length, {}, {}});
}

class BgmManagerTest : public testsupport::EngineTest {
 protected:
  BgmManagerTest() {
    // The flag is static and outlives a test, so it is cleared here to keep one test's stage-4
    // music from affecting the next.
    BgmManager::isSt4palying = false;
    eng::SceneObject& holder = engine.create_object("BgmManager");
    // The order fixes the indices used with `source(i)`: 0 is "10_start", 1 "10_loop", 2 "neko", 3
    // "neko_loop", 4 "car_se" and 5 "car_loop".
    for (const char* name : {"10_start", "10_loop", "neko", "neko_loop", "car_se", "car_loop"}) {
      auto& source = holder.add_component<eng::AudioSource>();
      // Only "10_start" is short enough to run out during a test; the others last 60 s.
      source.clip = clip(name, std::string(name) == "10_start" ? 2.0 : 60.0);
    }
    bgm = &holder.add_component<BgmManager>();
    frame();
  }
  eng::AudioSource& source(size_t i) { return *bgm->audiosources.at(i); }
  BgmManager* bgm = nullptr;
};

TEST_F(BgmManagerTest, SourcesByNameAndTheMuteSetting) {
  ASSERT_EQ(bgm->audiosources.size(), 6u);
  bgm->PlayBgm("neko");
  EXPECT_TRUE(source(2).is_playing());
  bgm->StopBgm("neko");
  bgm->PlayBgm("unknown");
  EXPECT_FALSE(source(2).is_playing());
  // The mute setting is read when a source is asked to play, so storing it now is enough to keep
  // "car_loop" silent.
  engine.service<eng::Preferences>().set_string("MUTESETTING", "ON");
  bgm->PlayBgm("car_loop");
  EXPECT_FALSE(source(5).is_playing());

  bgm->BgmVolumeLow("car_se");
  // "10_start2" and "10_loop2" are no clip names; they select the lowered volume for sources 0 and
  // 1.
  bgm->BgmVolumeLow("10_start2");
  bgm->BgmVolumeLow("10_loop2");
  EXPECT_FLOAT_EQ(source(4).volume, 0.15f);
  EXPECT_FLOAT_EQ(source(0).volume, 0.1f);
  EXPECT_FLOAT_EQ(source(1).volume, 0.1f);
  bgm->BgmVolumeUp("10_loop");
  bgm->BgmVolumeUp("neko_loop");
  bgm->BgmVolumeUp("car_se");
  EXPECT_FLOAT_EQ(source(1).volume, 0.4f);
  EXPECT_FLOAT_EQ(source(3).volume, 0.2f);
  // "car_se" reads 0.15 after both the low and the up call.
  EXPECT_FLOAT_EQ(source(4).volume, 0.15f);
}

TEST_F(BgmManagerTest, StageFourLoopFollowsTheStartClipAndLaterStagesStartItLowered) {
  bgm->PlayBgm("10_start");
  bgm->Call_10();
  engine.advance(1.0);
  EXPECT_FALSE(source(1).is_playing());
  // This makes 2.2 s in all, past the 2 s start clip, so the loop may begin; at 1.0 s it had to
  // wait.
  engine.advance(1.2);
  EXPECT_TRUE(logged("END"));
  EXPECT_TRUE(source(1).is_playing());

  source(1).stop();
  fronttest::FakeDirector::make(engine, 6);
  bgm->_start();  // the stage-4 music already ran
  EXPECT_FALSE(source(1).is_playing());
  // With the flag cleared, `_start` at stage 6 starts the loop itself, without the start clip
  // before it.
  BgmManager::isSt4palying = false;
  bgm->_start();
  EXPECT_TRUE(source(1).is_playing());
  EXPECT_FLOAT_EQ(source(1).volume, 0.1f);
  EXPECT_FLOAT_EQ(source(0).volume, 0.15f);

  bool car_done = false;
  bgm->PlayBgm("car_se");
  bgm->CheckingCar([&] { car_done = true; });
  engine.advance(1.0);
  EXPECT_FALSE(car_done);
  // Stopping the source stands in for the clip's 60 s end; the callback then comes with the next
  // frame.
  source(4).stop();
  frame();
  EXPECT_TRUE(car_done);
}

// Runs a `SoundMNG` on one source with a 10 s and a 1 s clip, fading in over 2 s and out over 1 s.
// The volumes and states expected below follow from these four lengths.
class SoundMngTest : public testsupport::EngineTest {
 protected:
  SoundMngTest() {
    eng::SceneObject& obj = engine.create_object("SoundMNG");
    auto& source = obj.add_component<eng::AudioSource>();
    player = &obj.add_component<SoundMNG>();
    player->MainAudioSource = &source;
    player->Sounds = {clip("a", 10.0), clip("b", 1.0)};
    player->SetFadeTime(2.0f, 1.0f);
    frame();
  }
  float volume() const { return player->MainAudioSource->volume; }
  SoundMNG* player = nullptr;
};

TEST_F(SoundMngTest, FadesInPlaysAndFadesOutBeforeTheClipEnds) {
  player->StartSoundNum(0);
  EXPECT_EQ(player->GetNowBgmState(), State::FADE_IN);
  engine.advance(1.0);
  // Halfway through the 2 s fade the volume is half; the tolerance allows for the steps between
  // frames.
  EXPECT_NEAR(volume(), 0.5f, 0.02f);
  engine.advance(1.1);
  EXPECT_EQ(player->GetNowBgmState(), State::NOW_PLAY);
  EXPECT_FLOAT_EQ(volume(), 1.0f);
  // The clip has now played 1.0 + 1.1 + 7.2 = 9.3 s, so 0.7 s are left.
  engine.advance(7.2);  // within 1 s of the end
  EXPECT_EQ(player->GetNowBgmState(), State::FADE_OUT);
  engine.advance(1.0);
  EXPECT_EQ(player->GetNowBgmState(), State::END);
  EXPECT_NEAR(volume(), 0.0f, 0.05f);
}

TEST_F(SoundMngTest, ShortClipFadesOverMostOfItsLengthAndStartTimesAreChecked) {
  player->StartSoundNum(1);  // 1 s clip, 2 s fade: rises over 0.9 s
  engine.advance(0.45);
  // After 0.45 s of the 0.9 s rise the volume is at half.
  EXPECT_NEAR(volume(), 0.5f, 0.03f);
  // A start time of 20 s lies beyond the 10 s clip, so it is logged and playback begins at 0.
  player->StartSoundNum(0, 20.0f);
  EXPECT_TRUE(logged("時間指定が曲の最大時間を超えています"));
  EXPECT_NEAR(player->GetAudioSourceTime(), 0.0f, 1e-6);
  player->StartSoundNum(0, 4.0f);
  EXPECT_FLOAT_EQ(player->GetAudioSourceTime(), 4.0f);
  // A valid start time goes straight to normal play, with no fade-in state.
  EXPECT_EQ(player->GetNowBgmState(), State::NOW_PLAY);
  player->StartSoundNum(7);  // out of range: one of the two at random
  EXPECT_TRUE(player->GetSoundNum() == 0 || player->GetSoundNum() == 1);
}

TEST_F(SoundMngTest, StopWithFadeOutPauseAndMaxVolume) {
  // Giving a start time, even 0, skips the fade-in, so the new maximum shows in the volume at
  // once.
  player->StartSoundNum(0, 0.0f);
  player->SetMaxVol(0.6f);
  EXPECT_FLOAT_EQ(volume(), 0.6f);
  player->SoundPause();
  EXPECT_EQ(player->GetNowBgmState(), State::PAUSE);
  // A paused sound refuses the fade-out and says so by returning false; after the unpause the same
  // call succeeds.
  EXPECT_FALSE(player->StopSoundFadeOut());
  player->SoundUnPause();
  EXPECT_EQ(player->GetNowBgmState(), State::NOW_PLAY);
  EXPECT_TRUE(player->MainAudioSource->is_playing());
  EXPECT_TRUE(player->StopSoundFadeOut());
  engine.advance(0.5);
  // The fade runs down from the maximum of 0.6, so half of its 1 s leaves 0.3.
  EXPECT_NEAR(volume(), 0.3f, 0.03f);
  engine.advance(0.6);
  EXPECT_EQ(player->GetNowBgmState(), State::END);
  // At 1.1 s the fade is over, and the source itself has been stopped, not just silenced.
  EXPECT_FALSE(player->MainAudioSource->is_playing());
}

}  // namespace
