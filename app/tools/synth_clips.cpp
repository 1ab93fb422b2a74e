// Clip synthesiser, run by the build: makes every clip the clip list names and writes each as a
// WAV file into the folder of its bundle, ready for the bundle packer.
//
//   tivu_synth CLIPS.json OUTPUT_DIR      writes OUTPUT_DIR/<bundle>/<name>.wav
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/tools/synth/recipes.h"
#include "app/tools/synth/wav_file.h"
#include "engine/assets/atomic_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tivu_synth CLIPS.json OUTPUT_DIR\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
  if (list.is_discarded() || !list.contains("clips") || !list["clips"].is_array()) {
    std::cerr << "tivu_synth: " << argv[1] << ": expected {\"clips\": [...]}\n";
    return 1;
  }
  std::map<std::string, synth::Recipe> recipes;
  for (auto& r : synth::effect_recipes()) recipes.emplace(r.name, r);
  for (auto& r : synth::music_recipes()) recipes.emplace(r.name, r);
  const std::filesystem::path out_dir = argv[2];
  for (auto& clip : list["clips"]) {
    const std::string name = clip.value("name", "");
    const std::string bundle = clip.value("bundle", "");
    auto it = recipes.find(name);
    if (it == recipes.end() || bundle.empty()) {
      std::cerr << "tivu_synth: no recipe or bundle for the clip \"" << name << "\"\n";
      return 1;
    }
    synth::Buffer sound = it->second.make();
    sound.normalise(it->second.peak);
    std::filesystem::path file = out_dir / bundle / (name + ".wav");
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    if (!eng::write_file_atomically(file, synth::wav_bytes(sound), &error)) {
      std::cerr << "tivu_synth: " << error << "\n";
      return 1;
    }
  }
  return 0;
}
