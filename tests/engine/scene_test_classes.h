// Small component classes that the scene-loader tests build from data.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/reflect/class_registry.h"
#include "engine/scene/prefab.h"

namespace scenetest {

class TestLamp : public eng::Behaviour {
  ENGINE_CLASS(TestLamp, eng::Behaviour)
 public:
  float brightness = 0;
  int level = 0;
  bool lit = false;
  std::string label;
  eng::Color tint;
  eng::Vec2 offset;
  eng::Vec3 axis;
  eng::SpritePtr picture;
  std::vector<int> steps;
  static void describe(eng::ClassBuilder<TestLamp>& c) {
    c.field("brightness", &TestLamp::brightness).field("level", &TestLamp::level).field("lit", &TestLamp::lit)
        .field("label", &TestLamp::label).field("tint", &TestLamp::tint).field("offset", &TestLamp::offset)
        .field("axis", &TestLamp::axis).field("picture", &TestLamp::picture).field("steps", &TestLamp::steps);
  }
};

// A lamp of another kind: a component reference to TestLamp also accepts it.
class TestFancyLamp : public TestLamp {
  ENGINE_CLASS(TestFancyLamp, TestLamp)
};

// A binding described by its own field list, as a button's listener is.
struct Binding {
  eng::Ref<eng::SceneObject> target;
  std::string operation;
  static void describe_fields(eng::StructFields<Binding>& f) {
    f.field("target", &Binding::target).field("operation", &Binding::operation);
  }
};

class TestSwitch : public eng::Behaviour {
  ENGINE_CLASS(TestSwitch, eng::Behaviour)
 public:
  eng::Ref<eng::SceneObject> target;
  eng::Ref<TestLamp> lamp;
  std::vector<eng::Ref<eng::SceneObject>> extras;
  std::vector<Binding> bindings;
  eng::PrefabPtr spawn;
  // What the references were when the switch woke: they are resolved before any wake.
  std::string target_at_awake;
  static void describe(eng::ClassBuilder<TestSwitch>& c) {
    c.field("target", &TestSwitch::target).field("lamp", &TestSwitch::lamp).field("extras", &TestSwitch::extras)
        .field("bindings", &TestSwitch::bindings).field("spawn", &TestSwitch::spawn);
  }

 protected:
  void awake() override { target_at_awake = target ? target->path() : "none"; }
};

// Cannot be created from data.
class TestAbstractPart : public eng::Behaviour {
  ENGINE_CLASS(TestAbstractPart, eng::Behaviour)
 public:
  virtual void act() = 0;
};

inline void register_classes(eng::ClassRegistry& registry) {
  registry.add<TestLamp>();
  registry.add<TestFancyLamp>();
  registry.add<TestSwitch>();
  registry.add<TestAbstractPart>();
}

}  // namespace scenetest
