/*
 * Guards the enabled flag and the start of routines, then hands the work to Lifecycle and
 * RoutineScheduler with itself as the host.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneObject.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (IsAlive()) Lifecycle::BehaviourEnabledChanged(*this);
}

// There is no callable to keep here; the template overload passes one, because a coroutine lambda
// reads its captures from the closure object.
RoutineHandle Behaviour::StartRoutine(Routine routine) { return StartKept(std::move(routine), nullptr); }

RoutineHandle Behaviour::StartKept(Routine routine, std::unique_ptr<detail::Keeper> keeper) {
  if (!routine.valid()) return {};
  SceneObject* obj = sceneObject();
  // The enabled flag is not asked, so a disabled behaviour on an active object can still start
  // routines.
  if (!IsAlive() || IsDestroying() || !obj || !awake_ || !obj->activeInHierarchy()) {
    Log::Warning("routine", "StartRoutine refused on '{}': the object is inactive, not awake yet or destroyed",
                 name());
    return {};
  }
  return RoutineScheduler::Start(*this, std::move(routine), std::move(keeper));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { RoutineScheduler::Stop(*this, handle); }

void Behaviour::StopAllRoutines() { RoutineScheduler::StopAll(*this); }

}  // namespace engine
