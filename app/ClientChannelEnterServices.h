#pragma once

#include "core/lobby/LobbyChannelEnterServices.h"

// The channel-enter preparation's services as this client has them: the
// lobby's last selected slot (the base) and the capsule entry, which sends
// the channel-enter request once the login result is in place.
class ClientChannelEnterServices : public LobbyChannelEnterServices {
 public:
  void OnPrepareChannelEnter() override;
};
