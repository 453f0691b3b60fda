/*
 * Finds the requirement row for a quest id and contents type in GameDB. Both values are passed on
 * together; Find gives a new row, Find_Single the shared one, which the next shared lookup may
 * overwrite.
 */
#include "data/rows/GameSmQuestContents.h"

#include "data/store/GameDB.h"

SharedRow<GameSmQuestContents> GameSmQuestContents::SingleData;

GameSmQuestContents::Ptr GameSmQuestContents::Find(const NullableString& questId,
                                                  const NullableString& contentsType) {
  auto row = std::make_shared<GameSmQuestContents>();
  return GameDB::Find(questId, contentsType, row) ? row : nullptr;
}

GameSmQuestContents::Ptr GameSmQuestContents::Find_Single(const NullableString& questId,
                                                         const NullableString& contentsType) {
  return SingleData.Lookup([&](Ptr& row) { return GameDB::Find(questId, contentsType, row); });
}
