/*
 * Keeps one handler subscribed to the current information target, moving to a new one when
 * Listen() is called again.
 */
#include "features/privateland/ui/PrivateLandInformationSubscription.h"

#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/TargetInformation.h"
#include "net/session/model/DataObserver.h"

namespace UI::PrivateLand {

using Core::DataObserver::DataObserver;
using Data::PrivateLand::TargetInformation;

PrivateLandInformationSubscription::~PrivateLandInformationSubscription() {
  // The token belongs to the target it came from, so it is handed back only while that target is
  // current.
  if (_target && _target == Data::PrivateLand::Main::Information())
    DataObserver::UnsubscribeTargetUpdate<TargetInformation>(_token);
}

bool PrivateLandInformationSubscription::Listen() {
  TargetInformation* target = Data::PrivateLand::Main::Information();
  if (!target) return false;
  // Repeated calls on one target subscribe once.
  if (target == _target) return true;
  // The handler is copied into the callback, which therefore holds no pointer to this object.
  _token = DataObserver::SubscribeTargetUpdate<TargetInformation>(
      [handler = _handler](TargetInformation& information) { handler(information); }, false);
  // An empty token leaves no target, so a later call tries again.
  _target = _token ? target : nullptr;
  return _target != nullptr;
}

}  // namespace UI::PrivateLand
