// Finds a font that shows Japanese and Chinese text (Noto Sans CJK from Debian's fonts-noto-cjk):
// first at the package's usual paths, then through fontconfig.
#pragma once

#include <string>

namespace eng {

// The font file's path; empty when none is installed.
std::string find_cjk_font();

}  // namespace eng
