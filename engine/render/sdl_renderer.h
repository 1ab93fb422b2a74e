// The renderer on SDL2: flat and textured quads through SDL_RenderGeometry (so rotated rects
// draw too), sprite pictures decoded with SDL_image, texts with SDL_ttf. It draws into any
// SDL_Renderer: a window's, or a software renderer on an off-screen surface.
#pragma once

#include <map>
#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/sdl_text.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class Log;

class SdlRenderer : public Renderer {
 public:
  // Draws into `renderer` (not owned), whose output is `width` x `height` pixels.
  SdlRenderer(SDL_Renderer* renderer, int width, int height, Log& log);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // The output size changed (a resized window).
  void resize(int width, int height);
  const CanvasViewport& viewport() const { return viewport_; }

  void begin_frame() override;
  void fill_quad(const Quad& quad, Color color) override;
  bool draw_picture(const SpritePtr& sprite, const Quad& quad, Color tint) override;
  void draw_text(const std::vector<TextRun>& runs, const RectFrame& frame, TextAlignment alignment,
                 float alpha) override;
  void fill_screen(Color color) override;
  void end_frame() override;

 private:
  struct Picture {
    SpritePtr keep;                  // the sprite, so its address is not reused meanwhile
    SDL_Texture* texture = nullptr;  // null when the picture cannot be decoded
  };
  SDL_Texture* picture_of(const SpritePtr& sprite);
  void draw_quad(SDL_Texture* texture, const Vec2 (&pixels)[4], Color color);

  SDL_Renderer* renderer_;
  Log& log_;
  int width_, height_;
  CanvasViewport viewport_;
  SdlText text_;
  std::map<const Sprite*, Picture> pictures_;
};

}  // namespace eng
