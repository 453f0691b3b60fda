#pragma once

#include <string>
#include <vector>

#include "features/quests/markers/QuestPositionData.h"

class QuestManager;

// The quest marker manager's entry of one quest: whether the server's
// answer is stored and the quest is in the client's list now, the marker
// number (0 before the answer, -1 once released) and the positions per
// quest status.
struct QuestInfoData {
  bool isInit = false;
  bool isActived = false;
  std::string quest_id;
  int quest_number = 0;
  std::vector<QuestPositionData> lstPositionData;

  // The positions for the quest's current status; none when the store has
  // no state of the quest or no record matches it.
  const QuestPositionData* GetCurrentData(const QuestManager& quests) const;
};
