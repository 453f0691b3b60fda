#pragma once

#include <string>

#include "features/quests/model/QuestStat.h"

// A finished, localised quest progress message and its kind.
struct QuestMessage {
  std::string msg;
  EMsgType mtype = EMsgType::eMsgQuest;
};
