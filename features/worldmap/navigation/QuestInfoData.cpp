/*
 * Reads the quest's status anew on each call, so the record returned follows the quest's progress
 * without another answer.
 */
#include "features/worldmap/navigation/QuestInfoData.h"

#include "services/QuestsFace.h"

const QuestPositionData* QuestInfoData::GetCurrentData() const {
  const std::optional<QuestsFace::QuestProgress> state = QuestsFace::Get().GetQuestState(quest_id);
  if (!state) return nullptr;
  for (const QuestPositionData& position : lstPositionData)
    if (position.quest_status == state->status) return &position;
  return nullptr;
}
