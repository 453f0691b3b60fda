/*
 * Builds protobuf quest records from plain values, so tests can feed a quest manager without a
 * server.
 */
#include "features/quests/testing/QuestRecords.h"

KVNF::Quest QuestRecords::Quest(const std::string& id, int status, const std::vector<std::pair<int, bool>>& missions) {
  KVNF::Quest q;
  q.set_id(id);
  q.set_status(status);
  for (const auto& [progress, done] : missions) {
    KVNF::Mission* m = q.add_missions();
    // Progress and completion are set independently; neither is derived from the other.
    m->set_progress(progress);
    m->set_completed(done);
  }
  return q;
}

KVNF::LoginResult_PCControl_Quests QuestRecords::LoginList(const std::vector<KVNF::Quest>& quests) {
  KVNF::LoginResult_PCControl_Quests list;
  for (const KVNF::Quest& q : quests) *list.add_quests() = q;
  return list;
}

KVNF::sc_reward_info_res QuestRecords::Rewards(const std::string& questId, const std::vector<int>& itemKeys) {
  KVNF::sc_reward_info_res res;
  // Added even when there are no keys, giving a reward entry with zero items; a repeated key gives
  // a separate item each time.
  KVNF::RewardInfo* reward = res.add_reward();
  reward->set_quest_id(questId);
  for (int key : itemKeys) reward->add_item()->mutable_item()->set_key(key);
  return res;
}
