/*
 * Builds the waits that co_await takes and passes control between nested coroutines. A time wait
 * made here holds only a duration; RoutineSuspend turns it into a deadline when the coroutine
 * suspends. For nesting, the inner coroutine remembers the outer as its continuation, and each
 * hand-over also updates the scheduler's current handle, so a resume reaches the innermost one.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"

namespace engine {
namespace {

Wait Make(detail::WaitKind kind) {
  Wait w;
  w.wait.kind = kind;
  return w;
}

}  // namespace

// An outermost coroutine has no continuation, so the no-op handle returns control to the code that
// resumed it.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    detail::RoutineSetCurrent(p.state, p.continuation);
    return p.continuation;
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle outer) noexcept {
  promise_type& in = inner.promise();
  in.state = outer.promise().state;
  in.continuation = outer;
  detail::RoutineSetCurrent(in.state, inner);
  return inner;
}

Wait NextFrame() { return Make(detail::WaitKind::NextFrame); }

Wait Frames(int n) {
  Wait w = Make(detail::WaitKind::Frames);
  w.wait.frames = n;
  // Frames(0) is ready at once, so it never reaches the scheduler.
  w.ready = n <= 0;
  return w;
}

Wait Seconds(double seconds) {
  Wait w = Make(detail::WaitKind::Seconds);
  w.wait.until = seconds;
  return w;
}

Wait RealSeconds(double seconds) {
  Wait w = Make(detail::WaitKind::RealSeconds);
  w.wait.until = seconds;
  return w;
}

Wait detail::MakeUntil(std::function<bool()> predicate) {
  Wait w = Make(detail::WaitKind::Until);
  w.wait.predicate = std::move(predicate);
  return w;
}

Wait detail::MakeWhile(std::function<bool()> predicate) {
  Wait w = Make(detail::WaitKind::While);
  w.wait.predicate = std::move(predicate);
  return w;
}

Wait EndOfFrame() { return Make(detail::WaitKind::EndOfFrame); }

Wait FixedStep() { return Make(detail::WaitKind::FixedStep); }

bool RoutineHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->ended;
}

}  // namespace engine
