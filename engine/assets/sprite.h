// A sprite: a named picture. Until the game has art, most sprites are placeholders: a name and a
// panel colour, drawn as a coloured panel with the name. Sprites are shared and immutable.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/reflect/field_codec.h"

namespace eng {

struct Sprite {
  std::string name;
  Color color{0.6f, 0.6f, 0.6f, 1.0f};  // the placeholder's panel colour
  int width = 0;                        // pixels; 0 when unknown
  int height = 0;
  // What a placeholder panel says to the player (catalogue "label"); a catalogued empty label
  // means the panel says nothing (a frame or a plain background).
  std::string label;
  bool has_label = false;
  std::string image;       // the encoded picture ("png" ...); empty for a placeholder
  std::string image_type;  // the picture's file extension

  bool has_picture() const { return !image.empty(); }
};

using SpritePtr = std::shared_ptr<const Sprite>;

// In scene data a sprite is its name ("st8_Blue"), or null for none.
template <>
struct FieldCodec<SpritePtr> {
  static constexpr const char* kType = "sprite";
  static void load(SpritePtr& out, const nlohmann::json& j, FieldLoadContext& ctx);
};

}  // namespace eng
