// Value description for logs and diagnostics.
#include "engine/core/value.h"

namespace eng {

// Builds a short text by kind: strings are quoted, lists show only their length, an empty object
// reference reads null, and other types show the implementation's type name, which may not be
// readable.
std::string Value::describe() const {
  switch (kind_) {
    case Kind::kNone: return "none";
    case Kind::kBool: return bool_ ? "true" : "false";
    case Kind::kInt: return std::to_string(int_);
    case Kind::kFloat: return std::to_string(float_);
    case Kind::kString: return "\"" + string_ + "\"";
    case Kind::kObject: return object_ ? "object#" + std::to_string(object_->instance_id()) : "null";
    case Kind::kList: return "list[" + std::to_string(list_.size()) + "]";
    case Kind::kOther: return std::string("value<") + other_.type().name() + ">";
  }
  return "?";
}

}  // namespace eng
