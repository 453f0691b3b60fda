/*
 * Ties a model to one animation event receiver through a subscription on its destroy event, so
 * that the usable flag drops as soon as that receiver goes.
 */
#include "actor/state/MirelModelContext.h"

#include "actor/state/MirelAnimationEventReceiver.h"

MirelModelContext::~MirelModelContext() { Unsubscribe(); }

void MirelModelContext::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  if (MirelAnimationEventReceiver* old = _animationEventReceiver.Get()) old->OnDestroyEvent.Remove(_destroyToken);
}

void MirelModelContext::SetAnimationEventReceiver(MirelAnimationEventReceiver* receiver) {
  // The old subscription goes first, while the reference still points at the receiver that holds
  // it.
  Unsubscribe();
  if (receiver) {
    IsValidationAnimEvent = true;
    // The callback captures this object, which is why the destructor unsubscribes too.
    _destroyToken =
        receiver->OnDestroyEvent.Add([this](MirelAnimationEventReceiver* r) { OnDestroyAnimationEventReceiver(r); });
    _subscribed = true;
  } else {
    IsValidationAnimEvent = false;
  }
  _animationEventReceiver = engine::Ref<MirelAnimationEventReceiver>(receiver);
}

void MirelModelContext::OnDestroyAnimationEventReceiver(MirelAnimationEventReceiver* receiver) {
  // A notice from a receiver that has since been replaced leaves the flag alone.
  if (receiver == _animationEventReceiver.Get()) IsValidationAnimEvent = false;
}

int MirelModelContext::CenterSocketIndex() {
  if (_centerSocketIndex == -1) _centerSocketIndex = 1;
  return 1;
}

void MirelModelContext::Clear() {
  if (MirelAnimationEventReceiver* receiver = ValidReceiver()) receiver->ResetEvent(std::string(), false);
}
