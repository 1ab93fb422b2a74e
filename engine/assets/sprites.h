// Sprites of the run: by name from the sprite bundle, and by address key, loaded asynchronously.
//
// The bundle "sprites" holds picture files ("<name>.png") and a catalogue "sprites.json":
//   {"sprites":   {"<name>": {"color": "#RRGGBB", "size": [w, h]}},   placeholder looks
//    "addresses": {"<key>": "<sprite name>"}}                         address keys
// A name with neither a picture nor a catalogue entry still gives a placeholder of that name.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/assets/later_frame_queue.h"
#include "engine/assets/sprite.h"
#include "engine/core/engine.h"

namespace eng {

class Sprites : public EngineService {
 public:
  static constexpr const char* kBundle = "sprites";
  static constexpr const char* kCatalogue = "sprites.json";

  explicit Sprites(Engine& engine);

  // The sprite of that name (the same instance for every ask); never null.
  SpritePtr sprite(const std::string& name);
  // Loads the sprite behind an address key; `done` runs on a later frame with it, or with null
  // (a warning logged) when the key is not in the catalogue.
  void load_async(const std::string& key, std::function<void(SpritePtr)> done);
  bool has_address(const std::string& key);

  // Adds catalogue entries without a bundle (tests).
  void add_sprite(Sprite sprite);
  void add_address(std::string key, std::string sprite_name);

 private:
  void read_bundle();

  Engine& engine_;
  LaterFrameQueue later_;
  bool bundle_read_ = false;
  std::map<std::string, SpritePtr> sprites_;
  std::map<std::string, std::string> addresses_;
};

}  // namespace eng
