// The shipped sound clips as the build makes them: every clip of the clip list is a real sound in
// its bundle and loud enough to hear, the loops join their start without a click or a jump in
// level, the lengths the sound service times with come from the files, and SDL's mixer plays
// every clip on its dummy audio driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/bundles.h"
#include "engine/assets/paths.h"
#include "engine/audio/audio_library.h"
#include "engine/audio/sdl_mixer_output.h"
#include "tests/support/engine_fixture.h"

namespace {

struct Pcm {
  int rate = 0;
  std::vector<float> samples;
};

int read_le(const std::string& d, size_t at, int bytes) {
  int v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(d[at + i]);
  return v;
}

// 16-bit mono PCM, as the synthesiser writes it; nullopt for anything else.
std::optional<Pcm> decode(const std::string& d) {
  if (d.size() < 12 || d.compare(0, 4, "RIFF") != 0 || d.compare(8, 4, "WAVE") != 0) return {};
  Pcm pcm;
  bool pcm16_mono = false;
  for (size_t at = 12; at + 8 <= d.size();) {
    const std::string id = d.substr(at, 4);
    const size_t size = static_cast<size_t>(read_le(d, at + 4, 4));
    if (id == "fmt ") {
      pcm16_mono =
          read_le(d, at + 8, 2) == 1 && read_le(d, at + 10, 2) == 1 && read_le(d, at + 22, 2) == 16;
      pcm.rate = read_le(d, at + 12, 4);
    } else if (id == "data" && pcm16_mono && at + 8 + size <= d.size()) {
      for (size_t i = 0; i + 1 < size; i += 2) {
        pcm.samples.push_back(static_cast<int16_t>(read_le(d, at + 8 + i, 2)) / 32768.0f);
      }
      return pcm;
    }
    at += 8 + size + (size & 1);
  }
  return {};
}

double rms(const std::vector<float>& s, size_t from, size_t count) {
  double sum = 0;
  for (size_t i = from; i < from + count; ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(count));
}

struct Listed {
  std::string name, bundle;
};

std::vector<Listed> clip_list() {
  std::ifstream in(TIVU_SOURCE_DIR "/content/audio/clips.json");
  nlohmann::json j = nlohmann::json::parse(in);
  std::vector<Listed> out;
  for (auto& c : j["clips"]) out.push_back({c["name"], c["bundle"]});
  return out;
}

class ShippedClips : public testsupport::EngineTest {
 protected:
  ShippedClips() {
    engine.service<eng::Paths>().set_streaming_assets_dir(TIVU_BINARY_DIR "/streaming_assets");
    auto& library = engine.service<eng::AudioLibrary>();
    for (const char* name : {"se", "bgm"}) {
      eng::Bundle* bundle = engine.service<eng::Bundles>().load_if_present(name);
      EXPECT_NE(bundle, nullptr) << name;
      if (bundle) library.load_bundle(*bundle);
    }
  }
  eng::ClipPtr clip(const std::string& name) {
    return engine.service<eng::AudioLibrary>().find(name);
  }
  Pcm pcm(const std::string& name) {
    eng::ClipPtr c = clip(name);
    std::optional<Pcm> p = c ? decode(c->data) : std::nullopt;
    EXPECT_TRUE(p) << name << " is not 16-bit mono PCM";
    return p.value_or(Pcm{});
  }
};

TEST_F(ShippedClips, EveryListedClipIsASoundInItsBundleLoudEnoughToHear) {
  const std::vector<Listed> listed = clip_list();
  ASSERT_EQ(listed.size(), 17u);
  for (const Listed& l : listed) {
    SCOPED_TRACE(l.name);
    eng::ClipPtr c = clip(l.name);
    ASSERT_TRUE(c && c->has_sound());
    EXPECT_EQ(c->bundle, l.bundle);
    Pcm p = pcm(l.name);
    ASSERT_FALSE(p.samples.empty());
    float peak = 0;
    for (float x : p.samples) peak = std::max(peak, std::abs(x));
    EXPECT_GT(peak, 0.25f);
    EXPECT_GT(rms(p.samples, 0, p.samples.size()), 0.03);  // about -30 dB of full scale
    EXPECT_NEAR(c->length, static_cast<double>(p.samples.size()) / p.rate, 1e-6);
  }
  EXPECT_FALSE(logged("has no sound file"));
}

TEST_F(ShippedClips, LengthsComeFromTheFiles) {
  // The clip list names no lengths: these are the files' own, the ones the game's timing needs.
  struct Case {
    const char* name;
    double seconds;
  };
  for (const Case& c : {Case{"serif_tap", 0.3},
                        {"getitem", 1.2},
                        {"decision28", 0.5},
                        {"car_se", 3.0},
                        {"keyboard1", 0.2},
                        {"btn", 0.3},
                        {"hako_open", 0.8},
                        {"hako_open2", 0.4},
                        {"pura_btn", 0.3},
                        {"takibi", 2.5},
                        {"stage10_err", 0.6},
                        {"10_loop", 64.0},
                        {"noraneko_loop", 72.0},
                        {"10_start", 8.0},
                        {"neko", 8.0},
                        {"neko_loop", 48.0},
                        {"car_loop", 6.0}}) {
    ASSERT_TRUE(clip(c.name)) << c.name;
    EXPECT_NEAR(clip(c.name)->length, c.seconds, 1e-3) << c.name;
  }
}

TEST_F(ShippedClips, LoopsJoinTheirStartWithoutAClickOrAJumpInLevel) {
  for (const char* name : {"10_loop", "noraneko_loop", "neko_loop", "car_loop", "takibi"}) {
    SCOPED_TRACE(name);
    Pcm p = pcm(name);
    const std::vector<float>& s = p.samples;
    const size_t n = s.size();
    ASSERT_GT(n, static_cast<size_t>(p.rate));
    // No click: the step from the last sample to the first is no bigger than the steps the
    // sound itself takes within 10 ms on either side.
    const size_t near = static_cast<size_t>(p.rate / 100);
    float local = 0;
    for (size_t i = 0; i + 1 < near; ++i) {
      local = std::max({local, std::abs(s[i + 1] - s[i]), std::abs(s[n - 1 - i] - s[n - 2 - i])});
    }
    EXPECT_LE(std::abs(s[0] - s[n - 1]), local);
    // No jump in level: from the last 50 ms to the first the level changes no more than it does
    // between neighbouring 50 ms stretches anywhere inside the clip.
    const size_t w = static_cast<size_t>(p.rate / 20);
    double inner = 0;
    for (size_t at = 0; at + 2 * w <= n; at += w / 8) {
      inner = std::max(inner, std::abs(rms(s, at + w, w) - rms(s, at, w)));
    }
    EXPECT_LE(std::abs(rms(s, n - w, w) - rms(s, 0, w)), inner);
  }
}

TEST_F(ShippedClips, SdlMixerPlaysEveryClipOnTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  eng::SdlMixerOutput mixer(engine.log());
  ASSERT_TRUE(mixer.opened());
  EXPECT_TRUE(logged("audio: mixer open on the \"dummy\" driver"));
  int voice = 0;
  for (const Listed& l : clip_list()) {
    eng::ClipPtr c = clip(l.name);
    ASSERT_TRUE(c) << l.name;
    mixer.start(++voice, *c, l.bundle == "bgm", 0.5f);
    EXPECT_TRUE(mixer.playing(voice)) << l.name;
  }
  mixer.pause(1);
  mixer.resume(1);
  mixer.set_volume(1, 0);
  for (int v = 1; v <= voice; ++v) mixer.stop(v);
  EXPECT_FALSE(mixer.playing(1));
  EXPECT_FALSE(logged("audio: cannot"));
}

}  // namespace
