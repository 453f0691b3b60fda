#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "ui/framework/AnimationData.h"

namespace UI::Common {

template <class T = void>
class BaseAnimationController;

// Plays an animation description on a host component's routines.
template <>
class BaseAnimationController<void> {
 public:
  explicit BaseAnimationController(engine::Behaviour* host) : _target(host) {}
  virtual ~BaseAnimationController() = default;
  virtual void Play(const AnimationData& data) { (void)data; }
  virtual void Stop() {}

 protected:
  engine::Ref<engine::Behaviour> _target;
  engine::RoutineHandle _routine;
  AnimationData _data;
};

// The same with the controlled object: the first T at or below `findRoot`
// (inactive objects included), or none without a root.
template <class T>
class BaseAnimationController : public BaseAnimationController<void> {
 public:
  BaseAnimationController(engine::Behaviour* host, engine::SceneObject* findRoot)
      : BaseAnimationController<void>(host),
        _controller(findRoot ? findRoot->GetComponentInChildren<T>(true) : nullptr) {}

 protected:
  T* _controller = nullptr;
};

}  // namespace UI::Common
