#pragma once

#include "net/session/model/IListener.h"
#include "ui/hud/menu/RollingTargetNotification.h"

namespace Data::Message {

// Opens the rolling notice banner whenever the rolling notifications change.
class ListenerTargetNotification : public Core::DataObserver::IListener<RollingTargetNotification> {
 public:
  void OnUpdate(RollingTargetNotification& target) override;
  void Dispose() override {}
};

}  // namespace Data::Message
