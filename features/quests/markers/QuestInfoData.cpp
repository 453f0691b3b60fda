/*
 * Finds a quest's stored positions by comparing each record's status with the store's live one;
 * the first match is returned.
 */
#include "features/quests/markers/QuestInfoData.h"

#include "features/quests/model/QuestManager.h"

const QuestPositionData* QuestInfoData::GetCurrentData(const QuestManager& quests) const {
  const QuestState* state = quests.GetQuest(quest_id);
  if (!state) return nullptr;
  for (const QuestPositionData& data : lstPositionData) {
    if (data.quest_status == state->status()) return &data;
  }
  return nullptr;
}
