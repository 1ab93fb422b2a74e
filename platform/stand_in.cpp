// Stand-in classes and objects: method tables with injected failures.
#include "platform/stand_in.h"

#include "platform/android_side.h"

namespace platform {

void expect_arity(const Args& args, size_t count) {
  if (args.size() != count) {
    throw AndroidException("java.lang.NoSuchMethodError: expected " + std::to_string(count) +
                           " argument(s), got " + std::to_string(args.size()));
  }
}

StandInObject& StandInObject::method(std::string name, Method fn) {
  methods_[std::move(name)] = std::move(fn);
  return *this;
}

eng::BridgeValue StandInObject::call(std::string_view method, const Args& args) {
  auto it = methods_.find(method);
  if (it == methods_.end()) return eng::BridgeInstance::call(method, args);
  // Checked before the function runs, so an injected failure leaves none of the function's effects
  // behind.
  side_.check(method);
  return it->second(args);
}

StandInClass& StandInClass::static_method(std::string name, Method fn) {
  methods_[std::move(name)] = std::move(fn);
  return *this;
}

StandInClass& StandInClass::static_field(std::string name, std::function<eng::BridgeValue()> fn) {
  fields_[std::move(name)] = std::move(fn);
  return *this;
}

StandInClass& StandInClass::constructor(std::function<eng::BridgeInstancePtr()> fn) {
  constructor_ = std::move(fn);
  return *this;
}

eng::BridgeValue StandInClass::call_static(std::string_view method, const Args& args) {
  auto it = methods_.find(method);
  if (it == methods_.end()) return eng::BridgeClassImpl::call_static(method, args);
  side_.check(method);
  return it->second(args);
}

eng::BridgeValue StandInClass::get_static(std::string_view field) {
  auto it = fields_.find(field);
  if (it == fields_.end()) return eng::BridgeClassImpl::get_static(field);
  side_.check(field);
  // The function runs on each read, so a field can follow changing state.
  return it->second();
}

eng::BridgeInstancePtr StandInClass::construct(const Args& args) {
  if (!constructor_) return eng::BridgeClassImpl::construct(args);
  // A constructor has no name in the tables; "<init>", the JVM's own name for it, is the key for
  // its injected failures.
  side_.check("<init>");
  // The registered function takes no arguments, so the count has to be checked here and not inside
  // it as methods do.
  expect_arity(args, 0);
  return constructor_();
}

}  // namespace platform
