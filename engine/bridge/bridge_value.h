// Values that cross the bridge to the Android side, the interfaces the Android side implements,
// and the error every failed bridge call surfaces as.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

class BridgeInstance;

using BridgeBytes = std::vector<uint8_t>;
using BridgeInstancePtr = std::shared_ptr<BridgeInstance>;

// One argument or result: nothing (void or null), boolean, 32-bit and 64-bit integers, floats,
// text, a byte array or an object of the other side.
using BridgeValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string,
                                 BridgeBytes, BridgeInstancePtr>;

// A failed bridge call: a missing class, method or field, a result of another type than asked,
// or an exception of the other side (its message is kept).
class BridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An object living on the other side. Unknown methods and fields throw BridgeError.
class BridgeInstance {
 public:
  virtual ~BridgeInstance() = default;
  virtual const std::string& class_name() const = 0;
  virtual BridgeValue call(std::string_view method, const std::vector<BridgeValue>& args);
  virtual BridgeValue get(std::string_view field);
};

// A class of the other side: static methods and fields, and its public constructors.
class BridgeClassImpl {
 public:
  virtual ~BridgeClassImpl() = default;
  virtual const std::string& class_name() const = 0;
  virtual BridgeValue call_static(std::string_view method, const std::vector<BridgeValue>& args);
  virtual BridgeValue get_static(std::string_view field);
  virtual BridgeInstancePtr construct(const std::vector<BridgeValue>& args);
};

// Name of the value's type as the other side would say it ("int", "String", ...).
const char* bridge_type_name(const BridgeValue& value);

}  // namespace eng
