// Stand-ins of the analytics and attribution SDKs: they only record what they were asked.
#include "platform/analytics_sdk.h"

#include "platform/android_side.h"
#include "platform/stand_in.h"

namespace platform {

namespace {

// Builds two bridge classes whose static methods check their argument count, convert the arguments
// and append them to the engine's AnalyticsRecorder. The lambdas hold a plain pointer to the
// AndroidSide, so that object must outlive the classes and the instances they hand out. The
// recorder is looked up at each call, not when the classes are built.
std::optional<std::string> optional_text(const Args& args, size_t index) {
  if (index < args.size() && std::holds_alternative<std::monostate>(args[index])) return {};
  return arg<std::string>(args, index);
}

AnalyticsRecorder& recorder(AndroidSide& side) {
  return side.engine().service<AnalyticsRecorder>();
}

}  // namespace

std::shared_ptr<StandInClass> make_analytics_class(AndroidSide& side) {
  auto c = std::make_shared<StandInClass>(side, kAnalyticsClass);
  AndroidSide* s = &side;
  c->static_method("init", [s](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 3);
    recorder(*s).starts.push_back({optional_text(a, 0), optional_text(a, 1), arg<std::string>(a, 2)});
    return {};
  });
  c->static_method("onRegister", [s](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 4);
    recorder(*s).users.push_back({arg<std::string>(a, 0), arg<std::string>(a, 1),
                                  arg<std::string>(a, 2), arg<std::string>(a, 3)});
    return {};
  });
  c->static_method("onEvent", [s](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 2);
    // The false argument turns parse exceptions off, so malformed text comes back as a discarded
    // value. That and valid JSON of another kind, such as "[1]", end in the same Java-style
    // exception, before anything is recorded.
    auto params = nlohmann::json::parse(arg<std::string>(a, 1), nullptr, false);
    if (params.is_discarded() || !params.is_object()) {
      throw AndroidException("java.lang.IllegalArgumentException: event parameters are no table");
    }
    recorder(*s).events.push_back({arg<std::string>(a, 0), std::move(params)});
    return {};
  });
  return c;
}

std::shared_ptr<StandInClass> make_attribution_class(AndroidSide& side) {
  auto c = std::make_shared<StandInClass>(side, kAttributionClass);
  AndroidSide* s = &side;
  c->static_method("getInstance", [s](const Args& a) -> eng::BridgeValue {
    expect_arity(a, 1);
    // Both lambdas below copy the key, so an instance keeps reporting under the key it was made
    // with. Two calls with the same key give two separate objects.
    std::string key = arg<std::string>(a, 0);
    auto o = std::make_shared<StandInObject>(*s, kAttributionClass);
    o->method("connect", [s, key](const Args& args) -> eng::BridgeValue {
      expect_arity(args, 0);
      recorder(*s).attribution_connects.push_back(key);
      return {};
    });
    o->method("eventWithName", [s, key](const Args& args) -> eng::BridgeValue {
      expect_arity(args, 1);
      recorder(*s).attribution_events.push_back({key, arg<std::string>(args, 0)});
      return {};
    });
    return eng::BridgeInstancePtr(o);
  });
  return c;
}

}  // namespace platform
