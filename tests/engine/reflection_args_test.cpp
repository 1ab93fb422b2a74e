// Reflection: operations with several arguments (const or not, by value or by reference) bound
// with the same `op`, their arity check, argument conversion and description in the database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/reflect/dispatch.h"
#include "tests/support/engine_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// A script whose methods differ in parameter count, passing style and constness. LoadScene, Mix,
// Aim and Ping record that they ran in `calls`; Label and Twice are const and leave no record, so
// tests judge those two by their result.
class Courier : public eng::Behaviour {
  ENGINE_CLASS(Courier, eng::Behaviour)
 public:
  // All six go through the same `op`, with no arity or type given here; the tests then read both
  // back from the database.
  static void describe(eng::ClassBuilder<Courier>& c) {
    c.op("LoadScene", &Courier::LoadScene)
        .op("Label", &Courier::Label)
        .op("Mix", &Courier::Mix)
        .op("Aim", &Courier::Aim)
        .op("Ping", &Courier::Ping)
        .op("Twice", &Courier::Twice);
  }

  void LoadScene(std::string scene, float interval) {
    calls.push_back("LoadScene " + scene + " " + std::to_string(interval));
  }
  std::string Label(const std::string& prefix, int number) const {
    return prefix + "#" + std::to_string(number);
  }
  // `d` picks the sign and `c` is only recorded. With a = 3 and b = 0.25 the result is 3.25 for
  // true and 2.75 for false.
  double Mix(int a, double b, std::string c, bool d) {
    calls.push_back("Mix " + c);
    return d ? a + b : a - b;
  }
  // The reference is tested before `name()` because a caller may pass an empty value, which
  // arrives here as a null target.
  void Aim(eng::Ref<eng::SceneObject> target, std::string how) {
    calls.push_back("Aim " + (target ? target->name() : std::string("nothing")) + " " + how);
  }
  void Ping() { calls.push_back("Ping"); }
  int Twice(int n) const { return 2 * n; }

  Lines calls;
};

class ReflectionArgsTest : public testsupport::EngineTest {
 protected:
  Courier& courier() { return engine.create_object("Courier").add_component<Courier>(); }
};

TEST_F(ReflectionArgsTest, SeveralArgumentsAreConvertedAndPassedInOrder) {
  Courier& c = courier();
  auto& target = engine.create_object("Target");
  EXPECT_TRUE(eng::call(c, "LoadScene", {eng::Value("Stage_03"), eng::Value(0.5)}).done());
  EXPECT_TRUE(eng::call(c, "LoadScene", {eng::Value("Menu"), eng::Value(2)}).done());  // int fits
  EXPECT_TRUE(eng::call(c, "Aim", {eng::Value(&target), eng::Value("slowly")}).done());
  EXPECT_TRUE(eng::call(c, "Aim", {eng::Value(), eng::Value("anyway")}).done());  // none: null
  // std::to_string writes six decimals, so 0.5 becomes "0.500000" and the integer 2, converted to
  // float, becomes "2.000000".
  EXPECT_EQ(c.calls, (Lines{"LoadScene Stage_03 0.500000", "LoadScene Menu 2.000000",
                            "Aim Target slowly", "Aim nothing anyway"}));

  // Results, from a const method and from one with four parameters.
  EXPECT_EQ(eng::call(c, "Label", {eng::Value("door"), eng::Value(7)}).value.as<std::string>(),
            "door#7");
  // Flips only the last argument. The numbers are exact in binary, so the results can be compared
  // without a tolerance.
  auto mix = [&](bool add) {
    return eng::call(c, "Mix", {eng::Value(3), eng::Value(0.25), eng::Value("m"), eng::Value(add)})
        .value.as<double>();
  };
  EXPECT_EQ(mix(true), 3.25);
  EXPECT_EQ(mix(false), 2.75);

  // Reached by name like any operation: a message to the named object.
  c.calls.clear();
  eng::SendResult sent =
      eng::send_message(engine, "Courier", "LoadScene", {eng::Value("Area"), eng::Value(1.0)});
  EXPECT_EQ(sent.reached, 1);
  EXPECT_EQ(c.calls, (Lines{"LoadScene Area 1.000000"}));
}

TEST_F(ReflectionArgsTest, WrongCountOrTypeIsReportedAndTheMethodDoesNotRun) {
  Courier& c = courier();
  struct Case {
    const char* op;
    std::vector<eng::Value> args;
    const char* error;
  };
  // Arguments are numbered from 1 in the errors, and the count is checked for too few and too
  // many. In the swapped LoadScene row neither value fits, and the error names argument 1.
  const std::vector<Case> cases = {
      {"LoadScene", {}, "expected 2 argument(s), got 0"},
      {"LoadScene", {eng::Value("Menu")}, "expected 2 argument(s), got 1"},
      {"LoadScene", {eng::Value("Menu"), eng::Value(1.0), eng::Value(1)},
       "expected 2 argument(s), got 3"},
      {"LoadScene", {eng::Value(1.0), eng::Value("Menu")}, "argument 1 does not fit string"},
      {"LoadScene", {eng::Value("Menu"), eng::Value("fast")}, "argument 2 does not fit float"},
      {"Mix", {eng::Value(1), eng::Value(2.0), eng::Value("m"), eng::Value(3)},
       "argument 4 does not fit bool"},
      {"Aim", {eng::Value(&c), eng::Value("x")}, "argument 1 does not fit"},  // not an object
      {"Label", {eng::Value("door"), eng::Value("seven")}, "argument 2 does not fit int"},
      {"Ping", {eng::Value(1)}, "expected 0 argument(s), got 1"},
      {"Twice", {eng::Value(1), eng::Value(2)}, "expected 1 argument(s), got 2"},
      {"Twice", {eng::Value("one")}, "argument 1 does not fit int"},
  };
  for (const auto& k : cases) {
    // Several rows share an operation name, so the trace adds the argument count to tell them
    // apart.
    SCOPED_TRACE(std::string(k.op) + " with " + std::to_string(k.args.size()) + " argument(s)");
    eng::CallResult result = eng::call(c, k.op, k.args);
    EXPECT_EQ(result.status, eng::CallStatus::kWrongArguments);
    // Looks for a fragment, not the whole message, so a row may leave out the end of the text, as
    // the Aim row does.
    EXPECT_NE(result.error.find(k.error), std::string::npos) << result.error;
  }
  // `calls` is not cleared between rows, so one check after the loop covers every refused call to
  // a recording method.
  EXPECT_EQ(c.calls, Lines{});

  // The zero- and one-argument forms still work.
  EXPECT_TRUE(eng::call(c, "Ping").done());
  EXPECT_EQ(eng::call(c, "Twice", {eng::Value(21)}).value.as<int>(), 42);
}

TEST_F(ReflectionArgsTest, TheDatabaseDescribesEveryParameter) {
  const eng::ClassInfo& info = courier().class_info();
  struct Expected {
    const char* op;
    int arity;
    const char* parameters;
    const char* result;
  };
  // A `const std::string&` is described as "string", just like one passed by value, and double is
  // described as "float", the same word as a real float. Names are joined with a comma and a
  // space, and no parameters gives an empty text.
  const std::vector<Expected> table = {
      {"Ping", 0, "", "void"},
      {"Twice", 1, "int", "int"},
      {"LoadScene", 2, "string, float", "void"},
      {"Label", 2, "string, int", "string"},
      {"Mix", 4, "int, float, string, bool", "float"},
  };
  for (const auto& e : table) {
    SCOPED_TRACE(e.op);
    const eng::Operation* op = info.find_operation(e.op);
    // Must be an ASSERT, since the pointer is dereferenced next; a missing operation ends the test
    // and leaves later rows unchecked.
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->arity, e.arity);
    EXPECT_EQ(op->parameter_type, e.parameters);
    EXPECT_EQ(op->result_type, e.result);
  }
}

}  // namespace
