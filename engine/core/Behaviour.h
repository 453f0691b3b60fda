#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

// A component with an enabled flag and the full lifecycle. Overrides may be
// private or protected. The order of calls is in docs/ARCHITECTURE.md
// ("Lifecycle"); in short: Awake and OnEnable when the object first becomes
// active in the hierarchy (at once when added to an active object), Start in
// the Start phase before the first Update, then Update / LateUpdate /
// FixedUpdate while active and enabled, OnDisable when deactivated, disabled
// or destroyed, OnDestroy last.
class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  // Changing it sends OnEnable / OnDisable when the object is active in the
  // hierarchy; setting the current value does nothing.
  void SetEnabled(bool value);
  // Enabled, on an object active in the hierarchy, and OnEnable delivered.
  bool isActiveAndEnabled() const { return enabledState_; }

  // Starts a routine hosted by this behaviour; its first step runs before
  // this returns. Refused (empty handle, warning) while the object is not
  // active in the hierarchy, not awake yet, or being destroyed. The routine
  // ends with the host: when the object is deactivated or destroyed (a
  // disabled behaviour keeps its routines running).
  RoutineHandle StartRoutine(Routine routine);
  // Same for a callable returning a Routine (a coroutine lambda); the callable
  // is kept alive, captures included, until the routine ends.
  template <class F>
    requires(std::is_invocable_r_v<Routine, std::decay_t<F>&> && !std::is_same_v<std::decay_t<F>, Routine>)
  RoutineHandle StartRoutine(F&& f) {
    auto keeper = std::make_unique<detail::KeeperOf<std::decay_t<F>>>(std::forward<F>(f));
    Routine routine = keeper->fn();
    return StartKept(std::move(routine), std::move(keeper));
  }
  // Stops a routine of this behaviour (others' handles are ignored). A routine
  // that stops itself runs on to its next co_await, then ends.
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();
  int RunningRoutineCount() const { return routineCount_; }

  // Which per-frame calls a type overrides; the engine only lists a behaviour
  // for the calls its type has.
  enum Callback : std::uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4, kAllCallbacks = 7 };
  template <class T>
  static constexpr std::uint8_t CallbacksOf() {
    std::uint8_t mask = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>; })
      mask |= kUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>; })
      mask |= kLateUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>; })
      mask |= kFixedUpdate;
    return mask;
  }

 protected:
  Behaviour() = default;

  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationFocus(bool focused) { (void)focused; }
  virtual void OnApplicationQuit() {}

 private:
  friend class Lifecycle;
  friend class RoutineScheduler;
  friend class SceneObject;

  RoutineHandle StartKept(Routine routine, std::unique_ptr<detail::Keeper> keeper);

  std::uint64_t enableSerial_ = 0;
  int slots_[4] = {-1, -1, -1, -1};
  int routineCount_ = 0;
  std::uint8_t callbacks_ = kAllCallbacks;
  bool enabled_ = true;
  bool enabledState_ = false;
  bool started_ = false;
  bool startQueued_ = false;
};

}  // namespace engine
