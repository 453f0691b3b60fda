#pragma once

#include "ui/hud/menu/NotificationSource.h"

namespace Data::Message {

// Every popup notification received since the last Clear (publishing does
// not empty it).
class PopupSourceNotification
    : public NotificationSource<PopupSourceNotification, KVNF::LoginResult_PCControl_PopupNotice> {
 public:
  // Reopens every listed notification and empties the list.
  void Clear();
};

}  // namespace Data::Message
