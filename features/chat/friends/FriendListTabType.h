#pragma once

// The lists of the friend screens: FriendList 0, RecommandList 1,
// SendRequest 2, ReceiveRequest 3; Max means no list.
enum class FriendListTabType : int {
  FriendList = 0,
  RecommandList = 1,
  SendRequest = 2,
  ReceiveRequest = 3,
  Max = 4,
};
