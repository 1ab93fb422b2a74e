// Text for the SDL2 renderer: the CJK font at each pixel size, line layout with wrapping
// (between words, and between any two CJK characters), and cached textures of laid-out pieces.
// Pieces are rendered white and tinted when drawn. Caches drop entries unused for a while.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng {

class Log;

class SdlText {
 public:
  SdlText(SDL_Renderer* renderer, Log& log);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t used = 0;
  };
  // A piece of text placed in a block: offsets and sizes in pixels from the block's top-left.
  struct Piece {
    CachedTexture* cached;
    float x, y, w, h;
    Color color;
  };
  struct Block {
    std::vector<Piece> pieces;
    float width = 0, height = 0;
  };

  // Lays the runs out for a box `max_width` pixels wide at `px_per_unit` pixels per font-size
  // unit, aligned horizontally as asked. Empty when no font is installed.
  const Block& layout(const std::vector<TextRun>& runs, float max_width, float px_per_unit,
                      TextAlignment alignment);
  // Ends a frame: entries unused for long are freed.
  void end_frame();

 private:
  struct CachedBlock {
    Block block;
    uint64_t used = 0;
  };
  // The font at `px` pixels; the same object for every size (valid until the next call).
  TTF_Font* font(int px);
  CachedTexture* texture(const std::string& text, int px);
  Block build(const std::vector<TextRun>& runs, float max_width, float px_per_unit,
              TextAlignment alignment);

  SDL_Renderer* renderer_;
  Log& log_;
  bool ttf_started_ = false;
  std::string font_path_;
  bool font_missing_logged_ = false;
  uint64_t frame_ = 0;
  TTF_Font* font_ = nullptr;  // set to the size last asked of `font`
  int font_px_ = 0;
  std::map<std::pair<std::string, int>, CachedTexture> textures_;
  std::map<std::string, CachedBlock> blocks_;
  Block empty_;
};

}  // namespace eng
