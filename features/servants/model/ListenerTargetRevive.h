#pragma once

#include "features/servants/model/TargetRevive.h"
#include "net/session/model/IListener.h"

namespace Data::Servant {

// The standing listener of the revival outcome; it has nothing to do of
// its own, the screens subscribe to the target.
class ListenerTargetRevive : public Core::DataObserver::IListener<TargetRevive> {
 public:
  void OnUpdate(TargetRevive& /*target*/) override {}
  void Dispose() override {}
};

}  // namespace Data::Servant
