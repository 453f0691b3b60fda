/*
 * Hands the slot query to LobbyCoreLink, so without a lobby it returns false and sets the slot to
 * 0.
 */
#include "core/lobby/LobbyChannelEnterServices.h"

#include "core/lobby/LobbyCoreLink.h"

bool LobbyChannelEnterServices::TryGetLastCharacterSlotIndex(int& slot) {
  return LobbyCoreLink::TryGetLastCharacterSlotIndex(slot);
}
