// The engine's bridge: class lookup, typed static and instance calls, failures as bridge
// errors, and messages back through the main-thread queue.
#include "engine/bridge/bridge.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/bridge/bridge_handle.h"
#include "tests/platform/message_probe.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::BridgeError;
using eng::BridgeValue;

// A small class of the other side: echoes, a counter object and a failing method.
class Counter : public eng::BridgeInstance {
 public:
  const std::string& class_name() const override { return name_; }
  BridgeValue call(std::string_view method, const std::vector<BridgeValue>& args) override {
    // Returns the new total, not the amount added: after 2, adding 3 gives 5. Any other method
    // name goes on to the base class, which reports it as not found.
    if (method == "add") return count_ += std::get<int32_t>(args.at(0));
    return eng::BridgeInstance::call(method, args);
  }

 private:
  // Kept as a member because class_name returns a reference, which must not point at a temporary.
  std::string name_ = "test.Counter";
  int32_t count_ = 0;
};

// The names it does not know are passed to the base class, whose lookup errors are part of what
// the tests check.
class EchoClass : public eng::BridgeClassImpl {
 public:
  const std::string& class_name() const override { return name_; }
  BridgeValue call_static(std::string_view method, const std::vector<BridgeValue>& args) override {
    // The value comes back with the type it was sent in, so a caller asking for another type meets
    // the bridge's own type check.
    if (method == "echo") return args.at(0);
    // An empty BridgeValue stands for a null result.
    if (method == "nothing") return {};
    // Thrown as a plain runtime_error on purpose: the bridge has to turn it into a BridgeError and
    // put the class and method in front of the text.
    if (method == "explode") throw std::runtime_error("java.lang.IllegalStateException: no");
    return eng::BridgeClassImpl::call_static(method, args);
  }
  BridgeValue get_static(std::string_view field) override {
    if (field == "VERSION") return int32_t{7};
    return eng::BridgeClassImpl::get_static(field);
  }
  // Every call makes a new Counter that starts at 0; constructor arguments are ignored.
  eng::BridgeInstancePtr construct(const std::vector<BridgeValue>&) override {
    return std::make_shared<Counter>();
  }

 private:
  std::string name_ = "test.Echo";
};

class BridgeTest : public testsupport::EngineTest {
 protected:
  BridgeTest() { engine.service<eng::Bridge>().register_class(std::make_shared<EchoClass>()); }
};

TEST_F(BridgeTest, TypedResultsOfStaticAndInstanceCalls) {
  eng::BridgeClass echo(engine, "test.Echo");
  EXPECT_EQ(echo.call_static<std::string>("echo", "hello"), "hello");
  EXPECT_EQ(echo.call_static<int32_t>("echo", 1000), 1000);
  // 1 << 40 does not fit into 32 bits, so a value narrowed on the way would not compare equal.
  EXPECT_EQ(echo.call_static<int64_t>("echo", int64_t{1} << 40), int64_t{1} << 40);
  EXPECT_TRUE(echo.call_static<bool>("echo", true));
  EXPECT_EQ(echo.call_static<eng::BridgeBytes>("echo", eng::BridgeBytes{1, 2}),
            (eng::BridgeBytes{1, 2}));
  // A null result reads as an empty text, as a missing object and as no bytes.
  EXPECT_EQ(echo.call_static<std::string>("nothing"), "");
  EXPECT_FALSE(echo.call_static<eng::BridgeObject>("nothing"));
  EXPECT_EQ(echo.get_static<int32_t>("VERSION"), 7);

  eng::BridgeObject counter = echo.construct();
  ASSERT_TRUE(counter);
  counter.call<int32_t>("add", 2);
  // 2 + 3 = 5 shows that both calls reached the same object and that it kept its count between
  // them.
  EXPECT_EQ(counter.call<int32_t>("add", 3), 5);
}

TEST_F(BridgeTest, EveryFailureSurfacesAsABridgeError) {
  // Each call is stored and run later, inside the try block. The message needs to be only a part
  // of the error's text.
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* message;
  };
  // The lambdas capture this handle by reference, so it has to outlive the list of cases.
  eng::BridgeClass echo(engine, "test.Echo");
  std::vector<Case> cases = {
      {"missing class", [&] { eng::BridgeClass(engine, "test.Missing"); },
       "class not found: test.Missing"},
      {"missing method", [&] { echo.call_static("nope"); },
       "static method not found: test.Echo.nope"},
      {"missing field", [&] { echo.get_static<int32_t>("NOPE"); }, "static field not found"},
      {"other side throws", [&] { echo.call_static("explode"); },
       "test.Echo.explode: java.lang.IllegalStateException: no"},
      {"result of another type", [&] { echo.call_static<std::string>("echo", 5); },
       "result is int, not String"},
      {"int is not long", [&] { echo.call_static<int64_t>("echo", 5); }, "result is int, not long"},
      {"null object", [&] { eng::BridgeObject().call("add", 1); }, "null object"},
      {"instance method missing", [&] { echo.construct().call("sub", 1); },
       "method not found: test.Counter.sub"},
  };
  for (auto& c : cases) {
    try {
      c.call();
      // Reached only if the call did not throw. The loop then goes on, so one run reports every
      // case that goes wrong.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const BridgeError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.what << ": " << e.what();
    }
  }
}

TEST_F(BridgeTest, ReleasedClassHandleFails) {
  eng::BridgeClass echo(engine, "test.Echo");
  echo.dispose();
  EXPECT_THROW(echo.call_static("echo", 1), BridgeError);
}

TEST_F(BridgeTest, MessagesArriveAtTheNextQueueDrainWithTheirText) {
  auto& a = engine.create_object("VXADEngineMgr").add_component<platformtest::MessageProbe>();
  auto& b = engine.create_object("VXADEngineMgr").add_component<platformtest::MessageProbe>();
  frame();  // frame 1
  auto& bridge = engine.service<eng::Bridge>();
  bridge.send_message("VXADEngineMgr", "onADCloseCallback", "video");
  bridge.send_message("Nobody", "onADCloseCallback", "lost");  // no receiver required
  // Sending only puts the message in the queue; nothing is delivered before the next frame.
  EXPECT_TRUE(a.received.empty());
  frame();
  // Only the first object of that name is reached, like any message to a named object.
  EXPECT_EQ(a.received, (std::vector<platformtest::Received>{{2, "onADCloseCallback", "video"}}));
  EXPECT_TRUE(b.received.empty());
}

TEST_F(BridgeTest, AFailingReceiverIsLoggedAndTheFrameGoesOn) {
  engine.create_object("VennixAdMgr").add_component<platformtest::MessageProbe>();
  // The probe throws while handling this message. The exception must end at the queue and become a
  // log line with the target and method, since otherwise it would come out of frame().
  engine.service<eng::Bridge>().send_message("VennixAdMgr", "Explode", "");
  frame();
  EXPECT_TRUE(logged("bridge message VennixAdMgr.Explode: failed boom"));
}

TEST_F(BridgeTest, MessagesMayBeSentFromAnotherThread) {
  auto& probe = engine.create_object("VXADEngineMgr").add_component<platformtest::MessageProbe>();
  auto& bridge = engine.service<eng::Bridge>();
  std::thread other([&] { bridge.send_message("VXADEngineMgr", "SEND_GAME_PAUSE", "t"); });
  // Joined before the frame so that the message is certainly queued when the queue is drained.
  other.join();
  frame();
  ASSERT_EQ(probe.received.size(), 1u);
  EXPECT_EQ(probe.received[0].message, "SEND_GAME_PAUSE");
}

}  // namespace
