// The class database's `replace`: a test fixture class takes over a game class's name, while
// `add` keeps refusing a second class of a name.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/reflect/dispatch.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace shipped {
class Lamp : public eng::Behaviour {
  ENGINE_CLASS(Lamp, eng::Behaviour)
 public:
  static void describe(eng::ClassBuilder<Lamp>& c) { c.op("Who", &Lamp::Who); }
  std::string Who() { return "shipped"; }
};
// Derives from its own base class, so the base cannot be replaced under it.
class Base : public eng::Behaviour {
  ENGINE_CLASS(Base, eng::Behaviour)
};
class Derived : public Base {
  ENGINE_CLASS(Derived, Base)
};
}  // namespace shipped

namespace fixture {
class Lamp : public eng::Behaviour {
  ENGINE_CLASS(Lamp, eng::Behaviour)
 public:
  static void describe(eng::ClassBuilder<Lamp>& c) { c.op("Who", &Lamp::Who); }
  std::string Who() { return "fixture"; }
};
class Base : public eng::Behaviour {
  ENGINE_CLASS(Base, eng::Behaviour)
};
// Its description fails, so it never takes the name.
class BrokenLamp : public eng::Behaviour {
  ENGINE_CLASS(Lamp, eng::Behaviour)
 public:
  static void describe(eng::ClassBuilder<BrokenLamp>& c) {
    c.op("Who", &BrokenLamp::Who).op("Who", &BrokenLamp::Who);
  }
  std::string Who() { return "broken"; }
};
}  // namespace fixture

using ClassReplaceTest = testsupport::EngineTest;

std::string who(eng::Component& script) {
  return eng::call(script, "Who").value.as<std::string>().value_or("?");
}

TEST_F(ClassReplaceTest, TheReplacementTakesTheNameAndEarlierComponentsKeepWorking) {
  auto& registry = engine.registry();
  auto& old_object = engine.create_object("Old");
  auto& old_lamp = old_object.add_component<shipped::Lamp>();

  const eng::ClassInfo& info = registry.replace<fixture::Lamp>();
  EXPECT_EQ(registry.find("Lamp"), &info);
  EXPECT_EQ(&registry.replace<fixture::Lamp>(), &info);  // again: a no-op
  // The earlier class is still known by its C++ type, so typed code keeps adding it.
  EXPECT_NE(&registry.add<shipped::Lamp>(), &info);
  EXPECT_EQ(registry.find("Lamp"), &info);

  eng::Component* made = engine.create_object("New").add_component("Lamp");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(who(*made), "fixture");
  EXPECT_EQ(who(old_lamp), "shipped");
  EXPECT_EQ(old_lamp.class_name(), "Lamp");
  int lamps = 0;
  for (const eng::ClassInfo* c : registry.all()) lamps += c->name() == "Lamp";
  EXPECT_EQ(lamps, 1);
}

TEST_F(ClassReplaceTest, WithoutAnEarlierClassItAddsAndAddStillRefusesTheName) {
  const eng::ClassInfo& info = engine.registry().replace<fixture::Lamp>();
  EXPECT_EQ(engine.registry().find("Lamp"), &info);
  EXPECT_THROW(engine.registry().add<shipped::Lamp>(), std::logic_error);
}

TEST_F(ClassReplaceTest, RefusalsLeaveTheEarlierClassInPlace) {
  auto& registry = engine.registry();
  const eng::ClassInfo& base = registry.add<shipped::Base>();
  registry.add<shipped::Derived>();
  EXPECT_THROW(registry.replace<fixture::Base>(), std::logic_error) << "a class derives from it";
  EXPECT_EQ(registry.find("Base"), &base);

  const eng::ClassInfo& lamp = registry.add<shipped::Lamp>();
  EXPECT_THROW(registry.replace<fixture::BrokenLamp>(), std::logic_error);
  EXPECT_EQ(registry.find("Lamp"), &lamp);
  eng::Component* made = engine.create_object("O").add_component("Lamp");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(who(*made), "shipped");
}

}  // namespace
