#pragma once

// The relation of a shown user to the player.
enum class FriendStatusType : int {
  None = 0,
  SendRequest = 1,
  RequestBlock = 2,
  Friend = 3,
  ReceiveRequest = 4,
};
