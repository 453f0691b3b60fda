#pragma once

#include "services/EMsgType.h"

// The quest statuses; the server uses the same numbers.
struct QuestStat {
  static constexpr int DEACTIVE = -1;  // not yet set (a fresh or cleared state)
  static constexpr int ACTIVE = 0;     // offered: can be accepted
  static constexpr int CANCELLED = 1;  // given up: can be accepted again
  static constexpr int ACCEPTED = 2;   // in progress
  static constexpr int COMPLETABLE = 3;
  static constexpr int FAILED = 4;
  static constexpr int COMPLETED = 5;
  static constexpr int LOCKED = 6;

  // A status the server may send.
  static bool IsKnown(int status) { return status >= DEACTIVE && status <= LOCKED; }
  // ACTIVE, CANCELLED or FAILED: the quest can be (re)accepted at its start NPC.
  static bool IsOpen(int status) { return status == ACTIVE || status == CANCELLED || status == FAILED; }
  // ACCEPTED, COMPLETABLE or COMPLETED.
  static bool IsEngaged(int status) { return status == ACCEPTED || status == COMPLETABLE || status == COMPLETED; }
};

// The status of a quest-board sub-tab (QuestSubTab.status).
struct QuestSubTabStatus {
  static constexpr int LOCK = -1;
  static constexpr int READY = 0;
  static constexpr int ACTIVE = 1;
  static constexpr int OPEN = 2;
};

// The action of a quest action request and its answer.
enum class TYPE_QUEST_ACTION : int {
  TYPE_QUEST_ACTION_ACCEPT = 0,
  TYPE_QUEST_ACTION_CANCEL = 1,  // give up
  TYPE_QUEST_ACTION_PURCHASE = 2,
  TYPE_QUEST_ACTION_COMPLETE = 3,     // hand in
  TYPE_QUEST_ACTION_ALLCOMPLETE = 4,  // hand in every completable quest of a tab
  TYPE_QUEST_ACTION_AUTO_CANCEL = 5,  // set or clear the auto-quest target
};
