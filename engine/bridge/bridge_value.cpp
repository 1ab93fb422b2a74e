// Default bodies of the other side's interfaces: nothing is there until a stand-in adds it.
#include "engine/bridge/bridge_value.h"

namespace eng {

namespace {
// Supplies the fallback bodies of the bridge interfaces: a call, field or constructor that an
// implementation does not override ends in missing, which throws a BridgeError naming the kind,
// the class and the member. bridge_type_name supplies the type words for result errors.
[[noreturn]] void missing(std::string_view what, const std::string& owner, std::string_view name) {
  throw BridgeError(std::string(what) + " not found: " + owner + "." + std::string(name));
}
}  // namespace

BridgeValue BridgeInstance::call(std::string_view method, const std::vector<BridgeValue>&) {
  missing("method", class_name(), method);
}

BridgeValue BridgeInstance::get(std::string_view field) {
  missing("field", class_name(), field);
}

BridgeValue BridgeClassImpl::call_static(std::string_view method, const std::vector<BridgeValue>&) {
  missing("static method", class_name(), method);
}

BridgeValue BridgeClassImpl::get_static(std::string_view field) {
  missing("static field", class_name(), field);
}

BridgeInstancePtr BridgeClassImpl::construct(const std::vector<BridgeValue>&) {
  missing("constructor", class_name(), "<init>");
}

const char* bridge_type_name(const BridgeValue& value) {
  // The order must follow the alternatives of BridgeValue, since index() picks the entry: an
  // int32_t has index 2 and reads "int". A new alternative needs its name at the same position.
  static constexpr const char* kNames[] = {"null",   "boolean", "int",    "long",  "float",
                                           "double", "String",  "byte[]", "Object"};
  return kNames[value.index()];
}

}  // namespace eng
