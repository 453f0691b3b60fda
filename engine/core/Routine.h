#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

namespace detail {

struct RoutineState;

enum class WaitKind : std::uint8_t {
  None,         // run again in the next routine phase (a bare co_await NextFrame())
  NextFrame,
  Frames,
  Seconds,      // scaled time
  RealSeconds,  // realtime since start-up
  Until,
  While,
  EndOfFrame,
  FixedStep,
};

struct WaitSpec {
  WaitKind kind = WaitKind::None;
  int frames = 0;
  double until = 0.0;
  std::function<bool()> predicate;
  // Filled in at suspension.
  int frame = 0;
  std::uint64_t serial = 0;
};

void RoutineSuspend(RoutineState* state, WaitSpec&& wait);
void RoutineSetCurrent(RoutineState* state, std::coroutine_handle<> current);

inline int g_liveRoutineFrames = 0;

struct Keeper {
  virtual ~Keeper() = default;
};
template <class F>
struct KeeperOf : Keeper {
  explicit KeeperOf(F f) : fn(std::move(f)) {}
  F fn;
};

}  // namespace detail

struct Wait;

// A step-wise routine: a C++20 coroutine returning Routine, started on a
// Behaviour with StartRoutine. Its first step runs inside the StartRoutine
// call, up to the first co_await; later steps run in the frame phase the
// awaited wait belongs to (see docs/ARCHITECTURE.md, "Routines").
//
//   Routine FadeOut(float seconds) {
//     co_await engine::Seconds(seconds);
//     co_await Other();          // nested: resumes when Other ends
//   }
//
// A Routine that is never started destroys its frame unstarted. Parameters
// are copied into the frame; references and lambda captures must outlive the
// routine (StartRoutine(lambda) keeps the lambda alive for you).
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;
  struct NestedAwaiter;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct NestedAwaiter {
    Handle inner;
    bool await_ready() const noexcept { return !inner || inner.done(); }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept;
    void await_resume() const {
      if (inner && inner.promise().error) std::rethrow_exception(inner.promise().error);
    }
  };

  struct promise_type {
    promise_type() { ++detail::g_liveRoutineFrames; }
    ~promise_type() { --detail::g_liveRoutineFrames; }
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    // Only the engine's waits and other Routines can be awaited: anything
    // else would suspend without telling the scheduler when to resume.
    Wait&& await_transform(Wait&& wait) noexcept { return static_cast<Wait&&>(wait); }
    Wait& await_transform(Wait& wait) noexcept { return wait; }
    NestedAwaiter await_transform(Routine&& inner) noexcept;
    NestedAwaiter await_transform(Routine& inner) noexcept;
    template <class T>
    void await_transform(T&&) = delete;

    detail::RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = o.h_;
      o.h_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  // What the routine threw, once it has ended by an exception.
  std::exception_ptr error() const { return h_ ? h_.promise().error : nullptr; }

  // Coroutine frames of routines currently alive (for leak checks in tests).
  static int LiveFrames() { return detail::g_liveRoutineFrames; }

 private:
  friend class RoutineScheduler;

  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }

  Handle h_;
};

inline Routine::NestedAwaiter Routine::promise_type::await_transform(Routine&& inner) noexcept {
  return {inner.h_};
}
inline Routine::NestedAwaiter Routine::promise_type::await_transform(Routine& inner) noexcept {
  return {inner.h_};
}

// What co_await takes for a pause. Made by the functions below.
struct Wait {
  detail::WaitSpec wait;
  bool ready = false;

  bool await_ready() const noexcept { return ready; }
  void await_suspend(Routine::Handle h) { detail::RoutineSuspend(h.promise().state, std::move(wait)); }
  void await_resume() const noexcept {}
};

// Resumes in the routine phase of the next frame.
Wait NextFrame();
// Resumes in the routine phase of the n-th next frame; n <= 0 does not pause.
Wait Frames(int n);
// Resumes in the first routine phase of a later frame at which scaled time
// (Time::time) has advanced by `seconds` (stops while timeScale is 0).
Wait Seconds(double seconds);
// Same on the unscaled realtime clock (Time::realtimeSinceStartup).
Wait RealSeconds(double seconds);
namespace detail {
Wait MakeUntil(std::function<bool()> predicate);
Wait MakeWhile(std::function<bool()> predicate);

// GCC 12 destroys a closure made inside a co_await expression twice, so a
// predicate passed as a temporary may own nothing (capture pointers,
// references, this and plain values; a named predicate is not affected).
template <class F>
constexpr void CheckPredicate() {
  static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                "a temporary wait predicate must not own anything: capture a plain pointer to what a routine "
                "local owns (see docs/ARCHITECTURE.md, Routines)");
}
}  // namespace detail

// Resumes in the first routine phase of a later frame at which the predicate
// is true (checked once per frame; an exception in it ends the routine).
template <class F>
  requires std::is_invocable_r_v<bool, F&>
Wait Until(F&& predicate) {
  detail::CheckPredicate<F>();
  return detail::MakeUntil(std::function<bool()>(std::forward<F>(predicate)));
}
// Resumes in the first routine phase of a later frame at which it is false.
template <class F>
  requires std::is_invocable_r_v<bool, F&>
Wait While(F&& predicate) {
  detail::CheckPredicate<F>();
  return detail::MakeWhile(std::function<bool()>(std::forward<F>(predicate)));
}
// Resumes in the end-of-frame phase of this frame (or the next frame when
// awaited during or after that phase).
Wait EndOfFrame();
// Resumes after the FixedUpdate calls of the next fixed step (or of the
// current one when awaited inside FixedUpdate).
Wait FixedStep();

// Names a started routine. Empty when the start was refused.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  // Started and not yet ended or stopped.
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }

 private:
  friend class RoutineScheduler;
  friend class Behaviour;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : state_(std::move(s)) {}

  std::weak_ptr<detail::RoutineState> state_;
};

}  // namespace engine
