// Audio clips by name.
#include "engine/audio/audio_library.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/bundle.h"
#include "engine/assets/bundles.h"

namespace eng {

// Resolves clip names to shared clips. Scene data asks clip(), which tries find() and otherwise
// makes a silent clip, so an unknown name still loads; null stands for no clip. clips_ caches
// loaded and silent clips by name, while manifest_ supplies lengths and bundle names for those
// without a file. A lookup that misses clips_ reads the default manifest first, unless a manifest
// was read before. load_bundle() puts a bundle's sound files into clips_, replacing silent clips
// of the same name.
void FieldCodec<ClipPtr>::load(ClipPtr& out, const nlohmann::json& j, FieldLoadContext& ctx) {
  if (j.is_null()) {
    out = nullptr;
    return;
  }
  if (!j.is_string()) return ctx.fail("expected a clip name or null");
  out = ctx.engine().service<AudioLibrary>().clip(j.get<std::string>());
}

AudioLibrary::AudioLibrary(Engine& engine) : engine_(engine) {}

void AudioLibrary::read_default_manifest() {
  if (manifest_read_) return;
  // Set before loading, so a missing or malformed manifest is tried just once.
  // load_manifest_text() sets it too: a manifest loaded before the first lookup takes the
  // default's place.
  manifest_read_ = true;
  Bundle* bundle = engine_.service<Bundles>().load_if_present(kManifestBundle);
  if (!bundle) return;
  if (const std::string* text = bundle->find(kManifestAsset)) {
    load_manifest_text(*text, std::string(kManifestBundle) + "/" + kManifestAsset);
  }
}

bool AudioLibrary::load_manifest_text(const std::string& text, const std::string& origin) {
  manifest_read_ = true;
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("clips") || !j["clips"].is_array()) {
    engine_.log().error("audio manifest " + origin + ": expected {\"clips\": [...]}");
    return false;
  }
  // Collected apart first, so that one bad entry leaves manifest_ unchanged.
  std::vector<ManifestEntry> entries;
  for (auto& e : j["clips"]) {
    if (!e.is_object() || !e.contains("name") || !e["name"].is_string() ||
        (e.contains("length") && !e["length"].is_number()) ||
        (e.contains("bundle") && !e["bundle"].is_string())) {
      engine_.log().error("audio manifest " + origin +
                          ": each clip needs a name, a bundle name and a length in seconds");
      return false;
    }
    entries.push_back(
        {e["name"].get<std::string>(), e.value("bundle", std::string()), e.value("length", 0.0)});
  }
  manifest_.insert(manifest_.end(), entries.begin(), entries.end());
  return true;
}

bool AudioLibrary::load_manifest_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine_.log().error("audio manifest " + path + ": cannot be read");
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return load_manifest_text(text.str(), path);
}

void AudioLibrary::add(AudioClip clip) {
  // Copied because clip is moved from in the next statement. Holders of an earlier clip of this
  // name keep it; later lookups get the new one.
  std::string name = clip.name;
  clips_[name] = std::make_shared<const AudioClip>(std::move(clip));
}

ClipPtr AudioLibrary::find(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  read_default_manifest();
  for (auto& e : manifest_) {
    if (e.name == name) return silent_clip(name);
  }
  return nullptr;
}

ClipPtr AudioLibrary::clip(const std::string& name) {
  if (ClipPtr found = find(name)) return found;
  return silent_clip(name);
}

ClipPtr AudioLibrary::silent_clip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  AudioClip clip{name, 0, {}, {}};
  for (auto& e : manifest_) {
    if (e.name == name) {
      clip.length = e.length;
      clip.bundle = e.bundle;
      break;
    }
  }
  if (reported_.insert(name).second) {
    engine_.log().debug("audio clip \"" + name + "\" has no sound file: it plays silently for " +
                        std::to_string(clip.length) + " s");
  }
  ClipPtr made = std::make_shared<const AudioClip>(std::move(clip));
  clips_[name] = made;
  return made;
}

std::vector<ClipPtr> AudioLibrary::load_bundle(const Bundle& bundle) {
  // Has to come before the loops over manifest_: reading appends to it, which could invalidate
  // their iterators. The clip() calls below then find it already read.
  read_default_manifest();
  std::vector<ClipPtr> out;
  for (const std::string& asset : bundle.asset_names()) {
    std::filesystem::path p(asset);
    std::string ext = p.extension().string();
    if (ext != ".wav" && ext != ".ogg" && ext != ".mp3") continue;
    // Directory and extension drop out: "se/takibi.ogg" becomes the clip "takibi".
    std::string name = p.stem().string();
    AudioClip clip{name, sound_length(*bundle.find(asset)), bundle.name(), *bundle.find(asset)};
    // Data without a readable WAV header gives -1; the manifest's length then serves, or 0 without
    // one.
    if (clip.length < 0) {
      clip.length = 0;
      for (auto& e : manifest_) {
        if (e.name == name) clip.length = e.length;
      }
    }
    add(std::move(clip));
    out.push_back(clips_[name]);
  }
  for (auto& e : manifest_) {
    if (e.bundle != bundle.name()) continue;
    // Keeps a clip that has a file, or is listed twice, from appearing again.
    bool read = false;
    for (auto& c : out) read = read || c->name == e.name;
    if (!read) out.push_back(clip(e.name));
  }
  return out;
}

std::vector<ClipPtr> AudioLibrary::manifest_clips(const std::string& bundle) {
  read_default_manifest();
  std::vector<ClipPtr> out;
  for (auto& e : manifest_) {
    if (e.bundle == bundle) out.push_back(clip(e.name));
  }
  return out;
}

namespace {
// The unsigned char casts keep bytes from 0x80 up from being sign-extended. The bytes 44 ac 00 00
// give 44100. The caller makes sure that four bytes are there.
uint32_t le32(const std::string& d, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(d[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(d[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(d[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(d[at + 3])) << 24;
}
}  // namespace

double AudioLibrary::sound_length(const std::string& data) {
  if (data.size() < 12 || data.compare(0, 4, "RIFF") != 0 || data.compare(8, 4, "WAVE") != 0) {
    return -1;
  }
  uint32_t byte_rate = 0;
  for (size_t at = 12; at + 8 <= data.size();) {
    std::string id = data.substr(at, 4);
    uint32_t size = le32(data, at + 4);
    if (id == "fmt " && at + 8 + 12 <= data.size()) byte_rate = le32(data, at + 8 + 8);
    // Needs the byte rate of an earlier "fmt " chunk; without it the length is unknown. 441000
    // bytes at 176400 per second give 2.5 s.
    if (id == "data") return byte_rate ? static_cast<double>(size) / byte_rate : -1;
    // A chunk of odd size is followed by a pad byte: size 5 moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return -1;
}

}  // namespace eng
