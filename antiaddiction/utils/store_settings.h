// Settings of the kit's local store: the codeword that scrambles "aak.dat". One per engine
// instance (an engine service), so a release can set its own word without a code change.
#pragma once

#include <string>

#include "engine/core/engine.h"

namespace game {

class StoreSettings : public eng::EngineService {
 public:
  // Files written with one codeword are unreadable with another, so a release keeps its word.
  static constexpr const char* kDefaultCodeword = "5E1C93A07B2D48F6A1E07C3B9D2F6048";

  explicit StoreSettings(eng::Engine&) {}

  const std::string& codeword() const { return codeword_; }
  // Throws std::invalid_argument unless the word is 32 upper-case hexadecimal characters.
  void set_codeword(std::string codeword);

 private:
  std::string codeword_ = kDefaultCodeword;
};

}  // namespace game
