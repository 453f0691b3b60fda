#pragma once

#include "ui/hud/menu/PopupTargetNotification.h"
#include "ui/hud/menu/RollingTargetNotification.h"

namespace Data::Message {

// The operator notifications the data observer holds (none before it has
// built its targets).
class DataMessage {
 public:
  static RollingTargetNotification* RollingNotification() { return RollingTargetNotification::Get(); }
  static PopupTargetNotification* PupupNotification() { return PopupTargetNotification::Get(); }
};

}  // namespace Data::Message
