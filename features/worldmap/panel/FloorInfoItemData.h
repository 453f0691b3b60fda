#pragma once

// The marks of one floor row of the world map's floor list: a friend, a
// party member, an active or a completable quest, the player.
class FloorInfoItemData {
 public:
  bool bFriend = false;
  bool bParty = false;
  bool bQuestActive = false;
  bool bQuestComplete = false;
  bool bMe = false;

  void Reset() { bFriend = bParty = bQuestActive = bQuestComplete = bMe = false; }
};
