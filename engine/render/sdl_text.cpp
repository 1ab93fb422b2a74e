// Text layout and text textures for the SDL2 renderer.
#include "engine/render/sdl_text.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/render/font_locator.h"

namespace eng {

namespace {

// Turns text runs into positioned textures, through two caches: finished blocks, keyed by what
// shapes them, and white glyph textures, keyed by text and pixel size. Blocks point into the
// texture cache, so layout stamps a block and its textures with the same frame number, and
// end_frame drops both by the same age limit, this constant. A single font face serves every size,
// so code asks for the size it needs before measuring or rendering.
constexpr uint64_t kKeepFrames = 300;

enum class TokenKind { kWord, kSpace, kBreak };
struct Token {
  std::string text;
  TokenKind kind;
};

// Needs i inside the string. A sequence cut off by the end is shortened, so step stays at least 1
// and never runs past it. The bytes E4 B8 AD give step 3, and 4, 0x138, then 0x4E2D.
uint32_t decode(const std::string& s, size_t i, size_t& step) {
  unsigned char b = static_cast<unsigned char>(s[i]);
  step = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  step = std::min(step, s.size() - i);
  if (step == 1) return b;
  uint32_t cp = b & (0xFF >> (step + 1));
  for (size_t k = 1; k < step; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

// Words, single spaces, line breaks; every CJK character is a word of its own (lines may break
// between any two of them).
std::vector<Token> tokenize(const std::string& text) {
  std::vector<Token> out;
  std::string word;
  auto flush = [&] {
    if (!word.empty()) out.push_back({std::move(word), TokenKind::kWord});
    // A moved-from string has unspecified contents, so it is emptied before the next word.
    word.clear();
  };
  for (size_t i = 0, step = 1; i < text.size(); i += step) {
    uint32_t cp = decode(text, i, step);
    if (cp == '\n') {
      flush();
      out.push_back({"", TokenKind::kBreak});
    } else if (cp == ' ' || cp == '\t') {
      flush();
      // A tab also becomes one plain space.
      out.push_back({" ", TokenKind::kSpace});
    } else if (cp >= 0x2E80) {
      flush();
      out.push_back({text.substr(i, step), TokenKind::kWord});
    } else {
      word += text.substr(i, step);
    }
  }
  flush();
  return out;
}

std::string block_key(const std::vector<TextRun>& runs, float max_width, float px_per_unit,
                      TextAlignment alignment) {
  char head[64];
  // Widths that print alike share a block, such as 120.01 and 120.04.
  std::snprintf(head, sizeof head, "%.1f|%.4f|%d|", max_width, px_per_unit,
                static_cast<int>(alignment));
  std::string key = head;
  for (auto& r : runs) {
    char style[64];
    // The control characters set each run's style apart from the text around it.
    std::snprintf(style, sizeof style, "\x1f%d,%.3f,%.3f,%.3f,%.3f\x1e", r.size, r.color.r,
                  r.color.g, r.color.b, r.color.a);
    key += style;
    key += r.text;
  }
  return key;
}

}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {
  if (TTF_Init() != 0) {
    log_.error(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
    return;
  }
  ttf_started_ = true;
  // Not reached when SDL_ttf fails to start: the path then stays empty and font() opens nothing.
  font_path_ = find_cjk_font();
}

SdlText::~SdlText() {
  blocks_.clear();
  for (auto& [key, t] : textures_) SDL_DestroyTexture(t.texture);
  // The face must be closed before TTF_Quit shuts the library down.
  if (font_) TTF_CloseFont(font_);
  if (ttf_started_) TTF_Quit();
}

TTF_Font* SdlText::font(int px) {
  px = std::clamp(px, 4, 400);
  // One face for every size: a CJK face costs megabytes, and labels fitted to their panels use
  // many sizes. The returned font holds `px` until the next call.
  if (font_) {
    // font_px_ changes only on success, so a failed resize is tried again at the next call.
    if (px != font_px_ && TTF_SetFontSize(font_, px) == 0) font_px_ = px;
    return font_;
  }
  if (!font_path_.empty()) font_ = TTF_OpenFontIndex(font_path_.c_str(), px, 0);
  if (!font_ && !font_missing_logged_) {
    font_missing_logged_ = true;
    log_.warning(font_path_.empty()
                     ? "text: no CJK font found (install fonts-noto-cjk): texts are not drawn"
                     : "text: cannot open " + font_path_ + ": " + TTF_GetError());
  }
  if (font_) font_px_ = px;
  return font_;
}

SdlText::CachedTexture* SdlText::texture(const std::string& text, int px) {
  auto key = std::make_pair(text, px);
  if (auto it = textures_.find(key); it != textures_.end()) return &it->second;
  TTF_Font* f = font(px);
  if (!f) return nullptr;
  // White, so that the colour set at drawing time comes out unchanged and the key needs no colour.
  SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  CachedTexture made;
  made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  made.w = surface->w;
  made.h = surface->h;
  SDL_FreeSurface(surface);
  if (!made.texture) return nullptr;
  SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
  // Blocks keep this address, so it has to stay valid while other entries are added.
  return &(textures_[key] = made);
}

const SdlText::Block& SdlText::layout(const std::vector<TextRun>& runs, float max_width,
                                      float px_per_unit, TextAlignment alignment) {
  std::string key = block_key(runs, max_width, px_per_unit, alignment);
  auto it = blocks_.find(key);
  if (it == blocks_.end()) {
    it = blocks_.emplace(key, CachedBlock{build(runs, max_width, px_per_unit, alignment), 0}).first;
  }
  it->second.used = frame_;
  // A texture is thus never staler than a block using it, and end_frame cannot drop one that a
  // kept block points to.
  for (auto& piece : it->second.block.pieces) piece.cached->used = frame_;
  return it->second.block;
}

SdlText::Block SdlText::build(const std::vector<TextRun>& runs, float max_width, float px_per_unit,
                              TextAlignment alignment) {
  struct Pending {
    std::string text;
    int px;
    Color color;
    float x;
  };
  struct Line {
    std::vector<Pending> parts;
    float width = 0;
    int ascent = 0, height = 0;
  };
  std::vector<Line> lines(1);
  // The size that gives a height to lines left without any text or break.
  int base_px = runs.empty() ? 16 : static_cast<int>(std::lround(runs[0].size * px_per_unit));
  for (const TextRun& run : runs) {
    int px = std::max(1, static_cast<int>(std::lround(run.size * px_per_unit)));
    TTF_Font* f = font(px);
    if (!f) return {};
    for (const Token& token : tokenize(run.text)) {
      Line* line = &lines.back();
      if (token.kind == TokenKind::kBreak) {
        // A blank line takes the height of the run that holds its break.
        if (line->height == 0) line->height = TTF_FontLineSkip(f);
        lines.emplace_back();
        continue;
      }
      int w = 0, h = 0;
      TTF_SizeUTF8(f, token.text.c_str(), &w, &h);
      // The first part of a line is exempt, so a word wider than the limit gets a line to itself.
      // Half a pixel absorbs rounding: at limit 100 and width 80, a word of 20 stays and one of 21
      // wraps.
      if (!line->parts.empty() && line->width + w > max_width + 0.5f) {
        lines.emplace_back();
        line = &lines.back();
        if (token.kind == TokenKind::kSpace) continue;
      }
      // Spaces never open a line, be it after a wrap, after a break or at the very start.
      if (token.kind == TokenKind::kSpace && line->parts.empty()) continue;
      // Neighbouring tokens of one size and colour join into one part, drawn as one texture; a new
      // part starts at the width reached so far.
      if (line->parts.empty() || line->parts.back().px != px ||
          line->parts.back().color != run.color) {
        line->parts.push_back({"", px, run.color, line->width});
      }
      line->parts.back().text += token.text;
      line->width += static_cast<float>(w);
      line->ascent = std::max(line->ascent, TTF_FontAscent(f));
      line->height = std::max(line->height, TTF_FontLineSkip(f));
    }
  }
  Block block;
  float y = 0;
  for (Line& line : lines) {
    if (line.height == 0) {
      TTF_Font* f = font(std::max(1, base_px));
      line.height = f ? TTF_FontLineSkip(f) : 0;
    }
    float shift = 0;
    int column = static_cast<int>(alignment) % 3;
    // A line of 150 in a width of 200 moves by 25 when centred and by 50 when flush right.
    if (column == 1) shift = (max_width - line.width) / 2;
    if (column == 2) shift = max_width - line.width;
    for (Pending& part : line.parts) {
      CachedTexture* t = texture(part.text, part.px);
      if (!t) continue;
      // texture() sets the font size only on a cache miss, so it is set here before the ascent is
      // read.
      TTF_Font* f = font(part.px);
      // Puts mixed sizes on one baseline: a part of ascent 20 in a line of ascent 40 starts 20
      // pixels lower.
      float top = y + static_cast<float>(line.ascent - TTF_FontAscent(f));
      block.pieces.push_back(
          {t, shift + part.x, top, static_cast<float>(t->w), static_cast<float>(t->h), part.color});
    }
    block.width = std::max(block.width, line.width);
    y += static_cast<float>(line.height);
  }
  block.height = y;
  return block;
}

void SdlText::end_frame() {
  ++frame_;
  // Without this the unsigned subtraction below would wrap to a huge number and empty both caches.
  if (frame_ < kKeepFrames) return;
  uint64_t oldest = frame_ - kKeepFrames;
  // Blocks go before the textures they point to. At frame 1000 the limit is 700: an entry last
  // used at 700 stays, one at 699 goes.
  std::erase_if(blocks_, [&](auto& b) { return b.second.used < oldest; });
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.used < oldest) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng
