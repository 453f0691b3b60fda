#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>

#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

namespace detail {

struct RoutineState {
  // Declared first so it is destroyed last: the frames may use what it keeps.
  std::unique_ptr<Keeper> keeper;
  Routine routine;
  std::coroutine_handle<> current;
  Behaviour* host = nullptr;
  WaitSpec wait;
  bool running = false;
  bool ended = false;
  // Counted among the waits of the end-of-frame or fixed-step phase.
  bool counted = false;
};

}  // namespace detail

// Runs the routines hosted by behaviours. Engine-internal: Behaviour starts
// and stops, Engine calls the phases, Lifecycle ends a host's routines.
class RoutineScheduler {
 public:
  static RoutineHandle Start(Behaviour& host, Routine routine, std::unique_ptr<detail::Keeper> keeper);
  static void Stop(Behaviour& host, const RoutineHandle& handle);
  static void StopAll(Behaviour& host);

  // The routine phase after Update (frame-based and time-based waits).
  static void RunFramePhase();
  static void RunEndOfFramePhase();
  // At the end of every fixed step.
  static void RunFixedStepPhase();

  static int RunningCount();
  // Ends everything without resuming (frames destroyed).
  static void Reset();

 private:
  static void End(detail::RoutineState& st);
  static void Step(detail::RoutineState& st);
  static bool DueInFramePhase(detail::RoutineState& st, int frame);
  template <class Due>
  static void RunPhase(Due due);
};

}  // namespace engine
