// CJK font lookup.
#include "engine/render/font_locator.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>

namespace eng {

namespace {

// Looks for a CJK font file in two stages: fixed paths tried in array order, then a fontconfig
// query only when none of them is a regular file. An empty result means both stages found nothing.
constexpr const char* kKnownPaths[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJKjp-Regular.otf",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc",
};

// A sans-serif font covering hiragana and a simplified Chinese character, by fontconfig.
std::string ask_fontconfig() {
  if (!FcInit()) return {};
  std::string found;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=ja"));
  FcCharSet* needed = FcCharSetCreate();
  FcCharSetAddChar(needed, 0x3042);  // あ
  FcCharSetAddChar(needed, 0x5E10);  // 帐
  FcPatternAddCharSet(pattern, FC_CHARSET, needed);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcCharSet* has = nullptr;
    FcChar8* file = nullptr;
    // FcFontMatch returns the closest font even when it lacks the requested characters, so the
    // match counts only if its own charset holds both.
    if (FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch &&
        FcCharSetIsSubset(needed, has) &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      // The string belongs to the match pattern, so it is copied before that pattern is destroyed.
      found = reinterpret_cast<const char*>(file);
    }
    FcPatternDestroy(match);
  }
  FcCharSetDestroy(needed);
  FcPatternDestroy(pattern);
  return found;
}

}  // namespace

std::string find_cjk_font() {
  std::error_code ec;
  for (const char* path : kKnownPaths) {
    // With the error_code overload, a path that cannot be examined counts as false instead of
    // throwing.
    if (std::filesystem::is_regular_file(path, ec)) return path;
  }
  return ask_fontconfig();
}

}  // namespace eng
