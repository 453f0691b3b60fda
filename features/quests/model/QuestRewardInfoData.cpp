/*
 * Copies a server answer field by field, replacing what each list held before, so one object can
 * be filled repeatedly.
 */
#include "features/quests/model/QuestRewardInfoData.h"

void QuestRewardInfoData::Copy(const KVNF::sc_reward_info_res& res) {
  context = res.context();
  klass = res.klass();
  reward_key.assign(res.reward_key().begin(), res.reward_key().end());
  quest_id.assign(res.quest_id().begin(), res.quest_id().end());
  reward.assign(res.reward().begin(), res.reward().end());
}
