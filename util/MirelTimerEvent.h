#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "util/MirelTimerEventAttribute.h"
#include "util/SimplePool.h"

// The client's timed callbacks. Each entry counts from a start value to a
// target in seconds of unscaled real time (the client core's
// RealtimeSinceStartup, which the main scene stores before it calls Update
// once per frame), calls its update callback every frame while it runs and
// its finish callback when it gets there.
//
// Keyed timers are found by the caller's key (Play, PlayParam, Register);
// one-shots get a fresh GUID key and may have an owner, by which all of them
// can be stopped at once. A check object that is destroyed silences its
// timer. Callbacks may start, stop and clear timers, their own included; a
// callback that throws is logged and the others still run. Main thread only.
class MirelTimerEvent {
 public:
  using Entry = std::shared_ptr<MirelTimerEventAttribute>;
  using UpdateEvent = MirelTimerEventAttribute::UpdateEvent;
  using FinishEvent = MirelTimerEventAttribute::FinishEvent;
  using FinishReturn = MirelTimerEventAttribute::FinishReturn;
  using ParamArray = MirelTimerEventAttribute::ParamArray;

  // Starts or restarts the keyed timer (a restart keeps the entry, its place,
  // check object, owner and parameters).
  static Entry Play(std::string_view hashCode, float startTime, float targetTime, UpdateEvent onUpdate,
                    FinishEvent onFinish);
  // The same; a new entry watches checkInvalidObj.
  static Entry Play(engine::Object* checkInvalidObj, std::string_view hashCode, float startTime, float targetTime,
                    UpdateEvent onUpdate, FinishEvent onFinish);
  static Entry PlayParam(std::string_view hashCode, float startTime, float targetTime, UpdateEvent onUpdate,
                         FinishReturn onFinish, ParamArray paramArray);
  // One-shots; the owner forms also watch the owner.
  static std::string PlayOneShot(float startTime, float targetTime, UpdateEvent onUpdate, FinishEvent onFinish);
  static std::string PlayOneShot(engine::Object* obj, float startTime, float targetTime, UpdateEvent onUpdate,
                                 FinishEvent onFinish);
  static std::string PlayOneShotParam(float startTime, float targetTime, UpdateEvent onUpdate, FinishEvent onFinish,
                                      ParamArray paramArray);
  static std::string PlayOneShotParam(engine::Object* obj, float startTime, float targetTime, UpdateEvent onUpdate,
                                      FinishEvent onFinish, ParamArray paramArray);
  // Starts or restarts a keyed timer without touching its callbacks;
  // nothing when target_time is not above start_time.
  static void Register(std::string_view hashCode, float target_time, float start_time);
  // Adds an update callback to the keyed timer; false for an unknown key.
  static bool Subscribe(std::string_view hashCode, UpdateEvent::Handle onUpdate);
  static void Unsubscribe(std::string_view hashCode, const UpdateEvent::Handle& onUpdate);

  static void Stop(std::string_view hashCode, bool bFinishEvent);
  // Stops every timer owned by a live obj. With an absent obj (none, or
  // destroyed by now) only the one-shots whose owner was given and has been
  // destroyed go, silently; keyed timers and one-shots without an owner are
  // never touched by this call.
  static void Stop(engine::Object* obj, bool bFinishEvent);
  // True while an entry with the key is in the list, also on the frame it
  // finished.
  static bool IsPlaying(std::string_view hashCode);

  static void Update();
  // Every entry back to the pool; no callback runs.
  static void Clear();
  // Empties the list and starts a fresh pool; the old entries are dropped.
  static void ClearVariables();

  static int Count() { return static_cast<int>(lstTimers().size()); }

 private:
  static std::vector<Entry>& lstTimers();
  static SimplePool<MirelTimerEventAttribute>& TimerAttriPool();
  static Entry FindKey(std::string_view key);
  static Entry KeyedEntry(std::string_view hashCode, engine::Object* checkObj);
  static Entry OneShot(engine::Object* owner);
  static void RemoveEntry(const Entry& e, bool toPool);
};
