// SDL2 renderer.
#include "engine/render/sdl_renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace eng {

namespace {

// Maps canvas quads to pixels through the viewport and sends them to one SDL_Renderer. Fills,
// pictures and text pieces all end in draw_quad, which chooses between a plain rect call and two
// triangles. Pictures are decoded at first use and kept until this object is destroyed, while text
// textures belong to SdlText, which drops old ones at the end of a frame. The SDL_Renderer has to
// outlive this object, since the textures are destroyed with it still in place.
SDL_Color to_sdl(Color c) {
  // Clamping comes first because converting an out-of-range float to Uint8 is undefined. The added
  // 0.5 rounds to nearest: 0.5 becomes 128.
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

constexpr Color kCanvasBackground{0.12f, 0.12f, 0.14f, 1};

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int width, int height, Log& log)
    : renderer_(renderer),
      log_(log),
      width_(width),
      height_(height),
      viewport_(CanvasViewport::fit(width, height)),
      text_(renderer, log) {
  // This covers untextured fills; textures carry a blend mode of their own, set when they are
  // made.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  for (auto& [sprite, picture] : pictures_) {
    if (picture.texture) SDL_DestroyTexture(picture.texture);
  }
}

// Cached pictures stay usable, being stored at their own size. Texts are laid out anew when the
// scale changes, as it is part of their cache key.
void SdlRenderer::resize(int width, int height) {
  width_ = width;
  height_ = height;
  viewport_ = CanvasViewport::fit(width, height);
}

void SdlRenderer::begin_frame() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  Quad canvas{Vec2{0, 0}, Vec2{0, kCanvasHeight}, Vec2{kCanvasWidth, kCanvasHeight},
              Vec2{kCanvasWidth, 0}};
  fill_quad(canvas, kCanvasBackground);
}

void SdlRenderer::draw_quad(SDL_Texture* texture, const Vec2 (&px)[4], Color color) {
  SDL_Color c = to_sdl(color);
  if (c.a == 0) return;
  // Upright quads (the common case) take the renderer's rect paths, much faster in software.
  if (px[0].x == px[1].x && px[2].x == px[3].x && px[1].y == px[2].y && px[0].y == px[3].y &&
      px[3].x > px[0].x && px[0].y > px[1].y) {
    // Pixel y grows downwards, so the upper-left corner, px[1], is the rect's origin.
    SDL_FRect rect{px[1].x, px[1].y, px[2].x - px[1].x, px[0].y - px[1].y};
    if (!texture) {
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer_, &rect);
    } else {
      // The colour and alpha factors stay on the texture after a copy, so they are set for each
      // draw: one text texture can serve several colours.
      SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(texture, c.a);
      SDL_RenderCopyF(renderer_, texture, nullptr, &rect);
    }
    return;
  }
  // Corners lower-left, upper-left, upper-right, lower-right; texture v runs downwards.
  const float u[4] = {0, 0, 1, 1};
  const float v[4] = {1, 0, 0, 1};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) vertices[i] = {{px[i].x, px[i].y}, c, {u[i], v[i]}};
  // Two triangles sharing the diagonal from lower-left to upper-right.
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, vertices, 4, indices, 6);
}

void SdlRenderer::fill_quad(const Quad& quad, Color color) {
  Vec2 px[4];
  for (int i = 0; i < 4; ++i) px[i] = viewport_.to_pixels(quad[i]);
  draw_quad(nullptr, px, color);
}

SDL_Texture* SdlRenderer::picture_of(const SpritePtr& sprite) {
  // A hit may hold a null texture: a picture that failed once is neither decoded nor logged again.
  if (auto it = pictures_.find(sprite.get()); it != pictures_.end()) return it->second.texture;
  SDL_Texture* texture = nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(sprite->image.data(), static_cast<int>(sprite->image.size()));
  if (SDL_Surface* surface = IMG_Load_RW(rw, 1)) {
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
  }
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  } else {
    // IMG_GetError reads SDL's own error text, so a failed texture creation is reported here as
    // well.
    log_.warning("render: cannot decode the picture of sprite \"" + sprite->name +
                 "\": " + IMG_GetError());
  }
  pictures_[sprite.get()] = {sprite, texture};
  return texture;
}

bool SdlRenderer::draw_picture(const SpritePtr& sprite, const Quad& quad, Color tint) {
  if (!sprite || !sprite->has_picture()) return false;
  SDL_Texture* texture = picture_of(sprite);
  // False lets the caller draw something in the picture's place.
  if (!texture) return false;
  Vec2 px[4];
  for (int i = 0; i < 4; ++i) px[i] = viewport_.to_pixels(quad[i]);
  draw_quad(texture, px, tint);
  return true;
}

void SdlRenderer::draw_text(const std::vector<TextRun>& runs, const RectFrame& frame,
                            TextAlignment alignment, float alpha) {
  if (runs.empty() || alpha <= 0) return;
  // Lay out at the frame's on-screen scale so glyphs are drawn at their final pixel size.
  Vec2 o = frame.world.apply({0, 0});
  Vec2 ux = frame.world.apply({1, 0}) - o;
  // The length of a transformed unit step along x, which rotation leaves unchanged. With a
  // viewport scale of 1.5 and a world scale of 2, a size 18 run is laid out at 54 pixels.
  float world_scale = std::hypot(ux.x, ux.y);
  float px_per_unit = viewport_.scale * world_scale;
  if (px_per_unit <= 0) return;
  Rect r = frame.local_rect();
  // The block lives in the text cache, so the reference must not be kept past end_frame, which may
  // erase it.
  const SdlText::Block& block = text_.layout(runs, r.w * px_per_unit, px_per_unit, alignment);
  // Relies on the enumerators counting three columns per row from the top: value 4 is row 1, the
  // middle.
  int row = static_cast<int>(alignment) / 3;
  float top_gap = 0;  // pixels from the rect's top to the block's top
  if (row == 1) top_gap = (r.h * px_per_unit - block.height) / 2;
  if (row == 2) top_gap = r.h * px_per_unit - block.height;
  for (const SdlText::Piece& p : block.pieces) {
    float x0 = r.x + p.x / px_per_unit, x1 = r.x + (p.x + p.w) / px_per_unit;
    // Pieces are measured in pixels down from the top, the rect in units upwards. With r.y 0, r.h
    // 40, no gap and 2 pixels per unit, a piece at 10 of height 20 spans y 25 to 35.
    float y0 = r.y + r.h - (top_gap + p.y + p.h) / px_per_unit;
    float y1 = r.y + r.h - (top_gap + p.y) / px_per_unit;
    Vec2 px[4] = {viewport_.to_pixels(frame.world.apply({x0, y0})),
                  viewport_.to_pixels(frame.world.apply({x0, y1})),
                  viewport_.to_pixels(frame.world.apply({x1, y1})),
                  viewport_.to_pixels(frame.world.apply({x1, y0}))};
    Color c = p.color;
    c.a *= alpha;
    draw_quad(p.cached->texture, px, c);
  }
}

void SdlRenderer::fill_screen(Color color) {
  // Given directly in pixels, bypassing the viewport, so that the bars are covered too.
  Vec2 px[4] = {{0, static_cast<float>(height_)},
                {0, 0},
                {static_cast<float>(width_), 0},
                {static_cast<float>(width_), static_cast<float>(height_)}};
  draw_quad(nullptr, px, color);
}

void SdlRenderer::end_frame() {
  // Queued draws are submitted before the text cache destroys textures that have gone unused.
  SDL_RenderFlush(renderer_);
  text_.end_frame();
}

}  // namespace eng
