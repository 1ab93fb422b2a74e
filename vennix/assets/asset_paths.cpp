// Asset path normalisation and wildcard matching.
#include "vennix/assets/asset_paths.h"

#include <vector>

#include "vennix/core/text_utils.h"

namespace vennix {

// Brings the different spellings of an asset path to the one form the index is searched with, and
// tests file names against wildcard patterns. For example, "a\.\b//..\c" becomes "/a/c": "." and
// the empty part are skipped, and ".." removes "b".
std::string normalize_asset_path(std::string_view path, bool directory) {
  std::vector<std::string> parts;
  std::string part;
  auto flush = [&] {
    if (part == "..") {
      // With nothing left to remove, ".." is ignored, so "/../a" gives "/a".
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    part.clear();
  };
  for (char c : path) {
    if (c == '/' || c == '\\') {
      flush();
    } else {
      part.push_back(c);
    }
  }
  flush();
  std::string out;
  for (auto& p : parts) out += "/" + p;
  // An empty result becomes the root "/", once only, even for a directory.
  if (out.empty() || directory) out += "/";
  return out;
}

bool matches_pattern(std::string_view name, std::string_view pattern) {
  if (pattern == "*") return true;
  if (pattern.find_first_of("*?") == std::string_view::npos) {
    return equals_ignore_case(name, pattern);
  }
  // Greedy match with backtracking to the last "*".
  size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
  auto same = [](char a, char b) { return equals_ignore_case({&a, 1}, {&b, 1}); };
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      // Lets the last "*" take one more character and tries again. With "aab" and "*ab", the first
      // "a" matches but the next "a" is not "b", so matching restarts at the second "a" and
      // succeeds.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace vennix
