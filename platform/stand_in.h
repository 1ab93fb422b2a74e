// Building blocks of the stand-in classes: a class and an object whose methods are a table of
// functions, each call checked against the failures a test injected, and argument readers.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bridge/bridge_value.h"

namespace platform {

class AndroidSide;

using Args = std::vector<eng::BridgeValue>;
using Method = std::function<eng::BridgeValue(const Args&)>;

// An exception of the Android side (what a Java exception is to the caller).
class AndroidException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class StandInObject : public eng::BridgeInstance {
 public:
  StandInObject(AndroidSide& side, std::string class_name)
      : side_(side), name_(std::move(class_name)) {}
  const std::string& class_name() const override { return name_; }
  StandInObject& method(std::string name, Method fn);
  eng::BridgeValue call(std::string_view method, const Args& args) override;

 private:
  AndroidSide& side_;
  std::string name_;
  std::map<std::string, Method, std::less<>> methods_;
};

class StandInClass : public eng::BridgeClassImpl {
 public:
  StandInClass(AndroidSide& side, std::string class_name)
      : side_(side), name_(std::move(class_name)) {}
  const std::string& class_name() const override { return name_; }
  StandInClass& static_method(std::string name, Method fn);
  StandInClass& static_field(std::string name, std::function<eng::BridgeValue()> fn);
  StandInClass& constructor(std::function<eng::BridgeInstancePtr()> fn);

  eng::BridgeValue call_static(std::string_view method, const Args& args) override;
  eng::BridgeValue get_static(std::string_view field) override;
  eng::BridgeInstancePtr construct(const Args& args) override;

 private:
  AndroidSide& side_;
  std::string name_;
  std::map<std::string, Method, std::less<>> methods_;
  std::map<std::string, std::function<eng::BridgeValue()>, std::less<>> fields_;
  std::function<eng::BridgeInstancePtr()> constructor_;
};

// Argument `index` of `args` as T; a missing or mistyped argument throws as a wrong signature.
template <typename T>
const T& arg(const Args& args, size_t index) {
  if (index >= args.size())
    throw AndroidException("java.lang.NoSuchMethodError: too few arguments");
  const T* value = std::get_if<T>(&args[index]);
  if (!value) {
    throw AndroidException(std::string("java.lang.NoSuchMethodError: argument ") +
                           std::to_string(index) + " is " + eng::bridge_type_name(args[index]));
  }
  return *value;
}

void expect_arity(const Args& args, size_t count);

// The stand-in classes, registered on the bridge by the Android side.
std::shared_ptr<StandInClass> make_utility_class(AndroidSide& side);
std::shared_ptr<StandInClass> make_apk_utility_class(AndroidSide& side);
std::shared_ptr<StandInClass> make_ad_layer_class(AndroidSide& side);
std::shared_ptr<StandInClass> make_link_opener_class(AndroidSide& side);
std::shared_ptr<StandInClass> make_region_plugin_class(AndroidSide& side);
std::shared_ptr<StandInClass> make_player_class(AndroidSide& side);

}  // namespace platform
