#pragma once

#include "ui/hud/menu/NotificationSource.h"

namespace Data::Message {

// Every rolling notification received during the run.
class RollingSourceNotification
    : public NotificationSource<RollingSourceNotification, KVNF::LoginResult_PCControl_RollingNotice> {};

}  // namespace Data::Message
