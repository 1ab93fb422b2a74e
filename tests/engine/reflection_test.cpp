// Reflection: the class database (names, bases, bindings, mistakes caught at registration) and
// each form of dispatch by name with its failure policy.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/reflect/dispatch.h"
#include "tests/support/engine_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Every call it receives is written to `calls` (shared by the scripts of one test).
class Scripted : public eng::Behaviour {
  ENGINE_CLASS(Scripted, eng::Behaviour)
 public:
  // Score is bound straight to a field, while Label and Broken are bound to const getters. Tests
  // read all three in the same way.
  static void describe(eng::ClassBuilder<Scripted>& c) {
    c.op("Hit", &Scripted::Hit)
        .op("Allow", &Scripted::Allow)
        .op("Add", &Scripted::Add)
        .op("Tag", &Scripted::Tag)
        .op("Scale", &Scripted::Scale)
        .op("Dereference", &Scripted::Dereference)
        .property("Score", &Scripted::score)
        .property("Label", &Scripted::label)
        .property("Broken", &Scripted::broken);
  }

  // The note is written before the throw, so a failing script still shows in `calls` and tests can
  // see how far a dispatch got.
  void Hit() {
    note("Hit");
    if (fail) throw std::runtime_error(tag + " failed");
  }
  // As in Hit, the note comes first; `fail` is then tested before `answer`, so a failing script
  // never answers.
  bool Allow() {
    note("Allow");
    if (fail) throw std::runtime_error(tag + " failed");
    return answer;
  }
  int Add(int n) { return n + 1; }
  std::string Tag() const { return tag; }
  double Scale(double x) const { return x * 2; }
  // Goes through an empty reference. The argument table expects this to come back as a kFailed
  // result.
  void Dereference() { (void)eng::Ref<eng::SceneObject>()->name(); }
  // Public in C++ but not bound: unreachable by name.
  void Secret() { note("Secret"); }
  std::string label() const { return "label of " + tag; }
  // Throws on every read. The return type is still needed, as it gives the property its type.
  int broken() const { throw std::runtime_error("getter failed"); }

  std::string tag;
  bool answer = true;
  bool fail = false;
  int score = 0;
  // Not owned: points at the fixture's list. While it is null, calls are simply not recorded, as
  // for the Special script, which is never given a list.
  Lines* calls = nullptr;

 private:
  void note(const std::string& what) {
    if (calls) calls->push_back(tag + "." + what);
  }
};

// Has none of the operations: every form skips it.
class Plain : public eng::Behaviour {
  ENGINE_CLASS(Plain, eng::Behaviour)
};

// Rebinds "Tag": the most derived binding wins.
class Special : public Scripted {
  ENGINE_CLASS(Special, Scripted)
 public:
  // Binds only Tag. Hit and the others are still reached on a Special through the description of
  // its base.
  static void describe(eng::ClassBuilder<Special>& c) { c.op("Tag", &Special::SpecialTag); }
  std::string SpecialTag() const { return "special " + tag; }
};

// Owns the one list that the scripts from `make` write to, so it shows the order of calls across
// scripts.
class DispatchTest : public testsupport::EngineTest {
 protected:
  // One object carrying a Plain script first, then one Scripted per tag.
  eng::SceneObject& make(const std::string& name, const std::vector<std::string>& tags) {
    // With Plain in first place, every dispatch to this object must pass over a script that lacks
    // the operation before it meets one that has it.
    auto& o = engine.create_object(name);
    o.add_component<Plain>();
    for (auto& tag : tags) {
      auto& s = o.add_component<Scripted>();
      s.tag = tag;
      s.calls = &calls;
    }
    return o;
  }
  // Throws on an unknown tag instead of returning null, so a mistyped tag fails the test at once.
  // With equal tags the first script would be returned.
  Scripted& script(eng::SceneObject& o, const std::string& tag) {
    for (auto* s : o.get_components<Scripted>()) {
      if (s->tag == tag) return *s;
    }
    throw std::logic_error("no script " + tag);
  }
  Lines calls;
};

TEST_F(DispatchTest, SendToAllReachesEveryScriptThatHasTheOperationInOrder) {
  auto& o = make("O", {"a", "b", "c"});
  eng::SendResult sent = eng::send_to_all(o, "Hit");
  // The object carries four scripts, but Plain has no Hit and is not counted.
  EXPECT_EQ(sent.reached, 3);
  EXPECT_TRUE(sent.failures.empty());
  EXPECT_EQ(calls, (Lines{"a.Hit", "b.Hit", "c.Hit"}));

  EXPECT_EQ(eng::send_to_all(o, "Missing").reached, 0);  // no receiver required

  // Failure policy: go on with the next script, or stop at the first failure.
  script(o, "b").fail = true;
  // The list keeps growing across sends, so it is emptied before each one that is compared.
  calls.clear();
  sent = eng::send_to_all(o, "Hit");
  EXPECT_EQ(calls, (Lines{"a.Hit", "b.Hit", "c.Hit"}));
  // An ASSERT, because the next lines index the first failure.
  ASSERT_EQ(sent.failures.size(), 1u);
  EXPECT_EQ(sent.failures[0].status, eng::CallStatus::kFailed);
  EXPECT_EQ(sent.failures[0].error, "b failed");
  EXPECT_FALSE(sent.stopped);
  calls.clear();
  // The empty braces are the argument list, which has to be spelled out to reach the policy
  // parameter.
  sent = eng::send_to_all(o, "Hit", {}, eng::OnFailure::kStop);
  EXPECT_EQ(calls, (Lines{"a.Hit", "b.Hit"}));
  EXPECT_TRUE(sent.stopped);
  // A script that throws counts as reached: a ran and b failed, which makes 2, and c was not
  // asked.
  EXPECT_EQ(sent.reached, 2);
}

TEST_F(DispatchTest, CallFirstTakesTheFirstScriptThatHasTheOperation) {
  auto& o = make("O", {"a", "b"});
  script(o, "a").answer = false;
  eng::CallResult r = eng::call_first(o, "Allow");
  ASSERT_TRUE(r.done());
  // False is an ordinary answer here and does not pass the call on to b, unlike a search for the
  // first script that agrees.
  EXPECT_EQ(r.value.as<bool>(), false);
  EXPECT_EQ(calls, (Lines{"a.Allow"}));
  EXPECT_EQ(eng::call_first(o, "Missing").status, eng::CallStatus::kNoSuchOperation);
  script(o, "a").fail = true;
  r = eng::call_first(o, "Allow");
  EXPECT_EQ(r.status, eng::CallStatus::kFailed);  // the next script is not tried
  // The list was not cleared, so it holds one line from the false answer and one from the failure.
  // The absence of b shows that it was not tried either time.
  EXPECT_EQ(calls, (Lines{"a.Allow", "a.Allow"}));
}

TEST_F(DispatchTest, AskEachUntilOneAnswersFalse) {
  struct Case {
    const char* name;
    std::vector<char> scripts;  // 't' answers true, 'f' false, 'x' throws
    eng::CallStatus status;
    // Compared only when the status is kDone, so the value in the failing row has no effect.
    bool answer;
    Lines asked;
  };
  // Each `asked` list shows where the asking stopped. In 't', 'f', 't' script 1 answers false, so
  // "2.Allow" must be absent. With no script to ask, the answer is true.
  const std::vector<Case> cases = {
      {"all true",
       {'t', 't', 't'},
       eng::CallStatus::kDone,
       true,
       {"0.Allow", "1.Allow", "2.Allow"}},
      {"the first false stops the asking",
       {'t', 'f', 't'},
       eng::CallStatus::kDone,
       false,
       {"0.Allow", "1.Allow"}},
      {"nobody has it: true", {}, eng::CallStatus::kDone, true, {}},
      {"a failure ends the asking",
       {'t', 'x', 't'},
       eng::CallStatus::kFailed,
       false,
       {"0.Allow", "1.Allow"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> tags;
    // Tags are the positions "0", "1", "2", which is why the expected lines read "0.Allow" and so
    // on.
    for (size_t i = 0; i < c.scripts.size(); ++i) tags.push_back(std::to_string(i));
    // Each row gets a new object in the same engine. Earlier objects stay, but the question goes
    // to `o` alone.
    auto& o = make(c.name, tags);
    for (size_t i = 0; i < c.scripts.size(); ++i) {
      script(o, tags[i]).answer = c.scripts[i] == 't';
      // An 'x' script also gets `answer` false from the line above, but it throws before that
      // answer could be returned.
      script(o, tags[i]).fail = c.scripts[i] == 'x';
    }
    calls.clear();
    eng::CallResult r = eng::ask_each_until_false(o, "Allow");
    EXPECT_EQ(r.status, c.status);
    if (r.done()) {
      EXPECT_EQ(r.value.as<bool>(), c.answer);
    }
    EXPECT_EQ(calls, c.asked);
  }
}

TEST_F(DispatchTest, PropertyReadFromEveryScriptWithTheLastDeciding) {
  auto& o = make("O", {"a", "b"});
  script(o, "a").score = 1;
  script(o, "b").score = 2;
  // Scripts are read in the order they were added, so the last is b with 2 and the first is a with
  // 1.
  EXPECT_EQ(eng::read_property_last(o, "Score")->as<int>(), 2);
  EXPECT_EQ(eng::read_property_first(o, "Score")->as<int>(), 1);
  EXPECT_EQ(eng::read_property_last(o, "Label")->as<std::string>(), "label of b");
  EXPECT_FALSE(eng::read_property_last(o, "Missing").has_value());

  // Status forms: a throwing getter is a failure, not an exception across the call.
  eng::CallResult r = eng::read_property(o, "Score", eng::PropertyPick::kLast);
  ASSERT_TRUE(r.done());
  EXPECT_EQ(r.value.as<int>(), 2);
  EXPECT_EQ(eng::read_property(o, "Missing", eng::PropertyPick::kFirst).status,
            eng::CallStatus::kNoSuchOperation);
  r = eng::read_property(o, "Broken", eng::PropertyPick::kLast);
  EXPECT_EQ(r.status, eng::CallStatus::kFailed);
  EXPECT_EQ(r.error, "getter failed");
  // The optional-returning form has no status to carry an error, so the getter's exception passes
  // through to the caller.
  EXPECT_THROW(eng::read_property_last(o, "Broken"), std::runtime_error);
}

TEST_F(DispatchTest, MessageToANamedObjectNeedsNoReceiver) {
  // The returned object is not kept, because the message has to find it by name.
  make("Target", {"a", "b"});
  eng::SendResult sent = eng::send_message(engine, "Target", "Hit");
  EXPECT_EQ(sent.reached, 2);
  EXPECT_EQ(calls, (Lines{"a.Hit", "b.Hit"}));
  EXPECT_EQ(eng::send_message(engine, "Nobody", "Hit").reached, 0);
  EXPECT_EQ(eng::send_message(engine, "Target", "Missing").reached, 0);
  engine.find("Target")->set_active(false);  // a message finds active objects only
  EXPECT_EQ(eng::send_message(engine, "Target", "Hit").reached, 0);
}

TEST_F(DispatchTest, ArgumentsResultsAndFailures) {
  auto& o = make("O", {"a"});
  Scripted& a = script(o, "a");
  struct Case {
    const char* op;
    std::vector<eng::Value> args;
    eng::CallStatus status;
  };
  // Only the status is compared in this table; results are checked below it. Rows with the wrong
  // count or type must be refused before the method body runs.
  const std::vector<Case> cases = {
      {"Add", {eng::Value(2)}, eng::CallStatus::kDone},
      {"Add", {eng::Value(2.0)}, eng::CallStatus::kDone},  // numbers convert
      {"Add", {}, eng::CallStatus::kWrongArguments},
      {"Add", {eng::Value("two")}, eng::CallStatus::kWrongArguments},
      {"Add", {eng::Value(1), eng::Value(2)}, eng::CallStatus::kWrongArguments},
      {"Hit", {eng::Value(1)}, eng::CallStatus::kWrongArguments},
      {"Scale", {eng::Value(1.5)}, eng::CallStatus::kDone},
      {"Dereference", {}, eng::CallStatus::kFailed},      // a null reference inside the operation
      {"Secret", {}, eng::CallStatus::kNoSuchOperation},  // public in C++, not bound
      {"awake", {}, eng::CallStatus::kNoSuchOperation},   // lifecycle steps are not operations
      {"update", {}, eng::CallStatus::kNoSuchOperation},
      {"destroy", {}, eng::CallStatus::kNoSuchOperation},
      {"Score", {}, eng::CallStatus::kNoSuchOperation},  // a property is not an operation
  };
  for (const auto& c : cases) {
    EXPECT_EQ(eng::call(a, c.op, c.args).status, c.status) << c.op << " " << c.args.size();
  }
  EXPECT_EQ(eng::call(a, "Add", {eng::Value(2)}).value.as<int>(), 3);
  EXPECT_EQ(eng::call(a, "Scale", {eng::Value(1.5)}).value.as<double>(), 3.0);
  EXPECT_EQ(eng::call(a, "Tag").value.as<std::string>(), "a");
  // Hit returns void, which comes back as a value that is none.
  EXPECT_TRUE(eng::call(a, "Hit").value.is_none());
  // The single line comes from the call just above. The table's Hit row had one argument too many
  // and was refused before it could write anything.
  EXPECT_EQ(calls, Lines{"a.Hit"});  // Secret never ran
}

TEST_F(DispatchTest, CallThroughAReferenceToADestroyedScript) {
  auto& o = make("O", {"a"});
  // The test keeps using this reference after the object is destroyed, where the plain `Scripted&`
  // could no longer be used.
  eng::Ref<eng::Component> ref(script(o, "a"));
  EXPECT_TRUE(eng::call(ref, "Hit").done());
  o.destroy();
  // Runs a frame after destroy() so that the second call is made once the object is really gone.
  frame();
  EXPECT_EQ(eng::call(ref, "Hit").status, eng::CallStatus::kTargetGone);
}

TEST_F(DispatchTest, ClassDatabaseNamesBasesAndOverrides) {
  auto& o = engine.create_object("O");
  auto& special = o.add_component<Special>();
  special.tag = "s";
  const eng::ClassInfo& info = special.class_info();
  EXPECT_EQ(info.name(), "Special");
  EXPECT_EQ(special.class_name(), "Special");
  // Guards the chain below, which dereferences base() step by step up to Component.
  ASSERT_NE(info.base(), nullptr);
  EXPECT_EQ(info.base()->name(), "Scripted");
  EXPECT_EQ(info.base()->base()->name(), "Behaviour");
  EXPECT_EQ(info.base()->base()->base()->name(), "Component");
  EXPECT_TRUE(special.is_a("Scripted"));
  EXPECT_FALSE(special.is_a("Plain"));
  // Both classes bind Tag. The result carries the "special " prefix, so the binding in Special was
  // used and not the inherited one.
  EXPECT_EQ(eng::call(special, "Tag").value.as<std::string>(), "special s");
  EXPECT_TRUE(eng::call(special, "Hit").done());  // inherited binding
  const eng::Operation* add = info.find_operation("Add");
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->arity, 1);
  EXPECT_EQ(add->parameter_type, "int");
  EXPECT_EQ(add->result_type, "int");
  // Compares addresses: the registry and the instance must share one ClassInfo, not equal copies.
  EXPECT_EQ(engine.registry().find("Special"), &info);
  // The test adds only Special by type, so creating Scripted by name relies on a base being
  // registered along with its derived class.
  EXPECT_NE(o.add_component("Scripted"), nullptr);  // made by name once registered
  // An unknown name is an ordinary outcome: null and a log line, not an exception.
  EXPECT_EQ(o.add_component("Nope"), nullptr);
  EXPECT_TRUE(logged("no creatable component class named Nope"));
}

// The same method is bound twice, so only the repeated name can be the mistake.
class DuplicateOp : public eng::Behaviour {
  ENGINE_CLASS(DuplicateOp, eng::Behaviour)
 public:
  static void describe(eng::ClassBuilder<DuplicateOp>& c) {
    c.op("Go", &DuplicateOp::go).op("Go", &DuplicateOp::go);
  }
  void go() {}
};

class DuplicateProperty : public eng::Behaviour {
  ENGINE_CLASS(DuplicateProperty, eng::Behaviour)
 public:
  static void describe(eng::ClassBuilder<DuplicateProperty>& c) {
    c.property("Value", &DuplicateProperty::value).property("Value", &DuplicateProperty::value);
  }
  int value = 0;
};

// The two fields differ but share the key "id", so it is the key that must be unique and not the
// member.
class DuplicateInjection : public eng::Behaviour {
  ENGINE_CLASS(DuplicateInjection, eng::Behaviour)
 public:
  static void describe(eng::ClassBuilder<DuplicateInjection>& c) {
    c.inject("id", &DuplicateInjection::a).inject("id", &DuplicateInjection::b);
  }
  int a = 0, b = 0;
};

namespace other {
// A different C++ type with the same unqualified name. The database goes by the bare name, so the
// namespace does not keep the two apart.
class Scripted : public eng::Behaviour {
  ENGINE_CLASS(Scripted, eng::Behaviour)
};
}  // namespace other

// `name` must be the class's registered name, because the last check looks it up. The second add
// shows that a failed attempt leaves nothing behind that would let a retry succeed.
template <typename T>
void expect_registration_fails(eng::Engine& engine, const char* name) {
  SCOPED_TRACE(name);
  EXPECT_THROW(engine.registry().add<T>(), std::logic_error);
  EXPECT_THROW(engine.registry().add<T>(), std::logic_error);  // stays refused
  EXPECT_EQ(engine.registry().find(name), nullptr);
}

TEST_F(DispatchTest, MistakesInADescriptionThrowAtRegistration) {
  expect_registration_fails<DuplicateOp>(engine, "DuplicateOp");
  expect_registration_fails<DuplicateProperty>(engine, "DuplicateProperty");
  expect_registration_fails<DuplicateInjection>(engine, "DuplicateInjection");
  // This must succeed first, as it takes the name that the next line collides with.
  engine.registry().add<Scripted>();
  EXPECT_THROW(engine.registry().add<other::Scripted>(), std::logic_error);  // name taken
  // Adding a component registers its class on first use, so the same mistake also surfaces without
  // an explicit add.
  EXPECT_THROW(engine.create_object("O").add_component<DuplicateOp>(), std::logic_error);
}

}  // namespace
