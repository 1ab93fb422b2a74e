// Engine-side bridge handles: every failure of a call becomes a BridgeError.
#include "engine/bridge/bridge_handle.h"

#include "engine/bridge/bridge.h"

namespace eng {

namespace {
// Runs a call into the other side; its exceptions surface as BridgeError with their message.
template <typename Fn>
auto across(std::string_view where, Fn&& fn) -> decltype(fn()) {
  try {
    return fn();
  } catch (const BridgeError&) {
    // Passed on unchanged, so the message gets no second prefix. This handler must stand before
    // the std::exception one, which would also match a BridgeError.
    throw;
  } catch (const std::exception& e) {
    throw BridgeError(std::string(where) + ": " + e.what());
  } catch (...) {
    throw BridgeError(std::string(where) + ": unknown exception");
  }
}
}  // namespace

namespace bridge_detail {
// Asking for an int32_t from a method getName that returned text gives "getName: result is String,
// not int".
void wrong_result(std::string_view where, const char* wanted, const BridgeValue& got) {
  throw BridgeError(std::string(where) + ": result is " + bridge_type_name(got) + ", not " +
                    wanted);
}
}  // namespace bridge_detail

// ---- BridgeObject -----------------------------------------------------------------------------

BridgeValue BridgeObject::invoke(std::string_view method, std::vector<BridgeValue> args) const {
  // Checked before across, because building its label already dereferences instance_.
  if (!instance_) throw BridgeError("call of " + std::string(method) + " on a null object");
  return across(instance_->class_name() + "." + std::string(method),
                [&] { return instance_->call(method, args); });
}

BridgeValue BridgeObject::read(std::string_view field) const {
  if (!instance_) throw BridgeError("field " + std::string(field) + " of a null object");
  return across(instance_->class_name() + "." + std::string(field),
                [&] { return instance_->get(field); });
}

// ---- BridgeClass ------------------------------------------------------------------------------

BridgeClass::BridgeClass(Engine& engine, std::string name)
    : name_(std::move(name)), impl_(engine.service<Bridge>().find_class(name_)) {}

// The single check for a disposed handle: dispose empties impl_ but leaves name_, so the error can
// still say which class it was.
const BridgeClassImpl& BridgeClass::impl() const {
  if (!impl_) throw BridgeError("class handle " + name_ + " was released");
  return *impl_;
}

BridgeValue BridgeClass::invoke(std::string_view method, std::vector<BridgeValue> args) const {
  // Called only for its check, so that a disposed handle throws here before the lambda
  // dereferences a null impl_.
  impl();
  // The lambda may capture args by reference because across runs it before returning.
  return across(name_ + "." + std::string(method),
                [&] { return impl_->call_static(method, args); });
}

BridgeValue BridgeClass::read(std::string_view field) const {
  impl();
  return across(name_ + "." + std::string(field), [&] { return impl_->get_static(field); });
}

// Constructor failures are labelled with the class name and "<init>". A null result is no error
// here: construct wraps it in a BridgeObject that tests false.
BridgeInstancePtr BridgeClass::make(std::vector<BridgeValue> args) const {
  impl();
  return across(name_ + ".<init>", [&] { return impl_->construct(args); });
}

}  // namespace eng
