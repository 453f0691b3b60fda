/*
 * Looks up quest sub-tab rows in GameDB, by sub-tab number alone or by quest tab and number
 * together. The Find forms hand each caller a new row, while both Find_Single forms fill the one
 * SingleData row. A pointer from either Find_Single can therefore change under its holder at the
 * next hit of the other.
 */
#include "data/rows/GameQuestField.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameQuestField::Ptr GameQuestField::SingleData = std::make_shared<GameQuestField>();

GameQuestField::Ptr GameQuestField::Find(std::int32_t subTab) {
  return RowLookup::NewRow<GameQuestField>([subTab](Ptr& row) { return GameDB::Find(subTab, row); });
}

GameQuestField::Ptr GameQuestField::Find_Single(std::int32_t subTab) {
  return RowLookup::Shared(SingleData, [subTab](Ptr& row) { return GameDB::Find(subTab, row); });
}

GameQuestField::Ptr GameQuestField::Find(const NullableString& quest_Tab, std::int32_t quest_subTab) {
  return RowLookup::NewRow<GameQuestField>([&](Ptr& row) { return GameDB::Find(quest_Tab, quest_subTab, row); });
}

GameQuestField::Ptr GameQuestField::Find_Single(const NullableString& quest_Tab, std::int32_t quest_subTab) {
  return RowLookup::Shared(SingleData, [&](Ptr& row) { return GameDB::Find(quest_Tab, quest_subTab, row); });
}

GameQuestField::List GameQuestField::FindAllByQuestTab(const NullableString& questTab) {
  List rows;
  GameDB::FindAll(questTab, rows);
  return rows;
}
