#pragma once

#include "core/ChannelEnterServices.h"

// The channel-enter services with the lobby's last selected slot read from
// the live lobby (LobbyCoreLink); every other operation is the base's.
class LobbyChannelEnterServices : public ChannelEnterServices {
 public:
  bool TryGetLastCharacterSlotIndex(int& slot) override;
};
