// The audio clips of a run, by name: clips read from bundles and the clip manifest, which names
// the game's clips with their bundle (and optionally a length, for a clip without a file):
//
//   {"clips": [{"name": "takibi", "bundle": "se"}, {"name": "x", "bundle": "se", "length": 2.5}]}
//
// The manifest ships as "clips.json" in the bundle "audio" (from content/audio/clips.json) and is
// read at the first lookup. A clip read from a bundle has the length its WAV header gives. A
// clip asked for that has no sound file never fails: it plays silently with its manifest length
// (0 when unknown), and that is logged once per name.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"

namespace eng {

class Bundle;

class AudioLibrary : public EngineService {
 public:
  static constexpr const char* kManifestBundle = "audio";
  static constexpr const char* kManifestAsset = "clips.json";

  explicit AudioLibrary(Engine& engine);

  // The clip of that name: a loaded one, else a silent one of its manifest length. Never null.
  ClipPtr clip(const std::string& name);
  // A loaded or manifest clip; null when the name is unknown.
  ClipPtr find(const std::string& name);
  // Every clip of the bundle: those read from it, then the manifest's clips of that bundle that
  // it has no file for (silent), in manifest order.
  std::vector<ClipPtr> load_bundle(const Bundle& bundle);
  // Clips the manifest places in `bundle`, silent unless loaded.
  std::vector<ClipPtr> manifest_clips(const std::string& bundle);

  void add(AudioClip clip);
  // Reads a manifest text; false (error logged, naming `origin`) when it is malformed.
  bool load_manifest_text(const std::string& text, const std::string& origin);
  bool load_manifest_file(const std::string& path);
  // The length of a sound file from its header (WAV); negative when it cannot tell.
  static double sound_length(const std::string& data);

 private:
  struct ManifestEntry {
    std::string name;
    std::string bundle;
    double length = 0;
  };
  void read_default_manifest();
  ClipPtr silent_clip(const std::string& name);

  Engine& engine_;
  bool manifest_read_ = false;
  std::vector<ManifestEntry> manifest_;
  std::map<std::string, ClipPtr> clips_;
  std::set<std::string> reported_;
};

}  // namespace eng
