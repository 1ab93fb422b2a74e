// Audio on the silent output: clip ends after exactly their length, loops, replays counted by a
// caller, mute, pause, real time, the clip manifest and clips read from bundles.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/assets/bundle.h"
#include "engine/assets/bundles.h"
#include "engine/audio/audio_library.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "tests/support/engine_fixture.h"

namespace {

// Writes down what the audio system tells its output.
class RecordingOutput : public eng::AudioOutput {
 public:
  // Keeps a reference, so a test can still read the calls in its own vector after ownership of
  // this object has passed to the audio system.
  explicit RecordingOutput(std::vector<std::string>& log) : log_(log) {}
  // The voice number is left out, so the log gives the order of calls but not which voice they
  // were for. std::to_string writes six decimals, hence 1.000000 in the expected lists.
  void start(int, const eng::AudioClip& clip, bool loop, float volume) override {
    log_.push_back("start " + clip.name + (loop ? " loop " : " once ") + std::to_string(volume));
  }
  void stop(int) override { log_.push_back("stop"); }
  void pause(int) override { log_.push_back("pause"); }
  void resume(int) override { log_.push_back("resume"); }
  void set_volume(int, float volume) override {
    log_.push_back("volume " + std::to_string(volume));
  }

 private:
  std::vector<std::string>& log_;
};

// A mono 16-bit WAV file of `seconds` of silence at 8000 Hz.
std::string wav(double seconds) {
  // WAV numbers are little-endian: the lowest byte goes first, so 8000 (0x1F40) in four bytes
  // becomes 40 1F 00 00.
  auto le = [](uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  // The sample count is cut to a whole number before it is doubled, which keeps the size even:
  // 0.75 s gives 6000 samples and 12000 bytes.
  uint32_t data = static_cast<uint32_t>(seconds * 8000) * 2;
  // The RIFF size counts what follows its own field: 4 bytes of WAVE, 24 of the fmt chunk and 8 of
  // the data header make 36, plus the samples. 16000 is bytes per second, and the 2 after it bytes
  // per sample.
  return "RIFF" + le(36 + data, 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) + le(1, 2) +
         le(8000, 4) + le(16000, 4) + le(2, 2) + le(16, 2) + "data" + le(data, 4) +
         std::string(data, '\0');
}

class Audio : public testsupport::EngineTest {
 protected:
  Audio() {
    // The clip has a length but no sound data, since timing here needs only the length. A frame
    // lasts 1/60 s, so 2.0 s is 120 frames.
    engine.service<eng::AudioLibrary>().add({"takibi", 2.0, "se", {}});
    source = &engine.create_object("Sound").add_component<eng::AudioSource>();
    source->clip = engine.service<eng::AudioLibrary>().clip("takibi");
  }
  eng::AudioSource* source;
};

TEST_F(Audio, AClipEndsAfterExactlyItsLength) {
  source->play();
  frames(119);
  EXPECT_TRUE(source->is_playing());
  EXPECT_NEAR(source->time(), 119 / 60.0, 1e-9);
  // The 120th frame reaches 2.0 s exactly. The source must stop in this frame, not the one after,
  // and its time goes back to 0.
  frame();
  EXPECT_FALSE(source->is_playing());
  EXPECT_EQ(source->time(), 0);
}

TEST_F(Audio, ALoopCountOfReplaysEndsAfterCountTimesTheLength) {
  // A caller that plays the clip again each time it has stopped, as the sound service does with
  // its loop counts: three plays take exactly 6 s.
  int plays_left = 3;
  // Also bounds the loop below, so a clip that never stops fails the count instead of hanging the
  // test.
  int frames_played = 0;
  source->play();
  while (plays_left > 0 && frames_played < 1000) {
    frame();
    ++frames_played;
    // The next play starts in the same frame the last one ended in, so no frame is lost between
    // them and three plays take 3 * 120 = 360. The third ending brings plays_left to 0 and starts
    // nothing.
    if (!source->is_playing() && --plays_left > 0) source->play();
  }
  EXPECT_EQ(frames_played, 360);
}

TEST_F(Audio, LoopingWrapsAndCountsItsLoops) {
  source->loop = true;
  source->play();
  // The 2 s clip wraps at 2 s and at 4 s, which makes two completed loops and leaves the position
  // at 1 s.
  frames(300);  // 5 s
  EXPECT_TRUE(source->is_playing());
  EXPECT_EQ(source->loops_completed(), 2);
  EXPECT_NEAR(source->time(), 1.0, 1e-6);
}

TEST_F(Audio, PauseHoldsThePositionAndMuteOnlySilences) {
  std::vector<std::string> said;
  // The output is swapped before play(), otherwise the start would go to the previous one and be
  // absent from the list.
  engine.service<eng::AudioSystem>().set_output(std::make_unique<RecordingOutput>(said));
  source->play();
  frames(30);
  source->pause();
  EXPECT_FALSE(source->is_playing());
  EXPECT_TRUE(source->is_paused());
  // Ten seconds of frames while paused add nothing to the 0.5 s already played.
  frames(600);
  EXPECT_NEAR(source->time(), 0.5, 1e-9);
  source->unpause();
  // Mute reaches the output as volume 0 while the clock keeps running: 0.5 s plus 60 frames gives
  // 1.5 s.
  source->mute = true;
  frames(60);
  EXPECT_TRUE(source->is_playing());
  EXPECT_NEAR(source->time(), 1.5, 1e-9);
  source->pause();  // paused twice: one pause
  source->pause();
  source->stop();
  EXPECT_EQ(said, (std::vector<std::string>{"start takibi once 1.000000", "pause", "resume",
                                            "volume 0.000000", "pause", "stop"}));
}

TEST_F(Audio, PitchZeroHoldsTheVoiceAndAPauseMeanwhileResumesOnlyOnce) {
  std::vector<std::string> said;
  engine.service<eng::AudioSystem>().set_output(std::make_unique<RecordingOutput>(said));
  source->loop = true;
  source->play();
  frames(6);
  // The output hears of the hold as a pause, and the position stays at the 0.1 s that six frames
  // gave.
  source->pitch = 0;  // an advert holds the game
  frames(30);
  EXPECT_NEAR(source->time(), 0.1, 1e-9);
  source->pause();  // muted meanwhile: the voice is already held
  // The pitch is back but the source is still paused, so the voice must stay held. Only unpause()
  // below lifts the last hold and gives the first resume.
  source->pitch = 1;
  frames(2);
  source->unpause();
  frames(2);
  // A second hold without pause() must give its own pause and resume, which shows that the earlier
  // overlap left no hold behind.
  source->pitch = 0;
  frames(1);
  source->pitch = 1;
  frames(1);
  EXPECT_EQ(said, (std::vector<std::string>{"start takibi loop 1.000000", "pause", "resume",
                                            "pause", "resume"}));
}

TEST_F(Audio, SoundRunsOnRealTimeAndStopsWithItsObject) {
  // A time scale of 0 stops game time, yet 60 frames still move the sound on by a full second.
  engine.time().set_time_scale(0);
  source->play();
  frames(60);
  EXPECT_NEAR(source->time(), 1.0, 1e-9);
  source->object().set_active(false);
  EXPECT_FALSE(source->is_playing());
  source->play();  // a disabled source cannot play
  EXPECT_FALSE(source->is_playing());
  EXPECT_TRUE(logged("cannot play the disabled audio source on Sound"));
}

TEST_F(Audio, TheManifestGivesLengthsOfClipsWeHaveNoSoundFor) {
  auto& library = engine.service<eng::AudioLibrary>();
  ASSERT_TRUE(library.load_manifest_text(R"({"clips": [
      {"name": "serif_tap", "bundle": "se", "length": 0.25},
      {"name": "10_loop", "bundle": "bgm", "length": 64}]})",
                                         "clips.json"));
  eng::ClipPtr tap = library.clip("serif_tap");
  EXPECT_EQ(tap->length, 0.25);
  EXPECT_FALSE(tap->has_sound());
  // find() answers null for an unknown name, while clip() below hands out a silent clip of length
  // 0, so callers of clip() get an object either way.
  EXPECT_EQ(library.find("nobody"), nullptr);
  eng::ClipPtr unknown = library.clip("nobody");
  EXPECT_EQ(unknown->length, 0);
  // Asking a second time must not log again: the count below stays at 1.
  library.clip("nobody");
  EXPECT_EQ(engine.log().count("\"nobody\" has no sound file"), 1);

  source->clip = tap;
  source->play();
  // A clip without sound is still timed by its manifest length: 0.25 s is 15 frames.
  frames(15);
  EXPECT_FALSE(source->is_playing());

  // An entry without a name makes the load return false, and the log names the label passed in.
  EXPECT_FALSE(library.load_manifest_text(R"({"clips": [{"length": 1}]})", "broken.json"));
  EXPECT_TRUE(logged("audio manifest broken.json"));
}

TEST_F(Audio, BundlesGiveClipsWithTheirLengthsAndTheManifestFillsTheGaps) {
  auto& library = engine.service<eng::AudioLibrary>();
  library.load_manifest_text(R"({"clips": [{"name": "getitem", "bundle": "se", "length": 1.5},
                                           {"name": "decision28", "bundle": "se", "length": 0.5}]})",
                             "clips.json");
  // Only getitem has a sound here. The text file must yield no clip, and decision28 comes from the
  // manifest because it is listed for the bundle se.
  eng::Bundle se("se", {{"getitem.wav", wav(0.75)}, {"readme.txt", "not a sound"}});
  auto clips = library.load_bundle(se);
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0]->name, "getitem");
  EXPECT_TRUE(clips[0]->has_sound());
  EXPECT_DOUBLE_EQ(clips[0]->length, 0.75);  // the file's own length wins
  EXPECT_EQ(clips[1]->name, "decision28");
  EXPECT_FALSE(clips[1]->has_sound());
  // The library hands out the very clip the bundle load returned, not a second one of the same
  // name.
  EXPECT_EQ(library.clip("getitem"), clips[0]);
  // A negative length means the bytes could not be measured, which keeps that case apart from a
  // length of 0.
  EXPECT_LT(eng::AudioLibrary::sound_length("OggS..."), 0);
}

TEST_F(Audio, TheManifestIsReadFromTheAudioBundle) {
  engine.service<eng::Bundles>().add(std::make_unique<eng::Bundle>(
      "audio", std::map<std::string, std::string>{
                   {"clips.json",
                    R"({"clips": [{"name": "hako_open", "bundle": "se", "length": 1.25}]})"}}));
  // A new library is built once the bundle is in place, because the fixture's constructor has
  // already used the engine's own.
  eng::AudioLibrary fresh(engine);
  EXPECT_EQ(fresh.clip("hako_open")->length, 1.25);
  EXPECT_EQ(fresh.manifest_clips("se").size(), 1u);
}

}  // namespace
