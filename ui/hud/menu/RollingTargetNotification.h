#pragma once

#include "ui/hud/menu/NotificationTarget.h"
#include "ui/hud/menu/RollingSourceNotification.h"

namespace Data::Message {

// The rolling notifications the views read, by ascending id.
class RollingTargetNotification : public NotificationTarget<RollingTargetNotification, RollingSourceNotification> {};

}  // namespace Data::Message
