// The server's replacements of the kit's texts.
#include "antiaddiction/core/common_config.h"

#include <utility>

namespace game {

// Copies server texts into the config by pairing each known key with a pointer to its field, so
// unknown keys are ignored and a new text needs one more pair.
void CommonConfig::updateFromMaps(const TextTable* maps) {
  if (!maps) return;
  const std::pair<const char*, std::string CommonConfig::*> keys[] = {
      {"mentionMessage", &CommonConfig::mentionMessage},
      {"unidentifyMessage", &CommonConfig::unidentifyMessage},
      {"strictLoginMessage", &CommonConfig::strictLoginMessage},
      {"denyLoginMessage", &CommonConfig::denyLoginMessage},
      {"strictRemainMessage", &CommonConfig::strictRemainMessage},
      {"strictLimitMessage", &CommonConfig::strictLimitMessage},
      {"mentionTitle", &CommonConfig::mentionTitle},
      {"mentionTitle2", &CommonConfig::mentionTitle2},
  };
  for (const auto& [key, field] : keys) {
    auto it = maps->find(key);
    // A missing key keeps the present text, while a key with an empty value empties it.
    if (it != maps->end()) this->*field = it->second;
  }
}

}  // namespace game
