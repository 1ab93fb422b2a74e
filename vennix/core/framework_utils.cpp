// The player's random user id.
#include "vennix/core/framework_utils.h"

#include <openssl/rand.h>

#include <array>
#include <random>

#include "engine/assets/preferences.h"
#include "engine/bridge/runtime_info.h"

namespace vennix {

namespace {

// Gives the player one lasting id. A non-empty value under this key is returned as it is;
// otherwise a platform prefix is joined to 32 random hexadecimal digits, and the result is stored
// and saved before it is returned. Renaming the key would give existing players new ids.
constexpr const char* kUserIdKey = "player-uuid";

// A version-4 GUID as 32 lower-case hexadecimal digits.
std::string new_guid() {
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    std::random_device rd;
    // Each draw supplies one byte: the cast keeps only the low 8 bits.
    for (auto& b : bytes) b = static_cast<unsigned char>(rd());
  }
  // These two lines set the version and variant bits: 0xAB in byte 6 becomes 0x4B, and 0xFF in
  // byte 8 becomes 0xBF.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
  return to_hex_lower(bytes.data(), bytes.size());
}

}  // namespace

std::string FrameworkUtils::GetRandomUserId(eng::Engine& engine) {
  auto& prefs = engine.service<eng::Preferences>();
  std::string stored = prefs.get_string(kUserIdKey, "");
  if (!stored.empty()) return stored;
  auto& info = engine.service<eng::RuntimeInfo>();
  const char* prefix = "player";
  if (!info.is_editor() && info.platform() == eng::RuntimePlatform::kIPhone) prefix = "ios";
  if (!info.is_editor() && info.platform() == eng::RuntimePlatform::kAndroid) prefix = "android";
  std::string id = prefix + new_guid();
  prefs.set_string(kUserIdKey, id);
  prefs.save();
  return id;
}

}  // namespace vennix
