// Path rules of the packaged-asset index: normal form and file-name patterns.
#pragma once

#include <string>
#include <string_view>

namespace vennix {

// "\" becomes "/", "." and ".." are resolved (never above the root), a leading "/" is ensured
// and repeated separators collapse; with `directory` the result also ends in "/".
std::string normalize_asset_path(std::string_view path, bool directory = false);

// "*" matches every name; a pattern without "*" and "?" matches one name exactly; otherwise "*"
// stands for any run of characters and "?" for one. Letter case is ignored.
bool matches_pattern(std::string_view name, std::string_view pattern);

}  // namespace vennix
