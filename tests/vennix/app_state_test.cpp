// Application state on the bus: background and foreground from the engine's pause and focus
// notices in both orders, the advert pause with the time scale, and sources held at pitch 0.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "tests/vennix/vennix_fixture.h"
#include "vennix/events/sound_pause_components.h"
#include "vennix/events/vennix_system.h"
#include "vennix/events/vx_app_state.h"
#include "vennix/trackers/vennix_tracker_mgr.h"

namespace {

using vennix::EventParams;
using vennix::GameEventMgr;
using vennix::OnEvent;
using vennix::TGlobalEvents;
using vennix::VXAppState;
using Layer = vennix::TEventLayer::LayerEnum;

// Binds one counter to each direction of the change, so a test can post engine notices, run a
// frame and compare how often each action ran.
class AppStateTest : public vennixtest::VennixTest {
 protected:
  AppStateTest() : state(VXAppState::Instance(engine)) {
    // The names work as keys: later tests rebind and unbind with exactly these texts, and a name
    // spelled differently would add a second action instead of replacing this one.
    state.BindEvent_OnGameInBackgroud([this] { ++backgrounds; }, "Test->OnBackground");
    state.BindEvent_OnGameIsFocused([this] { ++foregrounds; }, "Test->OnFocused");
  }
  // DestroyedStateLeavesTheBus destroys the object behind this reference, so nothing there may
  // touch it afterwards; the counters belong to the fixture and stay readable.
  VXAppState& state;
  int backgrounds = 0;
  int foregrounds = 0;
};

TEST_F(AppStateTest, InstanceIsThePersistentSingletonObject) {
  EXPECT_EQ(state.object().name(), "[Singleton]VXAppState");
  EXPECT_EQ(&VXAppState::Instance(engine), &state);
}

TEST_F(AppStateTest, PauseAndFocusSequences) {
  struct Notice {
    bool pause;  // else focus
    bool value;
  };
  struct Case {
    const char* what;
    bool starts_paused;
    std::vector<Notice> notices;
    int backgrounds, foregrounds;
  };
  // The first and third cases hold the same two notices in opposite order and expect 1 and 0
  // backgrounds, so the result depends on the order of the notices and not just on the final
  // flags.
  std::vector<Case> cases = {
      {"to the background: pause, then focus lost", false, {{true, true}, {false, false}}, 1, 0},
      {"back: focus gained, then resume", true, {{false, true}, {true, false}}, 0, 1},
      {"focus lost before the pause sends nothing", false, {{false, false}, {true, true}}, 0, 0},
      {"resume before the focus sends nothing", true, {{true, false}, {false, true}}, 0, 0},
      {"focus changes while not paused", false, {{false, false}, {false, true}}, 0, 0},
  };
  for (auto& c : cases) {
    backgrounds = foregrounds = 0;
    // Sets the starting point of the case. isFocus is not reset here, so the cases run in a fixed
    // order on one shared state.
    state.isPause = c.starts_paused;
    // All notices of a case are posted before the single frame below, so both are handled within
    // that frame and must keep the order in which they were posted.
    for (auto& n : c.notices) n.pause ? engine.post_pause(n.value) : engine.post_focus(n.value);
    frame();
    EXPECT_EQ(backgrounds, c.backgrounds) << c.what;
    EXPECT_EQ(foregrounds, c.foregrounds) << c.what;
  }
}

TEST_F(AppStateTest, EngineOrderGoesToTheBackgroundAndComesBackOnce) {
  engine.enter_background();
  frame();
  EXPECT_EQ(backgrounds, 1);
  EXPECT_TRUE(logged("[VXAppState]应用切入到了后台"));
  EXPECT_TRUE(state.isPause);
  EXPECT_FALSE(state.isFocus);
  engine.enter_foreground();
  frame();
  EXPECT_EQ(foregrounds, 1);
  // Coming back must not send a second background notice, so this count still stands at 1 from the
  // first half.
  EXPECT_EQ(backgrounds, 1);
  EXPECT_TRUE(logged("[VXAppState]应用回到了前台"));
  EXPECT_FALSE(state.isPause);
  EXPECT_TRUE(state.isFocus);
}

TEST_F(AppStateTest, BindingANameAgainReplacesItsAction) {
  int replaced = 0;
  state.BindEvent_OnGameIsFocused([&] { ++replaced; }, "Test->OnFocused");
  state.BindEvent_OnGameIsFocused(nullptr, "Absent->Action");  // skipped
  // Sends straight to the bus, without pause or focus notices. The action runs inside Send, which
  // is why no frame is needed before the counts are checked.
  GameEventMgr::Instance().Send(TGlobalEvents::APP_ISFOCUS, Layer::KERNEL_EVT);
  EXPECT_EQ(replaced, 1);
  EXPECT_EQ(foregrounds, 0);
  EXPECT_EQ(backgrounds, 0);
  state.UnBindEvent("Test->OnFocused");
  state.UnBindEvent("Test->OnBackground");
  // With both names unbound, the two events find no test action, so the counts keep their values:
  // replaced stays 1 and backgrounds stays 0.
  GameEventMgr::Instance().Send(TGlobalEvents::APP_ISFOCUS, Layer::KERNEL_EVT);
  GameEventMgr::Instance().Send(TGlobalEvents::APP_ISBACKGROUND, Layer::KERNEL_EVT);
  EXPECT_EQ(replaced, 1);
  EXPECT_EQ(backgrounds, 0);
}

TEST_F(AppStateTest, AFailingActionEndsTheRunAndIsLoggedByTheEngine) {
  // Three actions now wait for the background event, in the order of binding: the fixture's
  // counter, "A", which throws, and "B". Both counters raise the same variable, so a total of 2
  // would mean that "B" ran after the failure.
  state.BindEvent_OnGameInBackgroud([] { throw std::runtime_error("action failed"); }, "A");
  state.BindEvent_OnGameInBackgroud([this] { ++backgrounds; }, "B");
  engine.enter_background();
  frame();
  EXPECT_EQ(backgrounds, 1);  // "Test->OnBackground" ran first, "B" did not
  EXPECT_TRUE(logged("action failed"));
}

TEST_F(AppStateTest, DestroyedStateLeavesTheBus) {
  // The frame after destroy comes before the Send, so the event meets a bus from which the
  // destroyed state has already withdrawn its handlers.
  engine.destroy(state.object());
  frame();
  EXPECT_TRUE(GameEventMgr::Instance().Send(TGlobalEvents::APP_ISBACKGROUND, Layer::KERNEL_EVT));
  EXPECT_EQ(backgrounds, 0);
}

class PauseTest : public vennixtest::VennixTest {
 public:
  // Public because the test body lives in a class derived from this one, and C++ does not let a
  // derived class form &PauseTest::on_event for a protected member.
  void on_event(int32_t key, const EventParams&) {
    // Records the scale at the moment of delivery, so the list shows whether an event went out
    // before or after the scale changed.
    sent.push_back({key, engine.time().time_scale()});
  }

 protected:
  std::vector<std::pair<int32_t, double>> sent;
};

TEST_F(PauseTest, PauseFreezesTheTimeScaleAndLiveRestoresIt) {
  auto& bus = GameEventMgr::Instance();
  // In a TEST_F body, this points to the generated subclass; the cast gives the pointer the same
  // class as the member function.
  auto listener = OnEvent::Of(static_cast<PauseTest*>(this), &PauseTest::on_event);
  bus.Subscribe(TGlobalEvents::PAUSE_GAME, listener, Layer::AUDIO_EVT);
  bus.Subscribe(TGlobalEvents::LIVE_GAME, listener, Layer::AUDIO_EVT);
  vennix::VennixSystem::SetGamePauseActive(engine, true);
  EXPECT_TRUE(vennix::VennixSystem::IsGamePause(engine));
  EXPECT_EQ(engine.time().time_scale(), 0);
  vennix::VennixSystem::SetGamePauseActive(engine, false);
  EXPECT_FALSE(vennix::VennixSystem::IsGamePause(engine));
  EXPECT_EQ(engine.time().time_scale(), 1);
  // PAUSE_GAME goes out before the scale drops, LIVE_GAME after it is back.
  EXPECT_EQ(sent, (std::vector<std::pair<int32_t, double>>{{132072, 1.0}, {132073, 1.0}}));
}

TEST_F(PauseTest, RepeatedPausesKeepTheScaleOfTheFirst) {
  struct Case {
    const char* what;
    double scale_before;
    std::vector<bool> messages;
    double scale_after;
  };
  // In the slow-motion case the scale goes from 0.5 to 0 at the first pause. If the second pause
  // saved the scale again, it would save 0 and the final live message would leave the game frozen
  // instead of restoring 0.5.
  std::vector<Case> cases = {
      {"pause, live", 1.0, {true, false}, 1.0},
      {"pause, pause, live", 1.0, {true, true, false}, 1.0},
      {"slow motion kept", 0.5, {true, true, true, false}, 0.5},
      {"pause, live, pause, live", 0.5, {true, false, true, false}, 0.5},
  };
  for (auto& c : cases) {
    engine.time().set_time_scale(c.scale_before);
    for (bool pause : c.messages) vennix::VennixSystem::SetGamePauseActive(engine, pause);
    EXPECT_EQ(engine.time().time_scale(), c.scale_after) << c.what;
  }
}

TEST_F(PauseTest, InitAllSystemStartsTheTrackerManager) {
  vennix::VennixSystem::InitAllSystem(engine);
  EXPECT_TRUE(vennix::VennixTrackerMgr::Instance(engine).isInit);
}

TEST_F(PauseTest, SoundSourcesStandStillWhileTheGameIsPaused) {
  auto& holder = engine.create_object("Sounds");
  auto& music = holder.add_component<eng::AudioSource>();
  // The effect source sits on an object of its own, so destroying that object leaves the music and
  // the pauser alive.
  auto& effect = engine.create_object("Effect").add_component<eng::AudioSource>();
  auto& pauser = holder.add_component<vennix::SoundPauseComponents>();
  // The list ends up with a live source, a destroyed one and a null one; pausing and resuming must
  // pass over the last two and still reach the music.
  pauser.CAudiosources = {eng::Ref<eng::AudioSource>(music), eng::Ref<eng::AudioSource>(effect),
                          nullptr};
  engine.destroy(effect.object());
  frame();
  vennix::VennixSystem::SetGamePauseActive(engine, true);
  EXPECT_EQ(music.pitch, 0);
  EXPECT_TRUE(logged("SoundPauseEvents::SEND_GAME_PAUSE"));
  vennix::VennixSystem::SetGamePauseActive(engine, false);
  EXPECT_EQ(music.pitch, 1);
  EXPECT_TRUE(logged("SoundPauseEvents::SEND_GAME_LIVE"));
}

}  // namespace
