#pragma once

#include <string>

#include "data/rows/GameMissionInfo.h"
#include "data/rows/GameQuestData.h"

// One line of a quest list: a quest row, or the detail row under an
// expanded quest.
struct RowData {
  enum class Kind { Quest, Detail };

  int sort = 0;
  Kind _type = Kind::Quest;
  std::string quest_id;  // empty in detail rows
  int status = -1;       // the quest's status, -1 without a state
  GameQuestData::Ptr _questData;
  GameMissionInfo::Ptr _mission;  // the quest's first mission (detail rows)

  // The quest's row, looked up by id once while none is kept.
  const GameQuestData::Ptr& questData();
};
