/*
 * Drives started routines through three phases: frame, end of frame and fixed step. Start stores a
 * shared state and runs the first step; each co_await records its wait through RoutineSuspend, and
 * RunPhase later resumes the states whose wait is due. Ending only marks a list entry, and Compact
 * erases it once no phase is walking the list. The two waiter counters must match the live waits,
 * because a phase whose counter is zero is skipped.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using detail::RoutineState;
using detail::WaitKind;

// Waits on time resume when the clock is within this of the target, so that
// 30 frames of 1/30 s make one second despite rounding.
constexpr double kRoutineSchedulerTimeEpsilon = 1e-6;

// `iterating` is the nesting depth of phase walks; `holes` says that ended entries are still to be
// erased.
struct RoutineSchedulerSchedulerState {
  std::vector<std::shared_ptr<RoutineState>> routines;  // in start order
  int iterating = 0;
  bool holes = false;
  std::uint64_t endOfFrameSerial = 0;
  std::uint64_t fixedSerial = 0;
  // Live routines waiting on EndOfFrame() and on FixedStep(): the phases
  // that nobody waits for are not walked.
  int endOfFrameWaits = 0;
  int fixedStepWaits = 0;
};

RoutineSchedulerSchedulerState& RoutineSchedulerS() {
  // Never destroyed: no teardown order to get wrong at exit.
  static RoutineSchedulerSchedulerState& state = *new RoutineSchedulerSchedulerState();
  return state;
}

// The keeper goes last because frame destructors may still use the captures of the lambda it
// holds.
void DropFrames(RoutineState& st) {
  // The frames' destructors are user code.
  Guard::Hold hold;
  st.routine = Routine();
  st.current = {};
  st.wait.predicate = nullptr;
  st.keeper.reset();
}

int* WaitCounter(const RoutineState& st) {
  switch (st.wait.kind) {
    case WaitKind::EndOfFrame: return &RoutineSchedulerS().endOfFrameWaits;
    case WaitKind::FixedStep: return &RoutineSchedulerS().fixedStepWaits;
    default: return nullptr;
  }
}

// The counter is chosen by the kind of the stored wait, so this must run before that wait is
// replaced. The `counted` flag makes a second call harmless.
void Uncount(RoutineState& st) {
  if (!st.counted) return;
  --*WaitCounter(st);
  st.counted = false;
}

void Count(RoutineState& st) {
  int* counter = WaitCounter(st);
  if (!counter || st.ended) return;
  ++*counter;
  st.counted = true;
}

// A walk goes by index, so erasing waits until the outermost one has finished. A state still
// inside its step stays listed even when ended, because Step uses it after the resume.
void Compact() {
  RoutineSchedulerSchedulerState& s = RoutineSchedulerS();
  if (s.iterating > 0 || !s.holes) return;
  std::erase_if(s.routines, [](const std::shared_ptr<RoutineState>& st) { return st->ended && !st->running; });
  s.holes = false;
}

}  // namespace

namespace detail {

// Turns a relative wait into an absolute one: Seconds(0.5) awaited at time 2.0 gets `until` 2.5.
// The serial notes how many phases of that kind have begun so far.
void RoutineSuspend(RoutineState* state, WaitSpec&& wait) {
  if (!state) return;
  wait.frame = Time::frameCount();
  switch (wait.kind) {
    case WaitKind::Seconds:
      wait.until += Time::time();
      break;
    case WaitKind::RealSeconds:
      wait.until += Time::realtimeSinceStartup();
      break;
    case WaitKind::EndOfFrame:
      wait.serial = RoutineSchedulerS().endOfFrameSerial;
      break;
    case WaitKind::FixedStep:
      wait.serial = RoutineSchedulerS().fixedSerial;
      break;
    default:
      break;
  }
  Uncount(*state);
  state->wait = std::move(wait);
  Count(*state);
}

void RoutineSetCurrent(RoutineState* state, std::coroutine_handle<> current) {
  if (state) state->current = current;
}

}  // namespace detail

// `ended` is set first, so a frame destructor that stops the same routine again returns at once. A
// running coroutine can't be destroyed from within its own step; Step drops its frames after the
// resume returns.
void RoutineScheduler::End(RoutineState& st) {
  if (st.ended) return;
  st.ended = true;
  Uncount(st);
  if (st.host) --st.host->routineCount_;
  RoutineSchedulerS().holes = true;
  if (!st.running) DropFrames(st);
}

// Resumes the innermost coroutine, while `routine` stays the outermost, so done() turns true only
// when the whole nest has finished. The error must be read before End, which destroys the promise
// holding it.
void RoutineScheduler::Step(RoutineState& st) {
  st.running = true;
  Guard::Run("routine", st.host, [&] { st.current.resume(); });
  st.running = false;
  if (st.ended) {
    DropFrames(st);
    return;
  }
  if (st.routine.done()) {
    if (auto error = st.routine.error()) Guard::Report("routine", st.host, error);
    End(st);
  }
}

// Frame-phase readiness; false for waits that belong to other phases.
bool RoutineScheduler::DueInFramePhase(RoutineState& st, int frame) {
  const detail::WaitSpec& w = st.wait;
  switch (w.kind) {
    case WaitKind::None:
    case WaitKind::NextFrame:
      return frame > w.frame;
    case WaitKind::Frames:
      // Frames(3) awaited in frame 10 is due in frame 13.
      return frame >= w.frame + w.frames;
    case WaitKind::Seconds:
      return frame > w.frame && Time::time() + kRoutineSchedulerTimeEpsilon >= w.until;
    case WaitKind::RealSeconds:
      return frame > w.frame && Time::realtimeSinceStartup() + kRoutineSchedulerTimeEpsilon >= w.until;
    case WaitKind::Until:
    case WaitKind::While: {
      if (frame <= w.frame) return false;
      bool value = false;
      // A throwing predicate would throw again every frame, so the routine is ended instead.
      if (!Guard::Run("routine wait condition", st.host, [&] { value = w.predicate && w.predicate(); })) {
        End(st);
        return false;
      }
      return w.kind == WaitKind::Until ? value : !value;
    }
    case WaitKind::EndOfFrame:
    case WaitKind::FixedStep:
      return false;
  }
  return false;
}

template <class Due>
void RoutineScheduler::RunPhase(Due due) {
  RoutineSchedulerSchedulerState& s = RoutineSchedulerS();
  ++s.iterating;
  // The size is fixed up front, so a routine started during this walk isn't visited before the
  // next phase. The list may reallocate meanwhile, but the states are separate heap objects and
  // `st` stays valid.
  const std::size_t n = s.routines.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineState* st = s.routines[i].get();
    if (st->ended || st->running) continue;
    if (st->host && st->host->IsDestroying()) continue;
    if (!due(*st)) continue;
    // The wait is used up before the step; a new co_await inside the step counts itself again.
    Uncount(*st);
    Step(*st);
  }
  --s.iterating;
  Compact();
}

// The state is listed and counted on the host before the first step, so code in that step can
// already stop it. A routine that ends within this step yields a handle that isn't running.
RoutineHandle RoutineScheduler::Start(Behaviour& host, Routine routine, std::unique_ptr<detail::Keeper> keeper) {
  if (!routine.valid() || routine.done()) return {};
  auto st = std::make_shared<RoutineState>();
  st->keeper = std::move(keeper);
  st->routine = std::move(routine);
  st->host = &host;
  st->current = st->routine.h_;
  st->routine.h_.promise().state = st.get();
  st->wait.frame = Time::frameCount();
  ++host.routineCount_;
  RoutineSchedulerS().routines.push_back(st);
  Step(*st);
  return RoutineHandle(st);
}

void RoutineScheduler::Stop(Behaviour& host, const RoutineHandle& handle) {
  auto st = handle.state_.lock();
  if (st && st->host == &host) End(*st);
}

void RoutineScheduler::StopAll(Behaviour& host) {
  if (host.routineCount_ == 0) return;
  RoutineSchedulerSchedulerState& s = RoutineSchedulerS();
  // Index loop: ending a routine destroys its frame, whose destructors may
  // start or stop other routines.
  for (std::size_t i = 0; i < s.routines.size() && host.routineCount_ > 0; ++i) {
    // The copy keeps the state alive even if the list changes while End runs destructors.
    std::shared_ptr<RoutineState> st = s.routines[i];
    if (st->host == &host && !st->ended) End(*st);
  }
}

void RoutineScheduler::RunFramePhase() {
  const int frame = Time::frameCount();
  RunPhase([frame](RoutineState& st) { return DueInFramePhase(st, frame); });
}

void RoutineScheduler::RunEndOfFramePhase() {
  // A wait that recorded serial 4 is due when this makes it 5. One awaited during that phase
  // records 5 and is left for the next.
  const std::uint64_t serial = ++RoutineSchedulerS().endOfFrameSerial;
  if (RoutineSchedulerS().endOfFrameWaits == 0) return;
  RunPhase([serial](RoutineState& st) { return st.wait.kind == WaitKind::EndOfFrame && st.wait.serial < serial; });
}

void RoutineScheduler::RunFixedStepPhase() {
  const std::uint64_t serial = ++RoutineSchedulerS().fixedSerial;
  if (RoutineSchedulerS().fixedStepWaits == 0) return;
  RunPhase([serial](RoutineState& st) { return st.wait.kind == WaitKind::FixedStep && st.wait.serial < serial; });
}

int RoutineScheduler::RunningCount() {
  int n = 0;
  for (const auto& st : RoutineSchedulerS().routines)
    if (!st->ended) ++n;
  return n;
}

void RoutineScheduler::Reset() {
  RoutineSchedulerSchedulerState& s = RoutineSchedulerS();
  std::vector<std::shared_ptr<RoutineState>> all;
  // The list is emptied first, so destructors that start or stop routines don't disturb this loop.
  // Marking a state ended before its frames go makes End return early for it.
  all.swap(s.routines);
  for (auto& st : all) {
    st->ended = true;
    st->running = false;
    DropFrames(*st);
  }
  s.iterating = 0;
  s.holes = false;
  s.endOfFrameWaits = 0;
  s.fixedStepWaits = 0;
}

}  // namespace engine
