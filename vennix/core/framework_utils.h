// `FrameworkUtils`: JSON (plain and wrapped in Base64) of records that have nlohmann
// `to_json` / `from_json`, and the player's random user id.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/base64.h"
#include "engine/core/engine.h"
#include "vennix/core/text_utils.h"

namespace vennix {

class FrameworkUtils {
 public:
  template <typename T>
  static std::string JsonSerialize(const T& obj, bool isIndent) {
    return nlohmann::json(obj).dump(isIndent ? 2 : -1);
  }

  // Base64 of the unindented JSON's UTF-8 bytes; empty on any failure.
  template <typename T>
  static std::string JsonSerializeWithBase64(const T& obj) {
    try {
      return eng::base64_encode(JsonSerialize(obj, false));
    } catch (const std::exception&) {
      return {};
    }
  }

  // Parses the text (byte-order marks at either end removed) as T. nullopt when the text holds
  // no value or the value is not a T; a parse failure throws nlohmann::json::parse_error.
  template <typename T>
  static std::optional<T> JsonDeserialize(std::string_view json) {
    std::string_view text = trim_byte_order_marks(json);
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    nlohmann::json value = nlohmann::json::parse(text);
    if (value.is_null()) return std::nullopt;
    try {
      return value.get<T>();
    } catch (const nlohmann::json::type_error&) {
      return std::nullopt;
    } catch (const nlohmann::json::out_of_range&) {
      return std::nullopt;
    }
  }

  // Byte-order marks removed, strict Base64 decoded, then parsed as T; nullopt on any failure.
  template <typename T>
  static std::optional<T> JsonDeserializeWithBase64(std::string_view text) {
    try {
      auto bytes = eng::base64_decode(trim_byte_order_marks(text));
      if (!bytes) return std::nullopt;
      return JsonDeserialize<T>(std::string(bytes->begin(), bytes->end()));
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  // The engine preference "player-uuid" when set; otherwise a new id ("ios", "android" or
  // "player" by platform, then a random GUID in lower case without hyphens), stored there and
  // saved.
  static std::string GetRandomUserId(eng::Engine& engine);
};

}  // namespace vennix
