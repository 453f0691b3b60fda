#pragma once

#include "ui/hud/menu/NotificationTarget.h"
#include "ui/hud/menu/PopupSourceNotification.h"

namespace Data::Message {

// The popup notifications the views read, by ascending id.
class PopupTargetNotification : public NotificationTarget<PopupTargetNotification, PopupSourceNotification> {};

}  // namespace Data::Message
