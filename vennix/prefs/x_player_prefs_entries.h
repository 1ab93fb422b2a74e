// Entry records of the typed preferences file: a key as first stored and its value.
#pragma once

#include <cstdint>
#include <string>

namespace vennix {

struct UString {
  std::string Key;
  std::string Value;
};
struct UFloat {
  std::string Key;
  float Value = 0;
};
struct UInteger {
  std::string Key;
  int32_t Value = 0;
};
struct UBoolean {
  std::string Key;
  bool Value = false;
};
struct UVector2 {
  std::string Key;
  float ValueX = 0, ValueY = 0;
};
struct UVector3 {
  std::string Key;
  float ValueX = 0, ValueY = 0, ValueZ = 0;
};

}  // namespace vennix
