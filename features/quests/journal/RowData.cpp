/*
 * Resolves a line's quest on demand; a failed lookup is retried.
 */
#include "features/quests/journal/RowData.h"

const GameQuestData::Ptr& RowData::questData() {
  if (!_questData && !quest_id.empty()) _questData = GameQuestData::Find(quest_id);
  return _questData;
}
