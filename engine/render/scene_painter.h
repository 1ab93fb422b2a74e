// Paints the engine's UI through a renderer, in draw order (engine/ui/ui_tree.h), then the
// full-screen fills of the frame. An image whose sprite has no picture is drawn as a flat panel
// in a colour of its own (the sprite catalogue's, else one derived from the sprite name) with
// the sprite's catalogue label written on it, sized to fit whole (the object's name when the
// catalogue gives no label); an image with no sprite is a flat rect of its colour.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace eng {

class Engine;
class Renderer;

void paint_scene(Engine& engine, Renderer& renderer);

// The panel colour for a sprite name without a picture: stable, light and saturated enough to
// tell neighbours apart.
Color placeholder_color(const std::string& sprite_name);

}  // namespace eng
