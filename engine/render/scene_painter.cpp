// Scene painter.
#include "engine/render/scene_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/assets/sprite.h"
#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "engine/tween/screen_fill.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"

namespace eng {

// Turns the engine's collected UI graphics into renderer calls, bracketed by begin_frame and
// end_frame, with the screen fills last so that they cover the rest. Images try their picture
// first and fall back to a coloured panel with a fitted label; texts become runs. The fallback
// colour comes from a hash of the sprite name, so it needs no stored state and stays the same
// between runs.
Color placeholder_color(const std::string& name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  // Separate parts of the hash give a hue from 0 to just under 6, a saturation of 0.35 to 0.64 and
  // a value of 0.70 to 0.94, so no panel comes out dark or grey.
  float hue = static_cast<float>(h % 360) / 60.0f;
  float s = 0.35f + static_cast<float>((h >> 9) % 30) / 100.0f;
  float v = 0.70f + static_cast<float>((h >> 17) % 25) / 100.0f;
  float c = v * s;
  // HSV to RGB: c is the strongest channel and x the middle one. Hue 1.5 gives x = c / 2 and case
  // 1, a yellowish green; adding m to all three then lifts them to the wanted value.
  float x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
  float m = v - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  return {r + m, g + m, b + m, 1};
}

namespace {

// All four corners go through the world transform, so a rotated frame gives a rotated quad.
Quad quad_of(const RectFrame& frame) {
  Rect r = frame.local_rect();
  return {frame.world.apply({r.x, r.y}), frame.world.apply({r.x, r.y + r.h}),
          frame.world.apply({r.x + r.w, r.y + r.h}), frame.world.apply({r.x + r.w, r.y})};
}

Color times(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The largest font size, up to 18, at which the label fits the panel whole: wide characters
// (CJK) take a full em, others about half, and lines break where they must.
int label_size(const std::string& label, float width, float height) {
  float ems = 0;
  for (size_t i = 0; i < label.size();) {
    unsigned char b = static_cast<unsigned char>(label[i]);
    // The UTF-8 lead byte tells the character's length; three bytes or more count as wide.
    size_t step = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    ems += step >= 3 ? 1.0f : 0.55f;
    i += step;
  }
  const int largest = static_cast<int>(std::clamp(height * 0.3f, 9.0f, 18.0f));
  // Ten narrow letters are 5.5 ems. On a 40 x 40 panel the search starts at 12, where 3 ems fit a
  // line: 2 lines of 12 x 1.35 take 32.4 units, so 12 is returned.
  for (int size = largest; size > 8; --size) {
    float per_line = std::floor(width / static_cast<float>(size));
    if (per_line < 1) continue;
    float lines = std::ceil(ems / per_line);
    if (lines * static_cast<float>(size) * 1.35f <= height) return size;
  }
  // The lower bound, returned without a fit test.
  return 8;
}

void paint_image(const Image& image, const UiGraphic& g, Renderer& renderer) {
  Color tint = image.color;
  tint.a *= g.group_alpha;
  Quad quad = quad_of(g.frame);
  const SpritePtr& sprite = image.active_sprite();
  if (!sprite) {
    renderer.fill_quad(quad, tint);
    return;
  }
  if (renderer.draw_picture(sprite, quad, tint)) return;
  // A colour equal to Sprite's default counts as none given, and the name then picks the panel's
  // colour.
  bool catalogued = sprite->color != Sprite{}.color;
  Color panel = times(catalogued ? sprite->color : placeholder_color(sprite->name), tint);
  renderer.fill_quad(quad, panel);
  Rect r = g.frame.local_rect();
  if (r.h < 10 || r.w < 10) return;
  // Without a catalogued label the panel names its object, which the label check flags.
  const std::string& label = sprite->has_label ? sprite->label : image.object().name();
  if (label.empty()) return;
  int size = label_size(label, r.w, r.h);
  float luminance = 0.3f * panel.r + 0.59f * panel.g + 0.11f * panel.b;
  // Dark ink on light panels: (0.9, 0.8, 0.4) has luminance 0.786. The ink itself is opaque;
  // tint.a fades the label with the image.
  Color ink = luminance > 0.55f ? Color{0.1f, 0.1f, 0.1f, 1} : Color{1, 1, 1, 1};
  renderer.draw_text({TextRun{label, size, ink}}, g.frame,
                     TextAlignment::kMiddleCenter, tint.a);
}

void paint_text(const Text& text, const UiGraphic& g, Renderer& renderer) {
  if (text.text.empty()) return;
  std::vector<TextRun> runs;
  if (text.rich_text) {
    runs = parse_rich_text(text.text, text.font_size, text.color, text.visible_characters);
  } else {
    // A negative count shows the whole text; zero or more cuts it to that many characters.
    std::string shown =
        text.visible_characters >= 0 ? utf8_prefix(text.text, text.visible_characters) : text.text;
    runs = {TextRun{shown, text.font_size, text.color}};
  }
  renderer.draw_text(runs, g.frame, text.alignment, g.group_alpha);
}

}  // namespace

void paint_scene(Engine& engine, Renderer& renderer) {
  renderer.begin_frame();
  for (const UiGraphic& g : collect_ui(engine)) {
    // Graphics of other types are passed over.
    if (auto* image = dynamic_cast<const Image*>(g.graphic)) {
      paint_image(*image, g, renderer);
    } else if (auto* text = dynamic_cast<const Text*>(g.graphic)) {
      paint_text(*text, g, renderer);
    }
  }
  if (auto* fill = engine.find_service<ScreenFill>()) {
    for (const Color& c : fill->fills()) renderer.fill_screen(c);
  }
  renderer.end_frame();
}

}  // namespace eng
