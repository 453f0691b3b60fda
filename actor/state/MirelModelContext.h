#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class MirelAnimationEventReceiver;

// Links a model to its animation event receiver, knows whether that link
// is still usable (a receiver is set and has not been destroyed since) and
// names the model's centre socket.
class MirelModelContext {
 public:
  MirelModelContext() = default;
  ~MirelModelContext();
  MirelModelContext(const MirelModelContext&) = delete;
  MirelModelContext& operator=(const MirelModelContext&) = delete;

  bool IsValidationAnimEvent = false;

  MirelAnimationEventReceiver* AnimationEventReceiver() const { return _animationEventReceiver.Get(); }
  void SetAnimationEventReceiver(MirelAnimationEventReceiver* receiver);
  // The receiver when the link is usable, else none.
  MirelAnimationEventReceiver* ValidReceiver() const {
    return IsValidationAnimEvent ? _animationEventReceiver.Get() : nullptr;
  }
  int CenterSocketIndex();
  void OnDestroyAnimationEventReceiver(MirelAnimationEventReceiver* receiver);
  // Resets the receiver's schedule to no animation while the link is usable.
  void Clear();

 private:
  void Unsubscribe();

  engine::Ref<MirelAnimationEventReceiver> _animationEventReceiver;
  engine::EventToken _destroyToken{};
  bool _subscribed = false;
  int _centerSocketIndex = -1;
};
