// Routines: C++20 coroutines hosted by a behaviour and resumed by the engine on later frames.
//
//   eng::Routine Door::open() {
//     co_await eng::wait_seconds(0.5);   // scaled time; frozen at time scale 0
//     co_await eng::next_frame();
//     co_await fade();                   // a nested routine: runs to its end first
//   }
//   start_routine(open(), "open");
//
// A member coroutine of an engine object is bound to that object: it is never resumed after the
// object is destroyed. Captures of lambda coroutines are the writer's responsibility.
//
// GCC 12 and temporaries in a co_await expression: a temporary built member by member (a
// lambda's closure, a braced aggregate such as `Options{name}`) whose members have something to
// destroy (a string, smart pointer, container, std::function) is destroyed twice when it is part
// of a co_await expression: a double free. Objects with constructors (strings, routines, our
// awaiters) are not affected. So:
//   - `wait_until` rejects such a condition at compile time; name it in its own statement
//     (`auto ready = [this, name] { ... }; co_await eng::wait_until(ready);`) or capture by
//     reference a local of the routine (it lives in the routine's frame);
//   - the arguments of a nested routine follow the same rule: `co_await fade(name + "_out")` is
//     fine, `co_await fade(Options{name})` or `co_await fade([name] { ... })` is not; build the
//     value in a statement of its own first.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace eng {

class RoutineScheduler;

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { kNone, kScaled, kReal, kNextFrame, kEndOfFrame, kUntil, kNested };
  Kind kind = Kind::kNone;
  double until = 0;        // kScaled / kReal: the clock reading to reach
  uint64_t frame = 0;      // frame in which the wait began
  std::function<bool()> condition;  // kUntil
  // kEndOfFrame begun during the end-of-frame phase itself: it waits for the next frame's.
  bool late = false;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    promise_type() = default;
    // A member coroutine receives its object first (so does a free one whose first parameter
    // is an engine object): bind the routine to that object's life. The test is made on the
    // address's type, not on `Self`: GCC 12 deduces `Self` for the object parameter as a
    // reference type that the type traits do not see through.
    template <typename Self, typename... Rest>
    explicit promise_type(Self&& self, Rest&&...) {
      if constexpr (std::is_convertible_v<decltype(std::addressof(self)), const Object*>) {
        const Object* object = std::addressof(self);
        owner = Ref<Object>(const_cast<Object*>(object));
        has_owner = owner.alive();
      }
    }
    ~promise_type() {
      if (nested) nested.destroy();
    }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineWait wait;
    Ref<Object> owner;
    bool has_owner = false;
    RoutineScheduler* scheduler = nullptr;
    Handle nested;  // the child routine this one waits for
    Handle parent;
    std::exception_ptr error;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  // Steps the routine once, whatever it waits for (nested routines included: the deepest one
  // steps). Returns true while it still runs. Rethrows an exception the routine ended with.
  bool step();

  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it as a nested routine: its first segment at once, the rest on
  // later frames; the awaiting routine goes on when it ends. The awaiter owns nothing once the
  // co_await has begun (await_suspend takes the child over), so it needs no destructor.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && { return Awaiter{release()}; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

static_assert(std::is_trivially_destructible_v<Routine::Awaiter>);

// Awaitables. Every wait but `end_of_frame` resumes in a later frame than the one it began in.
// Made by the functions below; awaiting one moves its condition into the routine's wait record.
class WaitAwaiter {
 public:
  WaitAwaiter(RoutineWait::Kind kind, double seconds, std::function<bool()> condition = {})
      : kind_(kind), seconds_(seconds), condition_(std::move(condition)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}

 private:
  RoutineWait::Kind kind_;
  double seconds_;
  std::function<bool()> condition_;
};

// Waits `seconds` of scaled game time.
inline WaitAwaiter wait_seconds(double seconds) { return {RoutineWait::Kind::kScaled, seconds}; }
// Waits `seconds` of real (unscaled) time.
inline WaitAwaiter wait_real_seconds(double seconds) {
  return {RoutineWait::Kind::kReal, seconds};
}
inline WaitAwaiter next_frame() { return {RoutineWait::Kind::kNextFrame, 0}; }
// Resumes after the frame's drawing, before deferred destruction.
inline WaitAwaiter end_of_frame() { return {RoutineWait::Kind::kEndOfFrame, 0}; }

// Checks the condition once per frame from the next frame on.
inline WaitAwaiter wait_until(std::function<bool()> condition) {
  return {RoutineWait::Kind::kUntil, 0, std::move(condition)};
}

// A condition argument of type F (as a forwarding reference deduces it) that GCC 12 destroys
// correctly as a temporary of a co_await expression: a named one, or one with nothing to destroy.
template <typename F>
concept CoAwaitSafeCondition =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

// Any other callable condition (a lambda, say); see the note at the top of this file.
template <typename F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, std::function<bool()>> &&
           std::is_invocable_r_v<bool, std::remove_cvref_t<F>&>)
WaitAwaiter wait_until(F&& condition) {
  static_assert(CoAwaitSafeCondition<F>,
                "wait_until: this condition owns something (a string, smart pointer, ... captured "
                "by value) and GCC 12 destroys it twice inside a co_await; name it first "
                "(auto ready = [...] { ... }; co_await eng::wait_until(ready);)");
  return wait_until(std::function<bool()>(std::forward<F>(condition)));
}

}  // namespace eng
