#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "util/TimerDelegate.h"

// One entry of the frame timer service: counts curTime up to targetTime in
// real seconds, calls onUpdate each frame while it runs and the finish
// callback when it gets there. The fields are open to holders of the entry
// (a panel may swap onUpdate or onFinish of a running timer).
class MirelTimerEventAttribute {
 public:
  using UpdateEvent = TimerDelegate<float, float>;
  using FinishEvent = TimerDelegate<>;
  using ParamArray = std::vector<std::any>;
  using FinishReturn = std::function<void(const ParamArray&)>;

  UpdateEvent onUpdate;
  FinishReturn onFinishReturn;  // when set, used instead of onFinish
  FinishEvent onFinish;
  ParamArray paramArray;
  float targetTime = 0.0f;
  float curTime = 0.0f;
  float prevTime = 0.0f;
  bool isSetCheckValidObj = false;
  engine::Ref<engine::Object> checkValidObj;
  engine::Ref<engine::Object> uniqueObj;
  // An owner was given (uniqueObj reads as none once it is destroyed).
  bool hasUniqueObj = false;
  std::string hashKey;
  bool IsRemove = false;

  engine::Object* CheckValidObj() const { return checkValidObj.Get(); }
  // Stores the object; the entry is watched only when it was live then.
  void SetCheckValidObj(engine::Object* obj) {
    checkValidObj = obj;
    isSetCheckValidObj = obj != nullptr;
  }
  // A check object was given and has been destroyed since.
  bool IsCheckObjectGone() const { return isSetCheckValidObj && !checkValidObj; }

  void Reset();
  void Play(float startTime, float targetTime, UpdateEvent onUpdate, FinishReturn finish, float now);
  void Play(float startTime, float targetTime, UpdateEvent onUpdate, FinishEvent finish, float now);
  void Register(float start_time, float target_time, float now);
  void Subscribe(UpdateEvent::Handle on_time, FinishEvent::Handle on_finish);
  void Unsubscribe(const UpdateEvent::Handle& on_time, const FinishEvent::Handle& on_finish);
  void SetParams(ParamArray params) { paramArray = std::move(params); }
  void SetUpdateEvent(UpdateEvent e) { onUpdate = std::move(e); }
  void SetFinishEvent(FinishEvent e) { onFinish = std::move(e); }

  // Advances by the clock; the finish step on reaching the target.
  void UpdateTime(float now);
  // Runs the finish callback unless a watched check object is gone. Each
  // callback that fails is logged; the others still run.
  void RunFinishEvent();
};
