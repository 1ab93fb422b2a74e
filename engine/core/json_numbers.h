// Numbers read from JSON that outside hands may have written: each is taken only when it fits
// the type it is read into, so no conversion is ever out of range.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <type_traits>

namespace eng {

// A JSON whole number that `T` can hold; nullopt for any other value (a real, a text, a number
// out of range).
template <typename T>
std::optional<T> json_integer(const nlohmann::json& j) {
  static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
  if (j.is_number_unsigned()) {
    const uint64_t v = j.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
    return static_cast<T>(v);
  }
  if (!j.is_number_integer()) return std::nullopt;
  const int64_t v = j.get<int64_t>();
  if constexpr (std::is_unsigned_v<T>) {
    if (v < 0) return std::nullopt;
    if (static_cast<uint64_t>(v) > std::numeric_limits<T>::max()) return std::nullopt;
  } else {
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return std::nullopt;
  }
  return static_cast<T>(v);
}

// A JSON number (whole or real) that is finite as a `T`; nullopt for a value beyond its range
// or that is no number.
template <typename T>
std::optional<T> json_real(const nlohmann::json& j) {
  static_assert(std::is_floating_point_v<T>);
  if (!j.is_number()) return std::nullopt;
  const double v = j.get<double>();
  if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max())) {
    return std::nullopt;
  }
  return static_cast<T>(v);
}

// Parses stored JSON in which a number too large for any double (such as 1e400) stands in place
// of `null` rather than failing the whole text, so its reader can drop that one entry. Throws
// nlohmann::json::exception for text that is no JSON.
nlohmann::json parse_stored_json(std::string_view text);

}  // namespace eng
