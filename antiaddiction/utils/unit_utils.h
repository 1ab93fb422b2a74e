// `UnitUtils`: the kit's local checks of what the player types into the real-name form: the
// name rule, the national identity number (pattern and check character), and the texts of the
// user types.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace game {

class UnitUtils {
 public:
  // At least two characters, each in U+4E00..U+9FA5 or the middle dot U+00B7.
  static bool checkName(std::string_view name);
  // True when the whole text, trimmed and upper-cased, matches "[1-8][0-9]{16}[0-9X]" and the
  // check character of its first 17 characters (ISO 7064 MOD 11-2 with the national weights)
  // equals its 18th. The number is never logged.
  static bool checkIdentify(eng::Log& log, std::string_view text);
  // The text the form checks and sends: trimmed, letters upper-cased.
  static std::string normalizeIdentify(std::string_view text);
  // The text of a user type 0..4 shown after a registration; empty for any other.
  static std::string userTypeText(int type);
  // `text` without leading and trailing white space (ASCII, no-break and ideographic spaces).
  static std::string trim(std::string_view text);
};

}  // namespace game
