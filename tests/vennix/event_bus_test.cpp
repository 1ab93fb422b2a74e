// The event bus: keys and their ranges, refusals with their warnings, the firing walk while
// listeners come and go, and clean-up by layer.
#include <gtest/gtest.h>

#include "tests/vennix/vennix_fixture.h"
#include "vennix/events/game_event_mgr.h"

namespace {

using vennix::EventParams;
using vennix::GameEventMgr;
using vennix::OnEvent;
using vennix::TGlobalEvents;
using Layer = vennix::TEventLayer::LayerEnum;

// Listeners that record their calls and may act on the bus while called.
struct Recorder {
  // The list is borrowed, so it must outlive the recorder. Several recorders may share one list,
  // which lets a test read the order of calls across listeners.
  Recorder(std::vector<std::string>* calls, std::string name)
      : calls(calls), name(std::move(name)) {}
  std::vector<std::string>* calls;
  std::string name;
  std::function<void()> action;
  // The call is recorded before the action runs, so a listener that throws or removes itself still
  // leaves its entry. An entry reads name@key, followed by the first parameter if there is one.
  void on_event(int32_t key, const EventParams& params) {
    calls->push_back(name + "@" + std::to_string(key) +
                     (params.empty() ? "" : "+" + params[0].describe()));
    if (action) action();
  }
  // Each call builds a new OnEvent. Unsubscribing with a fresh one works because the bus treats
  // two of them for the same recorder and method as the same listener. The recorder must stay in
  // place while it is subscribed.
  OnEvent listener() { return OnEvent::Of(this, &Recorder::on_event); }
};

class EventBusTest : public vennixtest::VennixTest {
 protected:
  GameEventMgr& bus = GameEventMgr::Instance();
  std::vector<std::string> calls;
};

TEST_F(EventBusTest, KeysAreLayerTimes65536PlusId) {
  struct Case {
    int32_t id;
    Layer layer;
    int32_t key;
  };
  // 1000 on AUDIO_EVT gives 2 * 65536 + 1000 = 132072. Id 65536 on UI_EVT gives 65536 + 65536 =
  // 131072, which is also the key of id 0 on AUDIO_EVT: the highest id of a layer shares its key
  // with id 0 of the next.
  for (auto c : std::vector<Case>{{1002, Layer::KERNEL_EVT, 1002},
                                  {1003, Layer::KERNEL_EVT, 1003},
                                  {1000, Layer::AUDIO_EVT, 132072},
                                  {1001, Layer::AUDIO_EVT, 132073},
                                  {65536, Layer::UI_EVT, 131072},
                                  {0, Layer::VENNIX_INTERNAL, 262144}}) {
    EXPECT_EQ(GameEventMgr::KeyOf(c.id, c.layer), c.key) << c.id;
  }
}

TEST_F(EventBusTest, SubscribeAndSendRefuseIdsAbove65536AndRepeatedListeners) {
  Recorder a{&calls, "a"};
  struct Case {
    const char* what;
    std::function<bool()> call;
    bool answer;
    const char* warning;  // empty: none
  };
  // The cases build on each other and must stay in this order: the refusals of repeated listeners
  // need the subscriptions made by earlier cases.
  std::vector<Case> cases = {
      {"id 65536 accepted", [&] { return bus.Subscribe(65536, a.listener(), Layer::GAMEPLAY_EVT); },
       true, ""},
      {"id 65537 refused", [&] { return bus.Subscribe(65537, a.listener(), Layer::GAMEPLAY_EVT); },
       false, "键值超出TEventLayer的极限范围:65537"},
      {"send 65537 refused", [&] { return bus.Send(65537, Layer::GAMEPLAY_EVT); }, false,
       "键值超出TEventLayer的极限范围:65537"},
      {"same listener again",
       [&] { return bus.Subscribe(65536, a.listener(), Layer::GAMEPLAY_EVT); }, false,
       "Already Register Same Event:65536"},
      {"by enumeration",
       [&] { return bus.Subscribe(TGlobalEvents::APP_ISFOCUS, a.listener(), Layer::KERNEL_EVT); },
       true, ""},
      {"again by enumeration",
       [&] { return bus.Subscribe(TGlobalEvents::APP_ISFOCUS, a.listener(), Layer::KERNEL_EVT); },
       false, "Already Register Same Event:APP_ISFOCUS"},
      {"same id on another layer", [&] { return bus.Subscribe(1003, a.listener(), Layer::UI_EVT); },
       true, ""},
  };
  for (auto& c : cases) {
    // Cleared before each call, so that a count of 1 belongs to this case alone.
    engine.log().clear_capture();
    EXPECT_EQ(c.call(), c.answer) << c.what;
    if (*c.warning) {
      EXPECT_EQ(engine.log().count(c.warning), 1) << c.what;
    } else {
      EXPECT_TRUE(engine.log().captured().empty()) << c.what;
    }
  }
  // The first subscription stayed in place: one call per send.
  EXPECT_TRUE(bus.Send(TGlobalEvents::APP_ISFOCUS, Layer::KERNEL_EVT, {std::string("x")}));
  // Listener a also sits on id 1003 of UI_EVT, but that key is 65536 + 1003 = 66539, so the send
  // on KERNEL_EVT reaches it once only.
  EXPECT_EQ(calls, (std::vector<std::string>{"a@1003+\"x\""}));
  // Unsubscribing an id out of range quietly finds nothing.
  engine.log().clear_capture();
  bus.Unsubscribe(65537, a.listener(), Layer::GAMEPLAY_EVT);
  EXPECT_TRUE(engine.log().captured().empty());
}

// Send reports whether a list exists, not whether anybody was called. Removing the last listener
// leaves an empty list behind, so the second send answers true although no call is recorded.
TEST_F(EventBusTest, SendAnswersWhetherTheKeyHasAList) {
  Recorder a{&calls, "a"};
  EXPECT_FALSE(bus.Send(TGlobalEvents::UI_LOCALIZE, Layer::UI_EVT));
  bus.Subscribe(TGlobalEvents::UI_LOCALIZE, a.listener(), Layer::UI_EVT);
  bus.Unsubscribe(TGlobalEvents::UI_LOCALIZE, a.listener(), Layer::UI_EVT);
  EXPECT_TRUE(bus.Send(TGlobalEvents::UI_LOCALIZE, Layer::UI_EVT));
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventBusTest, ListenersMayComeAndGoDuringASend) {
  struct Case {
    const char* what;
    // Builds the listeners a, b, c (subscribed in that order) and their actions.
    std::function<void(Recorder& a, Recorder& b, Recorder& c, Recorder& d)> setup;
    std::vector<std::string> called;
  };
  const int32_t id = 7;
  const Layer layer = Layer::GAMEPLAY_EVT;
  auto& bus = this->bus;
  // The actions run after setup has returned. They refer to the recorders passed in, which live in
  // the loop body below until the send is over.
  std::vector<Case> cases = {
      {"plain order", [](auto&, auto&, auto&, auto&) {}, {"a", "b", "c"}},
      {"removes itself",
       [&](Recorder& a, auto&, auto&, auto&) {
         // The list shrinks under the walk while a is being called; b, which follows it, must not
         // be skipped.
         a.action = [&] { bus.Unsubscribe(id, a.listener(), layer); };
       },
       {"a", "b", "c"}},
      {"last removes itself",
       [&](auto&, auto&, Recorder& c, auto&) {
         c.action = [&] { bus.Unsubscribe(id, c.listener(), layer); };
       },
       {"a", "b", "c"}},
      {"removes the next one",
       [&](Recorder& a, Recorder& b, auto&, auto&) {
         // b leaves before the walk reaches it, so it must not be called any more.
         a.action = [&] { bus.Unsubscribe(id, b.listener(), layer); };
       },
       {"a", "c"}},
      {"removes an earlier one",
       [&](Recorder& a, Recorder& b, auto&, auto&) {
         // a has already been called when it is removed. The walk must still reach c, and only
         // once, although the list in front of it has become shorter.
         b.action = [&] { bus.Unsubscribe(id, a.listener(), layer); };
       },
       {"a", "b", "c"}},
      {"appends a listener",
       [&](Recorder& a, auto&, auto&, Recorder& d) {
         // d joins behind c while the walk is still at a, and is called within the same send.
         a.action = [&] { bus.Subscribe(id, d.listener(), layer); };
       },
       {"a", "b", "c", "d"}},
      {"cleans the whole layer up",
       [&](Recorder& a, auto&, auto&, auto&) { a.action = [&] { bus.CleanUp(layer); }; },
       {"a", "b", "c"}},
  };
  for (auto& c : cases) {
    // The recorders of the previous case are gone, but their subscriptions may still be on the
    // bus. Without this clean-up the next send would call destroyed objects.
    bus.CleanUpAll();
    std::vector<std::string> seen;
    Recorder a{&seen, "a"}, b{&seen, "b"}, cc{&seen, "c"}, d{&seen, "d"};
    c.setup(a, b, cc, d);
    for (Recorder* r : {&a, &b, &cc}) bus.Subscribe(id, r->listener(), layer);
    EXPECT_TRUE(bus.Send(id, layer)) << c.what;
    std::vector<std::string> names;
    // Entries look like a@196615, so the first character is enough as long as the names have one
    // letter.
    for (auto& s : seen) names.push_back(s.substr(0, 1));
    EXPECT_EQ(names, c.called) << c.what;
  }
}

TEST_F(EventBusTest, AFailingListenerEndsTheSendAndReachesTheSender) {
  Recorder a{&calls, "a"}, b{&calls, "b"};
  a.action = [] { throw std::runtime_error("listener failed"); };
  bus.Subscribe(1, a.listener(), Layer::UI_EVT);
  bus.Subscribe(1, b.listener(), Layer::UI_EVT);
  EXPECT_THROW(bus.Send(1, Layer::UI_EVT), std::runtime_error);
  // The exception leaves Send at once: a was recorded before it threw, and b was never called.
  EXPECT_EQ(calls.size(), 1u);
}

// The range of AUDIO_EVT runs from 131072 to 196608, both included, because id 65536 is allowed.
// The neighbours on either side, 131071 and 196609, must survive. Id 1 is used on GAMEPLAY_EVT
// since its id 0 would have key 196608 and fall into the cleaned range.
TEST_F(EventBusTest, CleanUpRemovesExactlyTheLayersRange) {
  Recorder a{&calls, "a"};
  bus.Subscribe(65535, a.listener(), Layer::UI_EVT);     // 131071
  bus.Subscribe(0, a.listener(), Layer::AUDIO_EVT);      // 131072
  bus.Subscribe(1000, a.listener(), Layer::AUDIO_EVT);   // 132072
  bus.Subscribe(65536, a.listener(), Layer::AUDIO_EVT);  // 196608
  bus.Subscribe(1, a.listener(), Layer::GAMEPLAY_EVT);   // 196609
  bus.CleanUp(Layer::AUDIO_EVT);
  EXPECT_TRUE(bus.HasList(131071));
  EXPECT_FALSE(bus.HasList(131072));
  EXPECT_FALSE(bus.HasList(132072));
  EXPECT_FALSE(bus.HasList(196608));
  EXPECT_TRUE(bus.HasList(196609));
  bus.CleanUpAll();
  EXPECT_FALSE(bus.HasList(131071));
  EXPECT_FALSE(bus.Send(65535, Layer::UI_EVT));
}

TEST_F(EventBusTest, FreeFunctionsAreListenersToo) {
  static int hits = 0;
  hits = 0;
  // The plus turns the lambda into a plain function pointer. That requires a lambda without
  // captures, so the counter is static and is reset above for repeated runs.
  OnEvent fn = +[](int32_t, const EventParams&) { ++hits; };
  EXPECT_TRUE(bus.Subscribe(3, fn, Layer::UI_EVT));
  // The same function pointer counts as the same listener, so the send below calls it once.
  EXPECT_FALSE(bus.Subscribe(3, fn, Layer::UI_EVT));
  bus.Send(3, Layer::UI_EVT);
  EXPECT_EQ(hits, 1);
}

}  // namespace
