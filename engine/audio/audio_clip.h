// An audio clip: a named sound with its length, from a bundle or from the clip manifest. Clips
// are shared and immutable; a clip without sound data still has a length, so play positions,
// clip ends and loops keep their timing without the sound.
#pragma once

#include <memory>
#include <string>

#include "engine/reflect/field_codec.h"

namespace eng {

struct AudioClip {
  std::string name;
  double length = 0;   // seconds
  std::string bundle;  // the bundle it belongs to; empty for none
  std::string data;    // the encoded sound file ("wav", "ogg"); empty when we have no sound
  bool has_sound() const { return !data.empty(); }
};

using ClipPtr = std::shared_ptr<const AudioClip>;

// In scene data a clip is its name, or null for none.
template <>
struct FieldCodec<ClipPtr> {
  static constexpr const char* kType = "audio clip";
  static void load(ClipPtr& out, const nlohmann::json& j, FieldLoadContext& ctx);
};

}  // namespace eng
