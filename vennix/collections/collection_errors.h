// The failures of the framework's serializable collections and their message texts (each text
// equals its name).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace vennix::collections {

struct SR {
  static constexpr const char* InvalidOperation_EnumFailedVersion =
      "InvalidOperation_EnumFailedVersion";
  static constexpr const char* InvalidOperation_EnumOpCantHappen =
      "InvalidOperation_EnumOpCantHappen";
  static constexpr const char* ArgumentOutOfRange_Index = "ArgumentOutOfRange_Index";
  static constexpr const char* Argument_InvalidArrayType = "Argument_InvalidArrayType";
  static constexpr const char* NotSupported_ValueCollectionSet = "NotSupported_ValueCollectionSet";
  static constexpr const char* Arg_RankMultiDimNotSupported = "Arg_RankMultiDimNotSupported";
  static constexpr const char* Arg_ArrayPlusOffTooSmall = "Arg_ArrayPlusOffTooSmall";
  static constexpr const char* Arg_NonZeroLowerBound = "Arg_NonZeroLowerBound";
  static constexpr const char* NotSupported_KeyCollectionSet = "NotSupported_KeyCollectionSet";
  static constexpr const char* Arg_WrongType = "Arg_WrongType";
  static constexpr const char* Arg_HTCapacityOverflow = "Arg_HTCapacityOverflow";
  static constexpr const char* Argument_AddingDuplicate = "Argument_AddingDuplicate";
};

// Invalid argument: a message and, where given, the argument's name.
class ArgumentError : public std::invalid_argument {
 public:
  explicit ArgumentError(const std::string& message, std::string param = "")
      : std::invalid_argument(message), param_(std::move(param)) {}
  const std::string& paramName() const { return param_; }

 private:
  std::string param_;
};

// A required argument is absent.
class ArgumentNullError : public ArgumentError {
 public:
  explicit ArgumentNullError(std::string param)
      : ArgumentError("value cannot be absent: " + param, param) {}
};

// An argument outside its range: its name, the offending value and a message.
class ArgumentOutOfRangeError : public ArgumentError {
 public:
  ArgumentOutOfRangeError(std::string param, int64_t value, const std::string& message)
      : ArgumentError(message, std::move(param)), value_(value) {}
  int64_t actualValue() const { return value_; }

 private:
  int64_t value_;
};

class KeyNotFoundError : public std::out_of_range {
 public:
  KeyNotFoundError() : std::out_of_range("the key is not present") {}
};

class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class NotSupportedError : public std::logic_error {
 public:
  explicit NotSupportedError(const std::string& message = "") : std::logic_error(message) {}
};

// Stored arrays that cannot belong to a collection (the restore check's refusal).
class RestoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vennix::collections
