// Injection by string id: a scene's installers bind before any script of the scene wakes; every
// script of the scene is filled, inactive never-started ones included, and so is a script added
// at run time, before its creation step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/installer.h"
#include "tests/engine/probe.h"
#include "tests/support/engine_fixture.h"

namespace {

using enginetest::Journal;
using Lines = std::vector<std::string>;

class Needs : public eng::Behaviour {
  ENGINE_CLASS(Needs, eng::Behaviour)
 public:
  static void describe(eng::ClassBuilder<Needs>& c) {
    c.inject("gameController", &Needs::gameController).inject("count", &Needs::count);
  }
  std::string seen() const {
    return object().name() + " count=" + std::to_string(count) +
           " gc=" + (gameController ? gameController->name() : "none");
  }
  eng::Ref<eng::SceneObject> gameController;
  int count = 0;

 protected:
  void awake() override { engine().service<Journal>().add("awake " + seen()); }
};

// Binds the object "GC" and the scene's count (the scene name's length, to tell scenes apart).
class TestInstaller : public eng::Installer {
  ENGINE_CLASS(TestInstaller, eng::Installer)
 public:
  void install_bindings(eng::Injector& injector) override {
    engine().service<Journal>().add("install");
    injector.bind("gameController", eng::Ref<eng::SceneObject>(engine().find("GC")));
    injector.bind("count", static_cast<int>(engine().active_scene_name().size()));
  }
};

class InjectionTest : public testsupport::EngineTest {
 protected:
  InjectionTest() {
    engine.set_scene_source({[](const std::string&) { return true; },
                             [](eng::Engine& e, const std::string&) {
                               e.create_object("Awake").add_component<Needs>();
                               auto& hidden = e.create_object("Hidden");
                               hidden.set_active(false);
                               hidden.add_component<Needs>();
                               e.create_object("GC");
                               // The installer comes last in the scene: it still binds first.
                               e.create_object("Installer").add_component<TestInstaller>();
                             }});
  }
  Journal& journal() { return engine.service<Journal>(); }
};

TEST_F(InjectionTest, InstallersBindBeforeAnyScriptOfTheSceneWakes) {
  engine.load_scene("Stage");
  frame();
  EXPECT_EQ(journal().take(), (Lines{"install", "awake Awake count=5 gc=GC"}));
  // Never started, never awake, yet filled.
  auto* hidden = engine.find("Hidden", true)->get_component<Needs>();
  EXPECT_FALSE(hidden->awoken());
  EXPECT_EQ(hidden->seen(), "Hidden count=5 gc=GC");
  engine.find("Hidden", true)->set_active(true);
  EXPECT_EQ(journal().take(), (Lines{"awake Hidden count=5 gc=GC"}));
}

TEST_F(InjectionTest, ScriptAddedAtRunTimeIsFilledBeforeItsCreationStep) {
  engine.load_scene("Stage");
  frame();
  journal().take();
  engine.find("GC")->add_component<Needs>();
  EXPECT_EQ(journal().take(), (Lines{"awake GC count=5 gc=GC"}));

  // Also on an inactive object, before it ever wakes.
  auto& later = engine.create_object("Later");
  later.set_active(false);
  EXPECT_EQ(later.add_component<Needs>().seen(), "Later count=5 gc=GC");
}

TEST_F(InjectionTest, EachSceneHasItsOwnBindings) {
  engine.load_scene("Stage");
  frame();
  engine.load_scene("Second");
  frame();
  EXPECT_EQ(engine.find("Awake")->get_component<Needs>()->seen(), "Awake count=6 gc=GC");
}

TEST_F(InjectionTest, MissingOrMistypedBindingsAreReported) {
  engine.active_injector().bind("count", std::string("three"));
  auto& o = engine.create_object("Lonely");
  auto& needs = o.add_component<Needs>();
  EXPECT_EQ(needs.count, 0);
  EXPECT_TRUE(logged("injection: no binding \"gameController\" for Needs on Lonely"));
  EXPECT_TRUE(logged("injection: binding \"count\" does not fit Needs on Lonely"));
}

}  // namespace
