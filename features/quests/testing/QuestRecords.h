#pragma once

#include <string>
#include <utility>
#include <vector>

#include "net/connector/records/login.pb.h"
#include "net/connector/records/quest.pb.h"
#include "net/connector/records/shared_content.pb.h"

// Tests: quest records as the server sends them.
class QuestRecords {
 public:
  // A quest with its missions as (progress, completed).
  static KVNF::Quest Quest(const std::string& id, int status, const std::vector<std::pair<int, bool>>& missions = {});
  static KVNF::LoginResult_PCControl_Quests LoginList(const std::vector<KVNF::Quest>& quests);
  // The reward information answer of one quest: one item of each key.
  static KVNF::sc_reward_info_res Rewards(const std::string& questId, const std::vector<int>& itemKeys);
};
