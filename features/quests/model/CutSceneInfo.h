#pragma once

#include <string>
#include <vector>

#include "features/quests/model/QuestMessage.h"

// A quest's cut scene after all its missions are done, with the progress
// messages held back until it has played.
struct CutSceneInfo {
  std::string quest_id;
  std::string cut_scene_path;
  std::vector<QuestMessage> list_quest_message;
};
